#pragma once

#include "service/CallsList.h"

#include <QDateTime>
#include <QList>

namespace db {
class Database;
}

// A booth whose mark is unknown (the start's answer was lost, or the booth was
// started on another counter) is stopped with -1, and the service then reports every call the
// booth ever made. Of those, the session bills only the calls that connected from the moment
// the booth's previous session stopped (its STOP_DATE, the service's own time) and that are
// not stored yet. Without a previous session the click that started the booth is the
// moment, taken to the service's clock less the second its measure may be off (a session
// opened for the stop of a booth found running starts at UnknownSessionStart: every call).
// Every moment is compared as an instant, never as a wall time: the service's clock may run
// apart from the PC's, and the night the clocks go back a later call can have an earlier
// wall time.
//
// A call that connected in the very second of the previous stop counts: a call of that
// earlier session is stored already and skipped by its key, so nothing is billed twice, and
// a new customer's call in that second is not lost.
// ABoothID: the booth; AClick: when the operator started it, as stored (the session's
// START_DATE, a wall time of the PC's clock); AServiceClockAhead: seconds the service's
// clock runs ahead of the PC's (TXMLRPC::ServiceClockAhead, measured with the stop's reply).
QList<TCallItem> UnknownMarkBilledCalls(db::Database& ADatabase, qint32 ABoothID, const QDateTime& AClick,
                                        qint64 AServiceClockAhead, const QList<TCallItem>& ACalls);

// The moment above, as an instant; reads committed rows, also another counter's.
QDateTime UnknownMarkBilledFrom(db::Database& ADatabase, qint32 ABoothID, const QDateTime& AClick,
                                qint64 AServiceClockAhead);

// The booth's latest STOP_DATE of a closed session (a wall time); null when it has none.
QDateTime PreviousStopDate(db::Database& ADatabase, qint32 ABoothID);
