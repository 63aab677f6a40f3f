#pragma once

#include "shop/denominations.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace db {
class Database;
class Transaction;
}

// An operator's shift's money in one currency, as the drawer saw it: the payments taken
// (counter sales among them; what their calls, extras and rounding came to, the discounts given, paid less the
// change), the deposits taken at starts and top-ups and those given back at checkouts,
// the voids and refunds the operator gave back, and the cash that leaves in the drawer.
struct TShiftMoney
{
    QString CurrencyCode;
    int Payments = 0;
    int CounterSales = 0;            // of the payments, extras sold without a booth session
    double CallsLocal = 0;
    double ExtrasLocal = 0;
    double RoundingLocal = 0;
    double DiscountsLocal = 0;
    double PaidLocal = 0;            // paid less the change
    double DepositsTakenLocal = 0;
    double DepositsGivenBackLocal = 0;
    int Voids = 0;                   // payments voided by the operator, whoever took them
    double VoidedLocal = 0;
    int Refunds = 0;                 // payments refunded in part by the operator
    double RefundedLocal = 0;
    double ExpectedLocal = 0;        // paid and deposits taken, less all that was given back
};

// The figures of one operator's shift for its report: from the count before (none: from
// the operator's first money) to its own count, or to now for the shift still open. Its
// money a currency each, the count's currency first; the count as it was stored.
struct TShiftFigures
{
    int OperatorId = 0;
    QString Username;
    int ShiftNo = 1;
    QDateTime From;       // invalid for the operator's first shift
    QDateTime To;
    bool Closed = false;
    int Calls = 0;        // the calls of the sessions paid in the shift
    QList<TShiftMoney> Money;
    // The count, for a closed shift: in CountCurrency, expected as it was stored.
    QString CountCurrency;
    double ExpectedLocal = 0;
    double CountedLocal = 0;
    double DifferenceLocal = 0;
    QList<TDenominationCount> Denominations;

    // The money in ACurrencyCode; a shift that took none of it has zeros.
    TShiftMoney MoneyIn(const QString& ACurrencyCode) const;

    // Each read in a transaction of its own; failures throw db::DatabaseError.
    // The shift a cash-up closed.
    static TShiftFigures OfCashUp(db::Database& ADatabase, int ACashUpId);
    // The operator's shift open now, up to AUntil.
    static TShiftFigures OfOpenShift(db::Database& ADatabase, int AOperatorId, const QDateTime& AUntil);
    // The same in the caller's transaction, for a count stored against the figures it read.
    static TShiftFigures OfOpenShift(db::Database& ADatabase, db::Transaction& ATransaction, int AOperatorId,
                                     const QDateTime& AUntil);
    // The cash-ups of the operator closed on ADay, earliest first.
    static QList<int> CashUpsClosedOn(db::Database& ADatabase, int AOperatorId, const QDate& ADay);
};
