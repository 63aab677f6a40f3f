#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct TSnapshotRate;

struct TJournalEntry;

namespace db {
class Database;
class Transaction;
}

// The bulk changes of a group's rates whose last one can be undone. The numbers are
// stored (RATES_SNAPSHOTS.CHANGE_KIND).
enum class TRatesChange { Fetch = 1, ChangeAll = 2, Recalculate = 3, DeleteGroup = 4 };

// What the newest snapshot that can be undone from a group holds.
struct TRatesSnapshotInfo
{
    int RatesGroupID = 0;
    QString GroupName;
    TRatesChange Change = TRatesChange::Fetch;
    QDateTime TakenAt;
    int RatesCount = 0;
    bool GroupDeleted = false;
};

// Keeps the group's rates (and its name and VAT) as they are, in the transaction of the
// change about to be made, so that the snapshot exists exactly when the change does.
// The group's earlier snapshot goes: only the last change of each group is kept.
void TakeRatesSnapshot(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID,
                       TRatesChange AChange);
// The two halves of TakeRatesSnapshot, for a change that reads the group's rates
// itself before changing them: the group's rates as a snapshot keeps them, and the
// snapshot of these rates written as the group's.
std::vector<TSnapshotRate> GroupRates(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID);
void WriteRatesSnapshot(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID,
                        TRatesChange AChange, const std::vector<TSnapshotRate>& ARates);
// The same for every group, before a change that touches all of them.
void TakeAllRatesSnapshots(db::Database& ADatabase, db::Transaction& ATransaction, TRatesChange AChange);

// The rates the group's snapshot holds (none when it has no snapshot), in the
// transaction that took it or any later one. Throws DatabaseError.
std::vector<TSnapshotRate> SnapshotRates(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID);

// The newest snapshot of the group, or of a group deleted since, whichever is newer.
std::optional<TRatesSnapshotInfo> LastRatesChange(db::Database& ADatabase, db::Transaction& ARead,
                                                  int ARatesGroupID);

// Puts the group back as its snapshot holds it, in one transaction of its own: the
// group's row when it was deleted, every rate with its own key, and the snapshot
// dropped, then sweeps the group (SweepRatesGroup). Throws DatabaseError; on failure
// nothing changes.
void RestoreRatesSnapshot(db::Database& ADatabase, int ARatesGroupID, const TJournalEntry& AEntry);

// The number of rates a group holds now.
int RatesCount(db::Database& ADatabase, db::Transaction& ARead, int ARatesGroupID);
