/*
 * Keeps one undoable copy of a rates group in RATES_SNAPSHOTS and puts it back on request. Before
 * a bulk change, the rates are read, encoded into a single blob and merged into the group's
 * snapshot row, inside the caller's transaction, so copy and change commit or fail together.
 * Undoing runs the other way in a transaction of its own: the blob is decoded, the group's present
 * rates are replaced, and the snapshot is dropped. The snapshot has to be taken before the change
 * touches the rates or deletes the group's row, since both are read from the live tables.
 */
#include "rates/ratesSnapshot.h"

#include "journal/Journal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/ratesSnapshotRows.h"
#include "rates/ratesSweep.h"

namespace {

// Runs one statement that returns no rows, binding each map entry to the placeholder of the same
// name. It commits nothing: the transaction stays the caller's, so several calls form one unit.
void Run(db::Database& ADatabase, db::Transaction& ATransaction, const QString& ASql, const QVariantMap& AParams)
{
    db::Query query(ADatabase, ATransaction);
    query.setSql(ASql);
    for (auto param = AParams.begin(); param != AParams.end(); ++param)
        query.setParam(param.key(), param.value());
    query.exec();
    query.close();
}

// The one column list shared by reading and restoring. Its order is a contract with GroupRates,
// which reads by position: 0 is the key, 1 the route, 2 the route's name, and the figures follow
// from 3 in the order of FigureColumns.
QString RateColumns()
{
    QStringList columns{QStringLiteral("RATE_ID"), QStringLiteral("ROUTE"), QStringLiteral("ROUTE_NAME")};
    for (const char* figure : TSnapshotRate::FigureColumns)
        columns.append(QLatin1String(figure));
    return columns.join(QStringLiteral(", "));
}

} // namespace

