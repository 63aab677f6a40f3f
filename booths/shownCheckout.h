#pragma once

#include "shop/checkoutLive.h"

#include <QDateTime>
#include <optional>

// The checkout a customer display shows: the one at the counter as it changes, and a paid
// one a while after, so the customer reads the change. One closed unpaid leaves nothing.
class TShownCheckout
{
public:
    static constexpr int PaidShownSeconds = 20;

    void Changed(const std::optional<TCheckoutLive>& ACheckout);
    // Lets a paid checkout go once its time is up; true when it went.
    bool Expire();
    const std::optional<TCheckoutLive>& Checkout() const { return FCheckout; }

private:
    std::optional<TCheckoutLive> FCheckout;
    QDateTime FPaidUntil;
};
