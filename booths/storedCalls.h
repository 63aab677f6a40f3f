#pragma once

#include "platform/db/Query.h"

#include <QString>

namespace db {
class Database;
class Transaction;
}

// Looks calls up by their key (booths/callKey.h) in the given transaction, with one
// statement prepared for all the look-ups of a stop.
class TStoredCalls
{
public:
    TStoredCalls(db::Database& ADatabase, db::Transaction& ATransaction);

    // The session that holds the call with this key; 0 when it is not stored.
    int SessionOf(const QString& AKey);

private:
    db::Query FFind;
};
