#pragma once

#include "shop/heldReason.h"

#include <QDateTime>

struct TCallRow;

// The rental a stop's calls are checked against. From is when the booth was started (the
// service's start time, or the click when its answer was lost; null when nothing tells),
// To the stop time the service answered; ServiceClockAhead the seconds its clock runs ahead
// of the PC's, measured from its replies (TXMLRPC::ServiceClockAhead).
struct TRental
{
    QDateTime From;
    QDateTime To;
    qint64 ServiceClockAhead = 0;
};

// A call makes no sense when its length is negative or longer than its rental, when it
// connected outside the rental, or when it cost the shop less than nothing or no finite
// amount (in euro or at the exchange rate). Bounds are
// compared as instants and given the measured clock difference and a minute, as a bound
// taken from the PC's clock (a click) or a second's rounding may be that far off. Without
// a start, the rental is taken to begin no later than the call.
THeldReason ImplausibleCall(const TCallRow& ACall, const TRental& ARental);
