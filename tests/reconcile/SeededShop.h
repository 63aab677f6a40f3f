#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Two days of a small shop (9 and 10 March 2026) and the provider's file of the same
// days, made from one table so that every seeded difference is seen from both sides:
// a call billed as stored, a length 1 s off (still the same), one 3 s off, a cost the
// provider changed, both at once, a call the provider did not bill, a booth named by
// its id and a number written with 00, a call during a rental never stopped and one
// while no customer rented the booth. Operators: root (1), ann (2), bob (3).
namespace seeded {

// Sessions: 1 booth01 ann 9th 09:00-09:30; 2 booth02 bob 9th 10:00-10:40; 3 booth01 bob
// 10th 14:00-14:20; 4 booth03 ann 10th from 18:00, never stopped; 5 booth02 bob 10th
// 09:00-09:10 without a call.
inline QString ShopSql()
{
    return QStringLiteral(
        "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM) values (1, 2, 101, 0, '2026-03-09 09:00:00', '2026-03-09 09:30:00', 3, 'booth01');\n"
        "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM) values (2, 3, 102, 0, '2026-03-09 10:00:00', '2026-03-09 10:40:00', 2, 'booth02');\n"
        "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM) values (3, 3, 101, 0, '2026-03-10 14:00:00', '2026-03-10 14:20:00', 2, 'booth01');\n"
        "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM) values (4, 2, 103, 0, '2026-03-10 18:00:00', null, 0, 'booth03');\n"
        "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM) values (5, 3, 102, 0, '2026-03-10 09:00:00', '2026-03-10 09:10:00', 0, 'booth02');\n");
}

// One call seen from either side; a length of -1 is a side that has no such call.
struct TSeededCall
{
    const char* Name;
    int Session;             // 0: no stored call
    const char* Booth;       // as the provider writes it
    const char* Number;      // stored; the provider's where ProviderNumber is set
    const char* ProviderNumber;
    const char* At;          // stored connect time, or the provider's for a call not stored
    int ProviderShiftS;      // the provider's clock against ours
    int LengthS;
    double PurchasingEuro;
    double SellingEuro;      // selling price; the connection fee is 0.10 on every call
    int ProviderLengthS;     // -1: the provider did not bill it
    double ProviderCostEuro;
    int Outcome;             // as PROVIDER_LINES.OUTCOME says
};

inline const TSeededCall Calls[] = {
    {"billed as stored", 1, "booth01", "4930123", nullptr, "2026-03-09 09:05:00", 20, 120, 0.10, 0.40, 120, 0.10, 0},
    {"length 1 s off", 1, "booth01", "3314567", nullptr, "2026-03-09 09:12:00", 0, 60, 0.05, 0.20, 61, 0.05, 0},
    {"length 3 s off", 1, "booth01", "2125551", nullptr, "2026-03-09 09:20:00", -15, 180, 0.30, 0.90, 183, 0.30, 1},
    {"cost changed", 2, "booth02", "4930999", nullptr, "2026-03-09 10:05:00", 0, 300, 0.25, 1.00, 300, 0.40, 2},
    {"length and cost", 2, "booth02", "4930998", nullptr, "2026-03-09 10:20:00", 0, 100, 0.08, 0.30, 110, 0.20, 3},
    {"not billed there", 3, "booth01", "3317777", nullptr, "2026-03-10 14:05:00", 0, 240, 0.20, 0.80, -1, 0, 5},
    {"booth by id, 00", 3, "101", "4931111", "004931111", "2026-03-10 14:10:00", 30, 50, 0.05, 0.20, 50, 0.05, 0},
    {"rental never stopped", 0, "booth03", "2125552", nullptr, "2026-03-10 18:10:00", 0, 600, 0, 0, 600, 1.00, 4},
    {"no rental", 0, "booth02", "3318888", nullptr, "2026-03-09 12:00:00", 0, 40, 0, 0, 40, 0.05, 4},
};

inline QString CallsSql()
{
    QString sql;
    int id = 0;
    for (const TSeededCall& call : Calls) {
        if (!call.Session)
            continue;
        sql += QStringLiteral("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S,"
                              " BILL_LENGTH_S, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                              " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
                              " VAT_EURO, VAT_LOCAL) values (%1, %2, '%3', '%4', %5, %5, 'Somewhere', %6, %6, %7, %7,"
                              " 0.10, 0.10, 0, 0);\n")
                   .arg(++id)
                   .arg(call.Session)
                   .arg(QString::fromLatin1(call.Number), QString::fromLatin1(call.At))
                   .arg(call.LengthS)
                   .arg(call.PurchasingEuro)
                   .arg(call.SellingEuro);
    }
    return sql + QStringLiteral("commit;\n");
}

// The provider's file: a heading, then "booth;number;dd.MM.yyyy HH:mm:ss;length;cost"
// with a decimal comma, on the counter's clock shifted as each call says.
inline QByteArray ProviderFile()
{
    QByteArray file = "Account;Destination;Start;Seconds;Amount\r\n";
    for (const TSeededCall& call : Calls) {
        if (call.ProviderLengthS < 0)
            continue;
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(call.At), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                 .addSecs(call.ProviderShiftS);
        file += QStringLiteral("%1;%2;%3;%4;%5\r\n")
                    .arg(QString::fromLatin1(call.Booth),
                         QString::fromLatin1(call.ProviderNumber ? call.ProviderNumber : call.Number),
                         at.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")))
                    .arg(call.ProviderLengthS)
                    .arg(QString::number(call.ProviderCostEuro, 'f', 4).replace('.', ','))
                    .toUtf8();
    }
    return file;
}

} // namespace seeded
