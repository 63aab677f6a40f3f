#pragma once

#include "booths/implausibleCall.h"
#include "platform/db/Query.h"

#include <QString>
#include <stdexcept>

namespace db {
class Database;
class Transaction;
}
struct TCallRow;

// The calls kept aside in HELD_CALLS (see THeldReason): held by a stop's store in its own
// transaction, and billed to their session or dismissed by an administrator.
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

// A decision another counter (or another window) took first.
class EHeldCallDecided : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The held calls of the booth that nobody decided on yet; reads committed rows.
int UndecidedHeldCalls(db::Database& ADatabase, qint32 ABoothID);

// Bills a held call to its session as it was priced when held: its CALLS row is stored, the
// session's number of calls and totals grow by it, and the decision is recorded with the
// operator and the time, all in one transaction. Throws EHeldCallDecided when it was decided
// already (nothing is written), db::DatabaseError when the database fails.
void BillHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID);

// Records that the held call is not billed, with the operator and the time. Throws as above.
void DismissHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID);
