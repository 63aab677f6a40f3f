#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace db {
class Database;
class Transaction;
}

// One action as the journal keeps it: what kind, by which operator (0: nobody signed in,
// as at an upgrade before the sign-in), on what, and the values before and after it.
struct TJournalEntry
{
    QString Kind;
    int OperatorID = 0;
    QString Subject;
    QString Before;
    QString After;
};

// What a check of the chain found. BrokenAt is the number of the first entry that does
// not hold: one changed after it was written, one missing (removed), or, with
// TailMissing, the first of the last entries that were cut off.
struct TJournalCheck
{
    enum TResult { Holds, Changed, Missing, TailMissing };
    TResult Result = Holds;
    int BrokenAt = 0;
    int Entries = 0;     // the entries read
};

// The journal nobody can rewrite: entries numbered 1, 2, 3, ... each with a hash over
// its content and the hash of the entry before it, so that an entry changed or removed
// afterwards breaks the chain from there on. The one head row holds the last number and
// hash; an entry updates it first, so that two counters appending at once are put in
// order by the database (the second waits or is refused, never forks the chain).
namespace Journal {

// Appends in the caller's transaction, which commits the entry with the action it records
// or rolls both back. Call it as the last write before the commit: it holds the head row
// until then. A counter that appended after this transaction started makes a concurrency
// transaction fail here with the database's conflict; the caller's failure path then
// leaves the action undone, as for any other refusal.
void Append(db::Transaction& ATransaction, const TJournalEntry& AEntry);

// Appends in a transaction of its own, for an action that stores nothing else (a sign-in,
// a backup, an upgrade); waits up to about five seconds for another counter's entry to
// be committed.
void Record(db::Database& ADatabase, const TJournalEntry& AEntry);

// Reads the whole chain in order and checks every link and the head.
TJournalCheck Verify(db::Database& ADatabase);

// The fields of AFields whose values differ between the row before and after a write
// (either may be empty: a new or a removed row), as "FIELD=value" joined by "; ", into
// AEntry.Before and AEntry.After. A field of ASecret that changed is only said to have.
void DescribeChange(TJournalEntry& AEntry, const QVariantMap& ABefore, const QVariantMap& AAfter,
                    const QStringList& AFields, const QStringList& ASecret = {});

// The hash that stands before the first entry: 64 zeros.
QString NoEntryHash();

// The hash an entry carries, as 64 lowercase hexadecimal characters; APrevious is the
// hash of the entry before it (64 zeros before the first).
QString EntryHash(int AEntryNo, const QDateTime& AEnteredAt, const TJournalEntry& AEntry, const QString& APrevious);

} // namespace Journal
