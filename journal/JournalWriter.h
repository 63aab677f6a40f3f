#pragma once

#include "journal/Journal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <memory>

// Writes journal entries with its statements prepared once: a shop that journals every
// sign-in, sign-out and backup prepares them at its first entry only. Its statements go
// before the connection they run on.
class TJournalWriter
{
public:
    // Entries in a transaction of the writer's own, one for each (Record).
    explicit TJournalWriter(db::Database& ADatabase);
    // Entries in the caller's transaction (Append).
    explicit TJournalWriter(db::Transaction& ATransaction);
    ~TJournalWriter();

    TJournalWriter(const TJournalWriter&) = delete;
    TJournalWriter& operator=(const TJournalWriter&) = delete;

    // As Journal::Append, in the writer's transaction.
    void Append(const TJournalEntry& AEntry);
    // As Journal::Record: commits the entry alone, waiting for another counter's.
    void Record(const TJournalEntry& AEntry);

private:
    TJournalWriter(std::unique_ptr<db::Transaction> AOwn, db::Transaction* AGiven);

    std::unique_ptr<db::Transaction> FOwn;   // before FTransaction, which may name it
    db::Transaction& FTransaction;
    db::Query FTake;
    db::Query FMake;
    db::Query FInsert;
    db::Query FLink;
};
