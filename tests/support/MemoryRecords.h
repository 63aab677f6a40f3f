#pragma once

#include "platform/rtf/RecordSource.h"

#include <QList>
#include <QVariantList>

// Rows held in memory for the template filler, as a data set would give them.
class MemoryRecords : public rtf::RecordSource
{
public:
    explicit MemoryRecords(QStringList fields, QList<QVariantList> rows = {});

    void append(const QVariantList& row) { data.append(row); }

    int rowCount() const override { return int(data.size()); }
    QStringList fieldNames() const override { return fields; }
    QVariant value(int row, const QString& field) const override;

private:
    QStringList fields;
    QList<QVariantList> data;
};

// The fields of the invoice data set, in the calls query's order.
QStringList invoiceCallFields();

// count calls with distinct numbers ("0049301000" + n), destinations and amounts, all
// of one session; amounts in euro are n + 0.25 for the price, 0.10 fee, 0.05 VAT.
MemoryRecords invoiceCalls(int count);
