#pragma once

namespace db {
class Database;
}

// Reads a group's rates and its snapshot rows in a transaction of its own, started
// after a bulk change has committed, so that Firebird collects the record versions and
// index entries the change left behind here, on the worker thread of the change.
// Otherwise the next reader whose transaction is newer than the change pays for them
// (half a second to several for 50,000 replaced rates: the booths window's rate
// lookup, a change of one rate), and the window's long-lived read transaction, which
// may not collect them, reads through them on every reload until someone does.
// Throws nothing: a sweep that fails leaves the versions to the next reader.
void SweepRatesGroup(db::Database& ADatabase, int ARatesGroupID);
