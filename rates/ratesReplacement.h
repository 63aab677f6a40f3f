#pragma once

#include "service/RatesList.h"

struct TJournalEntry;

namespace db {
class Database;
}

// What a replacement changed in the group.
struct TRatesReplaced
{
    int Kept = 0;
    int Updated = 0;
    int Deleted = 0;
    int Inserted = 0;

    bool Changed() const { return Updated + Deleted + Inserted > 0; }
};

// Replaces every rate of the group by the fetched list in one transaction: afterwards the
// group holds one row per fetched route, selling price equal to the purchasing price,
// margins and fees 0, the local purchasing price the euro price times the exchange rate
// (not rounded). A stored row that is already so stays as it is; a row of a fetched
// route is rewritten in place, keeping its RATE_ID, and only the rest is deleted or
// inserted, unless most stored routes are no longer fetched, when deleting them all
// and inserting the list is the faster way. A
// failure at any row rolls everything back, so the group keeps its old rates, margins
// included; the DatabaseError propagates.
// The old rates are kept as the group's snapshot in the same transaction, unless the
// fetch changes nothing, which writes nothing; with
// AKeepMargins each route then sells at its former margin percent (see KeepMargins).
// After a commit that deleted the group's rows they are swept (SweepRatesGroup) on the
// caller's thread.
TRatesReplaced ReplaceRates(db::Database& ADatabase, int ARatesGroupID, const TRatesList& AList, double AExchangeRate,
                            const TJournalEntry& AEntry, bool AKeepMargins = false);

// Recomputes the selectivity of the RATES indexes, so that lookups by group and route
// keep using the index after a bulk load.
void RefreshRatesStatistics(db::Database& ADatabase);
