#pragma once

#include <QString>

class TOptionsContainer;

// The currency the counter takes money in: the shop's local one, or the euro in a shop
// that works in euro only. Its amounts are the local ones. Stored money names it by its
// code; the counter shows the euro by its sign.
QString CounterCurrencyCode(double AExchangeRate, const QString& ACurrencyCode);
QString CounterCurrencyCode(const TOptionsContainer& AOptions);
QString CounterCurrency(const TOptionsContainer& AOptions);
QString CurrencyShown(const QString& ACode);
