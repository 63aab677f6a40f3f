#pragma once

#include "service/RatesList.h"

namespace db {
class Database;
}

// Replaces every rate of the group by the fetched list in one transaction: the group's
// old rates are deleted and one row per fetched route inserted, selling price equal to
// the purchasing price, margins and fees 0, the local purchasing price the euro price
// times the exchange rate (not rounded). A failure at any row rolls everything back,
// so the group keeps its old rates, margins included; the DatabaseError propagates.
// The old rates are kept as the group's snapshot in the same transaction; with
// AKeepMargins each route then sells at its former margin percent (see KeepMargins).
void ReplaceRates(db::Database& ADatabase, int ARatesGroupID, const TRatesList& AList, double AExchangeRate,
                  bool AKeepMargins = false);

// Recomputes the selectivity of the RATES indexes, so that lookups by group and route
// keep using the index after a bulk load.
void RefreshRatesStatistics(db::Database& ADatabase);
