#pragma once

#include "shop/destination.h"

#include <QString>
#include <optional>

class TRateLookup;

// What a call to a number will cost, asked at the counter before the call: where the
// number goes, the working rates' route for it, and the customer's price per minute and
// connection fee in the counter's currency, VAT included.
struct TPriceQuote
{
    QString Dialled;                 // "00" and the international digits, as the rates are looked up
    TDestination Destination;
    bool Priced = false;             // a route of the working rates prefixes the number
    QString Route;
    QString RouteName;
    double PricePerMinute = 0;
    double ConnectionFee = 0;
    double Vat = 0;                  // percent, included in both prices
};

// The digits of a number as a cashier types it: blanks, dashes, dots and brackets are
// dropped, "+" reads as "00", and a number without either is taken as international, as the
// service reports it. Empty when anything else is in it.
QString DialledNumber(const QString& ATyped);

// Throws DatabaseError when the rates cannot be read. The counter's amounts are the rates'
// local ones.
TPriceQuote QuoteNumber(TRateLookup& ARates, const QString& ATyped);

// An amount as the customer reads it: two decimals, rounded as the checkout rounds.
QString QuoteAmount(double AValue);
