#pragma once

#include <QList>
#include <QString>

// A note or coin of the drawer and how many of it were counted.
struct TDenominationCount
{
    double FaceValue = 0;   // in the currency's units: 50, 0.20
    int Pieces = 0;
};

// The notes and coins of a currency in circulation, largest first, in its units; empty
// for a currency whose are not listed here, whose drawer is counted as a total only.
QList<double> Denominations(const QString& ACurrencyCode);

// What the pieces counted come to, in cents: each face value times its pieces, added
// as whole cents so that a hundred coins of 0.10 make 10.00 exactly.
double CountedTotal(const QList<TDenominationCount>& ACounts);
