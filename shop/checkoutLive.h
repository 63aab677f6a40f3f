#pragma once

#include "shop/checkoutTotals.h"

#include <QString>
#include <optional>

// A checkout at the counter as the customer follows it: what is due, the deposit set
// against it, what was handed over and the change. Done once the payment is stored.
struct TCheckoutLive
{
    QString BoothNum;
    TCheckoutTotals Totals;
    std::optional<double> Paid;   // nothing typed yet
    double Change = 0;            // negative: what is missing
    QString Unit;
    bool Done = false;
};
