#pragma once

namespace db {
class Database;
}

// Makes the kept day summaries of the reports again from the stopped sessions and
// their calls, in a transaction of its own: all of them or, on a failure, none.
// Throws DatabaseError.
void RebuildReportSummaries(db::Database& ADatabase);
