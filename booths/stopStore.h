#pragma once

namespace db {
class Database;
}
struct TPendingStop;

// What storing a stop did to the sessions.
struct TStoredStop
{
    int SessionID = 0;          // the session the calls are stored under
    bool NewSession = false;    // the booth had no open session of its own: one was made for its calls
    bool SessionUnknown = false;   // no calls, and no open session of the booth to delete
};

// Stores one priced stop all or nothing, in a transaction of its own committed once: the
// booth's open session row (only an open row of the same booth) is closed with the stop
// time, the number of calls and the totals, and the calls are inserted under it; a stop
// without calls deletes that row instead. Throws db::DatabaseError, having stored nothing.
TStoredStop StoreStop(db::Database& ADatabase, const TPendingStop& AStop);
