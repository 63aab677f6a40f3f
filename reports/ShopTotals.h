#pragma once

#include "reports/OtherShops.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDateTime;

namespace db {
class Database;
}

// One shop's takings of a period as its owner sums them beside the others, from its own
// database and its own settings; a shop that could not be reached or read says why
// (Failure) and counts in no sum.
struct TShopTotals
{
    QString Name;
    QString Failure;
    QString CurrencyCode = QStringLiteral("EUR");   // its local currency; EUR for a shop in euro only
    double ExchangeRate = 1;                          // its local units per euro
    int Sessions = 0;
    int Calls = 0;
    double BilledMinutes = 0;
    double TakingsEuro = 0;
    double TakingsLocal = 0;
    double VatEuro = 0;
    double VatLocal = 0;
    double CostEuro = 0;
    double CostLocal = 0;

    bool Reached() const { return Failure.isEmpty(); }
};

// The shop's totals of the days summary of the period, read through an open attachment in
// a read-only transaction of its own: nothing is ever written to the shop's database.
// Throws DatabaseError when the database refuses.
TShopTotals ReadShopTotals(const QString& AName, db::Database& ADatabase, const QDateTime& AStart,
                           const QDateTime& AStop);

// Another shop's, reached by its dbname with its own user and password (AttachOtherShop);
// a failure to reach or read it comes back as the Failure, never thrown.
TShopTotals ReadOtherShopTotals(const TOtherShop& AOther, const db::Database& AThisShop, const QDateTime& AStart,
                                const QDateTime& AStop);

// The currencies the owner may sum in: EUR, then each reached shop's own, once each.
QStringList ShopsCurrencies(const QList<TShopTotals>& AShops);

// A shop's amount in ACurrency: its euro figure for EUR, its local one for its own
// currency, else its euro figure at the exchange rate of the first reached shop whose
// currency ACurrency is (that shop's settings), as ShopsCurrencyNote says.
double InCurrency(const TShopTotals& AShop, double AEuro, double ALocal, const QString& ACurrency,
                  const QList<TShopTotals>& AShops);

// The rate of ACurrency per euro, from the settings of the first reached shop whose
// currency it is (1 for EUR); 0 when no reached shop works in it.
double CurrencyRate(const QString& ACurrency, const QList<TShopTotals>& AShops);

// What a report of the shops says about its currency: which shops' figures were
// converted from euro, and at which shop's rate.
QString ShopsCurrencyNote(const QList<TShopTotals>& AShops, const QString& ACurrency);
