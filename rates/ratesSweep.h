#pragma once

namespace db {
class Database;
}

// Reads a group's rates in a transaction of its own, started
// after a change that deleted the group's rows has committed, so that Firebird clears
// the deleted rows and their index entries here, on the worker thread of the change.
// Otherwise the next reader whose transaction is newer than the change pays for them
// (half a second to several for 50,000 rows), and the windows' long-lived read
// transaction, which cannot clear them, reads through them on every reload (400 ms
// instead of 185 for 50,000 rows) until someone does.
// Throws nothing: a sweep that fails leaves the versions to the next reader.
void SweepRatesGroup(db::Database& ADatabase, int ARatesGroupID);