// No order is asked of the database, so the rates come in whatever order it gives them. A restore
// does not mind, because each rate carries its own RATE_ID.
std::vector<TSnapshotRate> GroupRates(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
{
    db::Query read(ADatabase, ATransaction);
    read.setSql(QStringLiteral("SELECT %1 FROM RATES WHERE RATES_GROUP_ID = :RATES_GROUP_ID").arg(RateColumns()));
    read.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    read.exec();
    std::vector<TSnapshotRate> rates;
    while (read.next()) {
        TSnapshotRate& rate = rates.emplace_back();
        rate.RateID = read.value(0).toInt();
        rate.Route = read.value(1).toString();
        // Kept apart from the text, because a NULL name and an empty one both read as an empty
        // string, and a restore has to write NULL back as NULL.
        rate.RouteNameNull = read.isNull(2);
        rate.RouteName = read.value(2).toString();
        // Figures[0] comes from column 3 and Figures[8] from column 11.
        for (int i = 0; i < int(rate.Figures.size()); ++i)
            rate.Figures[i] = read.value(3 + i).toDouble();
    }
    read.close();
    return rates;
}

void WriteRatesSnapshot(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID,
                        TRatesChange AChange, const std::vector<TSnapshotRate>& ARates)
{
    // The source of the merge is the group's live row, which supplies the name and VAT. If that
    // row is already gone the source is empty and nothing is written, so a deletion has to take
    // its snapshot first. A snapshot already there is overwritten, which keeps it at one per
    // group.
    Run(ADatabase, ATransaction,
        QStringLiteral("MERGE INTO RATES_SNAPSHOTS S"
                       " USING (SELECT RATES_GROUP_ID, GROUP_NAME, VAT FROM RATES_GROUPS"
                       " WHERE RATES_GROUP_ID = :RATES_GROUP_ID) G"
                       " ON S.RATES_GROUP_ID = G.RATES_GROUP_ID"
                       " WHEN MATCHED THEN UPDATE SET GROUP_NAME = G.GROUP_NAME, VAT = G.VAT,"
                       " CHANGE_KIND = :CHANGE_KIND, TAKEN_AT = LOCALTIMESTAMP, RATES_COUNT = :RATES_COUNT,"
                       " RATES_DATA = :RATES_DATA"
                       " WHEN NOT MATCHED THEN INSERT (RATES_GROUP_ID, GROUP_NAME, VAT, CHANGE_KIND, TAKEN_AT,"
                       " RATES_COUNT, RATES_DATA) VALUES (G.RATES_GROUP_ID, G.GROUP_NAME, G.VAT, :CHANGE_KIND,"
                       " LOCALTIMESTAMP, :RATES_COUNT, :RATES_DATA)"),
        {{QStringLiteral("RATES_GROUP_ID"), ARatesGroupID},
         {QStringLiteral("CHANGE_KIND"), static_cast<int>(AChange)},
         {QStringLiteral("RATES_COUNT"), int(ARates.size())},
         {QStringLiteral("RATES_DATA"), EncodeSnapshotRates(ARates)}});
}

void TakeRatesSnapshot(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID, TRatesChange AChange)
{
    WriteRatesSnapshot(ADatabase, ATransaction, ARatesGroupID, AChange,
                       GroupRates(ADatabase, ATransaction, ARatesGroupID));
}

void TakeAllRatesSnapshots(db::Database& ADatabase, db::Transaction& ATransaction, TRatesChange AChange)
{
    // A deleted group's snapshot goes too: its rates would come back priced as before
    // the change.
    Run(ADatabase, ATransaction,
        QStringLiteral("DELETE FROM RATES_SNAPSHOTS S"
                       " WHERE NOT EXISTS (SELECT 1 FROM RATES_GROUPS G WHERE G.RATES_GROUP_ID = S.RATES_GROUP_ID)"),
        {});
    // The ids are collected and the query closed before the loop, so no cursor is open on
    // RATES_GROUPS while the snapshots run their own statements in the same transaction.
    db::Query groups(ADatabase, ATransaction);
    groups.setSql(QStringLiteral("SELECT RATES_GROUP_ID FROM RATES_GROUPS"));
    groups.exec();
    QList<int> ids;
    while (groups.next())
        ids.append(groups.value(0).toInt());
    groups.close();
    for (int group : std::as_const(ids))
        TakeRatesSnapshot(ADatabase, ATransaction, group, AChange);
}

std::vector<TSnapshotRate> SnapshotRates(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
{
    db::Query read(ADatabase, ATransaction);
    read.setSql(QStringLiteral("SELECT RATES_DATA FROM RATES_SNAPSHOTS WHERE RATES_GROUP_ID = :RATES_GROUP_ID"));
    read.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    read.exec();
    // A missing row gives a null array, which means no snapshot and so no rates. The snapshot of a
    // group without rates is different: its blob still holds the format and a count of 0, and goes
    // through the decoder.
    const QByteArray bytes = read.next() ? read.value(0).toByteArray() : QByteArray();
    read.close();
    return bytes.isNull() ? std::vector<TSnapshotRate>() : DecodeSnapshotRates(bytes);
}

std::optional<TRatesSnapshotInfo> LastRatesChange(db::Database& ADatabase, db::Transaction& ARead, int ARatesGroupID)
{
    db::Query last(ADatabase, ARead);
    // Competing for the one row are the group's own snapshot and those of groups that no longer
    // exist. If group 5 was changed at 10:00 and group 7 deleted at 10:05, asking for group 5
    // returns group 7 with DELETED = 1. The caller therefore has to take the group from the
    // result, not from its own argument. Equal times are settled by the higher id, so the answer
    // is repeatable.
    last.setSql(QStringLiteral(
        "SELECT FIRST 1 S.RATES_GROUP_ID, S.GROUP_NAME, S.CHANGE_KIND, S.TAKEN_AT,"
        " S.RATES_COUNT,"
        " IIF(EXISTS (SELECT 1 FROM RATES_GROUPS G WHERE G.RATES_GROUP_ID = S.RATES_GROUP_ID), 0, 1) AS DELETED"
        " FROM RATES_SNAPSHOTS S"
        " WHERE S.RATES_GROUP_ID = :RATES_GROUP_ID"
        " OR NOT EXISTS (SELECT 1 FROM RATES_GROUPS G WHERE G.RATES_GROUP_ID = S.RATES_GROUP_ID)"
        " ORDER BY S.TAKEN_AT DESC, S.RATES_GROUP_ID DESC"));
    last.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    last.exec();
    std::optional<TRatesSnapshotInfo> info;
    if (last.next()) {
        info = TRatesSnapshotInfo{};
        info->RatesGroupID = last.value(QStringLiteral("RATES_GROUP_ID")).toInt();
        info->GroupName = last.value(QStringLiteral("GROUP_NAME")).toString();
        info->Change = static_cast<TRatesChange>(last.value(QStringLiteral("CHANGE_KIND")).toInt());
        info->TakenAt = last.value(QStringLiteral("TAKEN_AT")).toDateTime();
        info->RatesCount = last.value(QStringLiteral("RATES_COUNT")).toInt();
        info->GroupDeleted = last.value(QStringLiteral("DELETED")).toInt() == 1;
    }
    last.close();
    return info;
}

void RestoreRatesSnapshot(db::Database& ADatabase, int ARatesGroupID, const TJournalEntry& AEntry)
{
    db::Transaction trRestore(ADatabase, db::Transaction::WriteSnapshot);
    const QVariantMap group{{QStringLiteral("RATES_GROUP_ID"), ARatesGroupID}};
    // Brings back the row of a deleted group before its rates go in. For a group that still exists
    // this inserts nothing, so its present name and VAT stay as they are.
    Run(ADatabase, trRestore,
        QStringLiteral("INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT)"
                       " SELECT RATES_GROUP_ID, GROUP_NAME, VAT FROM RATES_SNAPSHOTS S"
                       " WHERE S.RATES_GROUP_ID = :RATES_GROUP_ID"
                       " AND NOT EXISTS (SELECT 1 FROM RATES_GROUPS G WHERE G.RATES_GROUP_ID = S.RATES_GROUP_ID)"),
        group);
    // Read and decoded before the delete below, so a damaged blob throws while the group's present
    // rates are still untouched.
    const std::vector<TSnapshotRate> rates = SnapshotRates(ADatabase, trRestore, ARatesGroupID);
    // The present rates go first, because the kept ones return under their old RATE_IDs and would
    // otherwise meet rows that still carry them.
    Run(ADatabase, trRestore, QStringLiteral("DELETE FROM RATES WHERE RATES_GROUP_ID = :RATES_GROUP_ID"), group);
    db::Query insert(ADatabase, trRestore);
    QStringList values;
    // Turns the column list into placeholders, "RATE_ID, ROUTE" into ":RATE_ID, :ROUTE". The
    // separator has to be the one RateColumns joins with.
    for (const QString& column : RateColumns().split(QStringLiteral(", ")))
        values.append(QLatin1Char(':') + column);
    insert.setSql(QStringLiteral("INSERT INTO RATES (RATES_GROUP_ID, %1) VALUES (:RATES_GROUP_ID, %2)")
                      .arg(RateColumns(), values.join(QStringLiteral(", "))));
    // The group is bound once for all rows; the loop sets the other parameters anew for each rate.
    insert.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    for (const TSnapshotRate& rate : rates) {
        insert.setParam(QStringLiteral("RATE_ID"), rate.RateID);
        insert.setParam(QStringLiteral("ROUTE"), rate.Route);
        insert.setParam(QStringLiteral("ROUTE_NAME"),
                        rate.RouteNameNull ? QVariant(QMetaType::fromType<QString>()) : QVariant(rate.RouteName));
        for (int i = 0; i < int(rate.Figures.size()); ++i)
            insert.setParam(QLatin1String(TSnapshotRate::FigureColumns[i]), rate.Figures[i]);
        insert.exec();
    }
    insert.close();
    // An undo uses its snapshot up, so the same change cannot be undone twice. The journal entry
    // joins the same transaction and exists only if the restore does.
    Run(ADatabase, trRestore, QStringLiteral("DELETE FROM RATES_SNAPSHOTS WHERE RATES_GROUP_ID = :RATES_GROUP_ID"), group);
    Journal::Append(trRestore, AEntry);
    trRestore.commit();
    // Has to follow the commit, since the sweep reads in a transaction of its own and can clear
    // only deletions already committed. It swallows a DatabaseError, so a failed sweep does not
    // make a finished restore look failed.
    SweepRatesGroup(ADatabase, ARatesGroupID);
}

int RatesCount(db::Database& ADatabase, db::Transaction& ARead, int ARatesGroupID)
{
    db::Query count(ADatabase, ARead);
    count.setSql(QStringLiteral("SELECT COUNT(*) FROM RATES WHERE RATES_GROUP_ID = :RATES_GROUP_ID"));
    count.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    count.exec();
    const int rows = count.next() ? count.value(0).toInt() : 0;
    count.close();
    return rows;
}
