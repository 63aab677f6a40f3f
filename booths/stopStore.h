#pragma once

#include "booths/implausibleCall.h"

#include <QList>

namespace db {
class Database;
}
struct TPendingStop;

// What storing a stop did to the sessions.
struct TStoredStop
{
    int SessionID = 0;          // the session that holds the stop's calls (its invoice's); 0 without calls
    bool NewSession = false;    // the booth had no open session of its own: one was made for its calls
    bool SessionUnknown = false;   // no calls, and no open session of the booth to delete
    // Every call was stored already: a store whose commit went through but whose answer was
    // lost, or another counter's. Nothing was written (but the deletion of the booth's own
    // open session, which holds none of them); SessionID names the session that holds them.
    // The caller prints no second invoice for it.
    bool AlreadyStored = false;
    int CallsStored = 0;    // rows this store inserted
    int CallsSkipped = 0;   // rows whose key was stored or held already, or twice in the stop
    QList<THeldReason> Held;   // why each call this store kept aside was held
};

// Stores one priced stop (its Rows) all or nothing, in a transaction of its own committed
// once. Each call is stored with its key (booths/callKey.h) and only when that key is not
// stored yet, so a retried or repeated store never bills a call twice: the booth's open
// session row (only an open row of the same booth) is closed with the stop time, the number
// of the calls stored, their totals and the operator who stopped it, summed from those rows in the billing order; without
// such a row the calls go into a new session. A stop without calls deletes that open row
// instead, as does a stop whose calls are all stored already (see AlreadyStored). A call
// that makes no sense for the rental (ImplausibleCall) is held in HELD_CALLS under the
// session instead of billed, and counts in none of its figures or bounds; a session
// holding such calls stays, closed, even without a call billed. A text
// longer than its column is stored cut. When another counter stores the same calls at the
// same time (the unique key or the row is taken), the whole store runs once more and skips
// what is stored by then. Throws db::DatabaseError, having stored nothing.
TStoredStop StoreStop(db::Database& ADatabase, const TPendingStop& AStop);
