#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Database;
class Transaction;
}

// One stored call as a customer disputes it: what was measured, what was billed and what
// it was charged, in one currency.
struct TCallDetail
{
    int CallID = 0;
    QString BoothNum;
    QString CalledNum;
    QString RouteName;
    QDateTime ConnectTime;
    int CallLengthS = 0;
    int BillLengthS = 0;
    double Selling = 0, ConnectionFee = 0, Vat = 0;

    // The selling price the stored charge comes from; 0 for a call not billed by length.
    double PricePerMinute() const;
    // VAT as a percentage of the charge and fee; 0 when there is neither.
    double VatPercent() const;
};

// The call's stored row, its amounts in euro or in the local currency. Throws
// DatabaseError; a call no longer there throws std::runtime_error.
TCallDetail CallDetailOf(db::Database& ADatabase, db::Transaction& ARead, int ACallID, bool ALocal);

// The shop's billing settings, as they are now.
struct TBillingRules
{
    int GraceTime = 0;
    int BillingStep1 = 1;
    int BillingStep2 = 1;
    bool SpecialMode = false;
};

// How the billed length follows from the length with these settings, in words: within the
// grace time, or the first step and so many further steps. Settings the stored billed
// length cannot come from (changed since the call) are said to be so.
QString BilledLengthExplained(const TBillingRules& ARules, int ACallLengthS, int ABillLengthS);

// The detail as a printable page (HTML); ACurrency follows every amount.
QString CallDetailPage(const TCallDetail& ADetail, const TBillingRules& ARules, const QString& ACurrency,
                       const QString& ADestination);
