#pragma once

#include <QtGlobal>

namespace db {
class Database;
}

// Records on an open session row that its stop is being asked at the service (STOP_ASKED
// = 1), in a transaction of its own committed before this returns. Called before
// BoothStop is sent: if the program dies after the service stopped the booth, the next
// opening of the booths window finds the row marked and finishes the stop instead of
// taking the session for a lost one. Returns false when no open session has that id
// (nothing is written). Throws db::DatabaseError; the stop must then not be sent.
bool RecordStopAsked(db::Database& ADatabase, qint32 ASessionID);
