/*
 * Serves rows from memory through the record source interface and builds a made-up set of invoice
 * calls. invoiceCalls() fills its rows by position, so the order of values there has to follow
 * invoiceCallFields() exactly.
 */
#include "support/MemoryRecords.h"

#include <QDateTime>
#include <QTime>

MemoryRecords::MemoryRecords(QStringList fields, QList<QVariantList> rows)
    : fields(std::move(fields))
    , data(std::move(rows))
{
}

QVariant MemoryRecords::value(int row, const QString& field) const
{
    // Field names match without regard to case. An unknown field, or a row shorter than the field
    // list, gives an invalid QVariant; the row number itself must be in range.
    for (qsizetype column = 0; column < fields.size(); ++column) {
        if (fields[column].compare(field, Qt::CaseInsensitive) == 0)
            return data.at(row).value(column);
    }
    return {};
}

QStringList invoiceCallFields()
{
    return {"CALL_ID", "SESSION_ID", "CALLED_NUM", "CONNECT_TIME", "CALL_LENGTH_S", "CALL_LENGTH_R",
            "BILL_LENGTH_S", "BILL_LENGTH_R", "ROUTE_NAME", "PURCHASING_PRICE_EURO", "SELLING_PRICE_EURO",
            "CONNECTION_FEE_EURO", "PURCHASING_PRICE_LOCAL", "SELLING_PRICE_LOCAL", "CONNECTION_FEE_LOCAL",
            "VAT_EURO", "VAT_LOCAL", "TOTAL_EURO", "TOTAL_LOCAL"};
}

MemoryRecords invoiceCalls(int count)
{
    MemoryRecords records(invoiceCallFields());
    const QDateTime start(QDate(2024, 3, 5), QTime(14, 30, 0));
    for (int n = 1; n <= count; ++n) {
        // Billing rounds up to whole minutes: call 1 lasts 67 s and is billed (67 + 59) / 60 * 60
        // = 120 s, at a price of 1.25 and a total of 1.40.
        const int length = 60 * n + 7;
        const int billed = (length + 59) / 60 * 60;
        const double price = n + 0.25;
        const double rate = 117.5;   // local units per euro
        records.append({n, 7, QStringLiteral("0049301000%1").arg(n, 3, 10, QLatin1Char('0')),
                        start.addSecs(600 * n), length, QTime(0, 0).addSecs(length), billed, QTime(0, 0).addSecs(billed),
                        QStringLiteral("Destination %1").arg(n), price / 2, price, 0.10, price / 2 * rate, price * rate,
                        0.10 * rate, 0.05, 0.05 * rate, price + 0.15, (price + 0.15) * rate});
    }
    return records;
}
