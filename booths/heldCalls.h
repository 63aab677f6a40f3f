#pragma once

#include "booths/implausibleCall.h"
#include "platform/db/Query.h"

#include <QString>

namespace db {
class Database;
class Transaction;
}
struct TCallRow;

// The calls kept aside in HELD_CALLS (see THeldReason): held by a stop's store in its own
// transaction (shop/heldCallDecisions.h decides on them).
class THeldCalls
{
public:
    // Statements prepared once for the look-ups and holds of one stop.
    THeldCalls(db::Database& ADatabase, db::Transaction& ATransaction);

    // The session that holds the call with this key aside; 0 when none does.
    int SessionOf(const QString& AKey);
    // Keeps a priced call aside under the session of its stop.
    void Hold(const TCallRow& ACall, const QString& AKey, THeldReason AReason, int ASessionID);

private:
    db::Query FFind;
    db::Query FHold;
};
