#include "booths/implausibleCall.h"

#include "booths/callPricing.h"

#include <cmath>
#include <cstdlib>

THeldReason ImplausibleCall(const TCallRow& ACall, const TRental& ARental)
{
    constexpr qint64 Minute = 60;
    const qint64 slack = std::llabs(ARental.ServiceClockAhead) + Minute;
    if (ACall.CallLengthS < 0)
        return THeldReason::NegativeLength;
    const QDateTime connect = ACall.ConnectTime;
    if (connect.isValid() && ((ARental.From.isValid() && connect.secsTo(ARental.From) > slack)
                              || (ARental.To.isValid() && ARental.To.secsTo(connect) > slack)))
        return THeldReason::OutsideRental;
    const QDateTime from = ARental.From.isValid() && ARental.From < connect ? ARental.From : connect;
    if (ARental.To.isValid() && from.isValid() && ACall.CallLengthS > from.secsTo(ARental.To) + slack)
        return THeldReason::LongerThanRental;
    // A cost the service sent near the largest double is infinite at the exchange rate:
    // no amount, and one the database refuses to store.
    if (!std::isfinite(ACall.PurchasingPriceEuro) || !std::isfinite(ACall.PurchasingPriceLocal))
        return THeldReason::NotFiniteCost;
    if (ACall.PurchasingPriceEuro < 0)
        return THeldReason::NegativeCost;
    return THeldReason::None;
}
