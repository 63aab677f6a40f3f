#pragma once

#include "shop/denominations.h"

#include <QDateTime>
#include <QString>

namespace db {
class Database;
}

// A closed shift: its number and start (the count before; invalid for the operator's first
// shift), the cash its figures expected (TShiftFigures), what was counted and the
// difference, counted less expected, in the currency the counter takes money in.
struct TCashUp
{
    int CashUpId = 0;
    int ShiftNo = 1;
    QDateTime Since;
    QDateTime ClosedAt;
    double ExpectedLocal = 0;
    double CountedLocal = 0;
    double DifferenceLocal = 0;
    QList<TDenominationCount> Denominations;   // empty for a drawer counted as a total
};

// The count of the drawer that closes an operator's shift. Each call runs in a
// transaction of its own; failures throw db::DatabaseError.
namespace CashUp {

// Closes the operator's open shift with what was counted, reading its cash, storing the
// count and journaling it in one transaction. The same shift closed at another counter meanwhile is refused
// by the database: that throws, and nothing is stored here. A count by denomination is
// stored with it, its pieces' total the amount counted.
TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, double ACountedLocal,
                   const QDateTime& AClosedAt);
TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode,
                   const QList<TDenominationCount>& ADenominations, const QDateTime& AClosedAt);

} // namespace CashUp
