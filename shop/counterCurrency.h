#pragma once

#include <QString>

class TOptionsContainer;

// The currency the counter takes money in: the shop's local one, or the euro in a shop
// that works in euro only. Its amounts are the local ones.
QString CounterCurrency(const TOptionsContainer& AOptions);
