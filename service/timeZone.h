#pragma once

#include <QDateTime>

// Seconds to add to local time to get universal time (positive west of Greenwich).
int GetTimeZoneBias();

// The instant a stored wall time of this PC's time zone names (its time spec is ignored).
// In the hour the clocks go back a wall time names two instants: this is the earlier, so a
// bound read from it lets in rather than drops what follows it; a wall time the clocks
// skipped is read with the offset in force before the change.
QDateTime WallTimeInstant(const QDateTime& AWall);
