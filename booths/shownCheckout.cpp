/*
 * Holds the current checkout and, once it is done, a UTC deadline that Expire checks.
 */
#include "booths/shownCheckout.h"

void TShownCheckout::Changed(const std::optional<TCheckoutLive>& ACheckout)
{
    // A finished checkout outlasts its closing; a new one replaces it at once.
    if (!ACheckout && FCheckout && FCheckout->Done)
        return;
    FCheckout = ACheckout;
    if (FCheckout && FCheckout->Done)
        FPaidUntil = QDateTime::currentDateTimeUtc().addSecs(PaidShownSeconds);
}

bool TShownCheckout::Expire()
{
    if (!FCheckout || !FCheckout->Done || QDateTime::currentDateTimeUtc() < FPaidUntil)
        return false;
    FCheckout.reset();
    return true;
}
