#pragma once

#include <stdexcept>

namespace db {
class Database;
}

// The decisions on the calls held aside at their stops (HELD_CALLS, see THeldReason).

// A decision another counter (or another window) took first.
class EHeldCallDecided : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Bills a held call to its session as it was priced when held: its CALLS row is stored, the
// session's number of calls and totals grow by it, and the decision is recorded with the
// operator and the time, all in one transaction. Throws EHeldCallDecided when it was decided
// already (nothing is written), db::DatabaseError when the database fails.
void BillHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID);

// Records that the held call is not billed, with the operator and the time. Throws as above.
void DismissHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID);
