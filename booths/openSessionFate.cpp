/*
 * Chooses what happens to an open session; the null test comes first because the next reads the
 * booth.
 */
#include "booths/openSessionFate.h"

#include "service/BoothsList.h"

TOpenSessionFate OpenSessionFate(const TBoothItem* ABooth, bool AStopAsked)
{
    if (!ABooth)
        return TOpenSessionFate::BoothNotFound;
    if (AStopAsked || !ABooth->CanCall)
        return TOpenSessionFate::StopOwed;
    return TOpenSessionFate::TakeBack;
}
