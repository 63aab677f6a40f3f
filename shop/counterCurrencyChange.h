#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
class Transaction;
}

// A change of the options that changes the currency the counter takes money in (another
// local currency, or euro only to a local currency and back). Money already held keeps
// its meaning: a change is refused while a deposit is held, and the extra items' prices
// are converted at the new rate in the transaction that stores the change.
struct TCounterCurrencyChange
{
    QString From;        // codes, EUR for a shop that works in euro only
    QString To;
    double Factor = 1;   // new counter units per old one, through the euro

    static TCounterCurrencyChange Of(double AOldExchangeRate, const QString& AOldCurrencyCode,
                                     double ANewExchangeRate, const QString& ANewCurrencyCode);
    bool Changes() const { return From != To; }
};

// The deposits taken for sessions not paid yet, one line a booth ("booth01: 15.00 EUR"):
// the drawer holds them in the currency they were counted in. Throws DatabaseError.
QStringList HeldDeposits(db::Database& ADatabase);

// Every extra item's price times AFactor, in cents; the number of items. Throws DatabaseError.
int ConvertExtraItemPrices(db::Database& ADatabase, db::Transaction& ATransaction, double AFactor);
