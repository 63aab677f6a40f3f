/*
 * Supplies the face values a drawer is counted by and adds up the pieces counted. The two
 * functions do not depend on each other: the total accepts whatever face values it is given and
 * does not compare them with a currency's list.
 */
#include "shop/denominations.h"

#include "shop/checkoutTotals.h"

#include <QHash>
#include <cmath>

// Nothing sorts the lists, so a new currency has to be entered largest first to keep the promised
// order. The table is built on the first call and shared by later ones.
QList<double> Denominations(const QString& ACurrencyCode)
{
    // The notes and coins a counter meets; a rarely seen one (the euro's 500 note, the
    // dollar's coin) is kept where the drawer may still hold it.
    static const QHash<QString, QList<double>> known = {
        {QStringLiteral("EUR"), {500, 200, 100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05, 0.02, 0.01}},
        {QStringLiteral("BGN"), {100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05, 0.02, 0.01}},
        {QStringLiteral("RON"), {500, 200, 100, 50, 10, 5, 1, 0.50, 0.10, 0.05, 0.01}},
        {QStringLiteral("USD"), {100, 50, 20, 10, 5, 2, 1, 0.25, 0.10, 0.05, 0.01}},
        {QStringLiteral("GBP"), {50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05, 0.02, 0.01}},
        {QStringLiteral("CHF"), {1000, 200, 100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05}},
        {QStringLiteral("PLN"), {500, 200, 100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05, 0.02, 0.01}},
        {QStringLiteral("CZK"), {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1}},
        {QStringLiteral("HUF"), {20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5}},
        {QStringLiteral("RSD"), {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1}},
        {QStringLiteral("MKD"), {5000, 2000, 1000, 500, 200, 100, 50, 10, 5, 2, 1}},
        {QStringLiteral("TRY"), {200, 100, 50, 20, 10, 5, 1, 0.50, 0.25, 0.10, 0.05}},
        {QStringLiteral("UAH"), {1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0.50, 0.10}},
        {QStringLiteral("RUB"), {5000, 2000, 1000, 500, 200, 100, 50, 10, 5, 2, 1}},
        {QStringLiteral("MAD"), {200, 100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10}},
    };
    // An unlisted code gives an empty list. The match is case-sensitive, so "eur" finds nothing.
    return known.value(ACurrencyCode);
}

double CountedTotal(const QList<TDenominationCount>& ACounts)
{
    // Face values like 0.10 have no exact binary form, so each is rounded to whole cents before it
    // is multiplied. Three coins of 0.20 and two of 0.05 make 20 * 3 + 5 * 2 = 70 cents, returned
    // as 0.70.
    long long cents = 0;
    for (const TDenominationCount& count : ACounts)
        cents += std::llround(count.FaceValue * 100) * count.Pieces;
    return Cents(double(cents) / 100);
}
