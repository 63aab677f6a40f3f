#pragma once

namespace db {
class Database;
class Transaction;
}

// After a fetch has stored a group's routes at cost: each route sells again at the margin
// percent it had before the fetch, as the group's snapshot (taken in the same
// transaction) holds it; a route new to the group takes the group's most common margin
// percent. Prices are rounded to four decimals from each currency's own purchasing
// price, as a change of all rates by margin percent does.
void KeepMargins(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID);
