#pragma once

#include "shop/denominations.h"

#include <QDateTime>
#include <QString>

namespace db {
class Database;
}

// An operator's shift as the drawer saw it: the counter's money the operator took since
// the last count (none: since the first), in the currency the counter takes money in.
struct TShiftCash
{
    int ShiftNo = 1;
    QDateTime Since;            // the last count; invalid for the operator's first shift
    int Payments = 0;
    double PaidLocal = 0;       // paid less the change
    double DepositsLocal = 0;   // taken at starts and top-ups
    double RefundsLocal = 0;    // deposits given back at checkouts
    double DiscountsLocal = 0;
    double RoundingLocal = 0;
    double ExpectedLocal = 0;   // paid and deposits, less what was given back
};

// A closed shift: its cash, what was counted and the difference, counted less expected.
struct TCashUp
{
    int CashUpId = 0;
    TShiftCash Shift;
    QDateTime ClosedAt;
    double CountedLocal = 0;
    double DifferenceLocal = 0;
    QList<TDenominationCount> Denominations;   // empty for a drawer counted as a total
};

// The count of the drawer that closes an operator's shift. Each call runs in a
// transaction of its own; failures throw db::DatabaseError.
namespace CashUp {

// The shift the operator has open now, up to AUntil.
TShiftCash OpenShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, const QDateTime& AUntil);
// Closes the operator's open shift with what was counted, reading its cash, storing the
// count and journaling it in one transaction. The same shift closed at another counter meanwhile is refused
// by the database: that throws, and nothing is stored here. A count by denomination is
// stored with it, its pieces' total the amount counted.
TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, double ACountedLocal,
                   const QDateTime& AClosedAt);
TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode,
                   const QList<TDenominationCount>& ADenominations, const QDateTime& AClosedAt);

} // namespace CashUp
