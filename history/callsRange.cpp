#include "history/callsRange.h"

TCallsRange CallsRange(QDate AStartDay, QDate AStopDay)
{
    // Whole seconds, not day fractions: a stop computed in floating point can land a
    // fraction of a millisecond off 23:59:59 and let the last second's calls in or out.
    return {QDateTime(AStartDay, QTime(0, 0)), QDateTime(AStopDay, QTime(23, 59, 59))};
}
