/*
 * Writes a flagged call as texts of NAME=value pairs parted by semicolons.
 */
#include "booths/flaggedCall.h"

QString TFlaggedCall::Subject() const
{
    return QStringLiteral("SESSION_ID=%1; BOOTH=%2").arg(SessionID).arg(BoothNum);
}

QString TFlaggedCall::After() const
{
    // All three texts go in at once, so a %1 inside one is not replaced.
    return QStringLiteral("CALLED_NUM=%1; DESTINATION=%2; FLAG=%3").arg(Number, Destination, Flag);
}
