#include "rates/ratesSnapshot.h"

#include "journal/Journal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/ratesSweep.h"

namespace {

const QString SnapshotColumns = QStringLiteral(
    "RATES_GROUP_ID, RATE_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
    " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
    " CONNECTION_FEE_LOCAL, MARGIN_PERCENT");

void Run(db::Database& ADatabase, db::Transaction& ATransaction, const QString& ASql, const QVariantMap& AParams)
{
    db::Query query(ADatabase, ATransaction);
    query.setSql(ASql);
    for (auto param = AParams.begin(); param != AParams.end(); ++param)
        query.setParam(param.key(), param.value());
    query.exec();
    query.close();
}

// The figures of a snapshot row that a rate may change, compared one by one.
QString DiffersFromRate()
{
    QStringList differs;
    for (const QString& column : SnapshotColumns.split(QStringLiteral(", ")).mid(2))
        differs.append(QStringLiteral("S.%1 IS DISTINCT FROM R.%1").arg(column.trimmed()));
    return differs.join(QStringLiteral(" OR "));
}

int SnapshotRowsOverRates(db::Database& ADatabase, db::Transaction& ATransaction, const QString& AGroups,
                          const QVariantMap& AParams)
{
    db::Query count(ADatabase, ATransaction);
    count.setSql(QStringLiteral("SELECT (SELECT COUNT(*) FROM RATES_SNAPSHOT_ROWS WHERE %1)"
                                " - (SELECT COUNT(*) FROM RATES WHERE %1) FROM RDB$DATABASE")
                     .arg(AGroups));
    for (auto param = AParams.begin(); param != AParams.end(); ++param)
        count.setParam(param.key(), param.value());
    count.exec();
    count.next();
    const int over = count.value(0).toInt();
    count.close();
    return over;
}

// AGroups narrows RATES_GROUPS, RATES and the snapshot rows alike to the groups
// snapshotted ("1 = 1" for all). The snapshot is brought level with the rates in place:
// a row whose rate is unchanged since the last snapshot is not written, a changed one is
// rewritten under its key, only a gone one is deleted. So a change of 50,000 rates leaves
// behind at most their old versions, not 50,000 deleted rows and their index entries for
// the next reader of the group to clear away.
void Take(db::Database& ADatabase, db::Transaction& ATransaction, const QString& AGroups, const QVariantMap& AParams,
          TRatesChange AChange)
{
    QVariantMap withKind = AParams;
    withKind.insert(QStringLiteral("CHANGE_KIND"), static_cast<int>(AChange));
    Run(ADatabase, ATransaction,
        QStringLiteral("MERGE INTO RATES_SNAPSHOTS S"
                       " USING (SELECT RATES_GROUP_ID, GROUP_NAME, VAT FROM RATES_GROUPS WHERE %1) G"
                       " ON S.RATES_GROUP_ID = G.RATES_GROUP_ID"
                       " WHEN MATCHED THEN UPDATE SET GROUP_NAME = G.GROUP_NAME, VAT = G.VAT,"
                       " CHANGE_KIND = :CHANGE_KIND, TAKEN_AT = LOCALTIMESTAMP"
                       " WHEN NOT MATCHED THEN INSERT (RATES_GROUP_ID, GROUP_NAME, VAT, CHANGE_KIND, TAKEN_AT)"
                       " VALUES (G.RATES_GROUP_ID, G.GROUP_NAME, G.VAT, :CHANGE_KIND, LOCALTIMESTAMP)")
            .arg(AGroups),
        withKind);
    QStringList assignments;
    QStringList values;
    for (const QString& column : SnapshotColumns.split(QStringLiteral(", "))) {
        assignments.append(QStringLiteral("%1 = R.%1").arg(column.trimmed()));
        values.append(QStringLiteral("R.") + column.trimmed());
    }
    Run(ADatabase, ATransaction,
        QStringLiteral("MERGE INTO RATES_SNAPSHOT_ROWS S USING (SELECT %1 FROM RATES WHERE %2) R"
                       " ON S.RATES_GROUP_ID = R.RATES_GROUP_ID AND S.RATE_ID = R.RATE_ID"
                       " WHEN MATCHED AND (%3) THEN UPDATE SET %4"
                       " WHEN NOT MATCHED THEN INSERT (%1) VALUES (%5)")
            .arg(SnapshotColumns, AGroups, DiffersFromRate(), assignments.mid(2).join(QStringLiteral(", ")),
                 values.join(QStringLiteral(", "))),
        AParams);
    // Every rate has its snapshot row now, so only more snapshot rows than rates means
    // some rate is gone. Counting both costs a fifth of looking for the gone ones row by
    // row, which a snapshot rarely has.
    if (SnapshotRowsOverRates(ADatabase, ATransaction, AGroups, AParams) > 0)
        Run(ADatabase, ATransaction,
            QStringLiteral("DELETE FROM RATES_SNAPSHOT_ROWS S WHERE %1 AND NOT EXISTS (SELECT 1 FROM RATES R"
                           " WHERE R.RATE_ID = S.RATE_ID AND R.RATES_GROUP_ID = S.RATES_GROUP_ID)")
                .arg(AGroups),
            AParams);
}

} // namespace

void TakeRatesSnapshot(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID, TRatesChange AChange)
{
    Take(ADatabase, ATransaction, QStringLiteral("RATES_GROUP_ID = :RATES_GROUP_ID"),
         {{QStringLiteral("RATES_GROUP_ID"), ARatesGroupID}}, AChange);
}

void TakeAllRatesSnapshots(db::Database& ADatabase, db::Transaction& ATransaction, TRatesChange AChange)
{
    // A deleted group's snapshot goes too: its rates would come back priced as before
    // the change.
    Run(ADatabase, ATransaction,
        QStringLiteral("DELETE FROM RATES_SNAPSHOTS S"
                       " WHERE NOT EXISTS (SELECT 1 FROM RATES_GROUPS G WHERE G.RATES_GROUP_ID = S.RATES_GROUP_ID)"),
        {});
    Take(ADatabase, ATransaction, QStringLiteral("1 = 1"), {}, AChange);
}

std::optional<TRatesSnapshotInfo> LastRatesChange(db::Database& ADatabase, db::Transaction& ARead, int ARatesGroupID)
{
    db::Query last(ADatabase, ARead);
    last.setSql(QStringLiteral(
        "SELECT FIRST 1 S.RATES_GROUP_ID, S.GROUP_NAME, S.CHANGE_KIND, S.TAKEN_AT,"
        " (SELECT COUNT(*) FROM RATES_SNAPSHOT_ROWS R WHERE R.RATES_GROUP_ID = S.RATES_GROUP_ID) AS RATES_COUNT,"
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
    db::Transaction trRestore(ADatabase, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")});
    const QVariantMap group{{QStringLiteral("RATES_GROUP_ID"), ARatesGroupID}};
    Run(ADatabase, trRestore,
        QStringLiteral("INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT)"
                       " SELECT RATES_GROUP_ID, GROUP_NAME, VAT FROM RATES_SNAPSHOTS S"
                       " WHERE S.RATES_GROUP_ID = :RATES_GROUP_ID"
                       " AND NOT EXISTS (SELECT 1 FROM RATES_GROUPS G WHERE G.RATES_GROUP_ID = S.RATES_GROUP_ID)"),
        group);
    Run(ADatabase, trRestore, QStringLiteral("DELETE FROM RATES WHERE RATES_GROUP_ID = :RATES_GROUP_ID"), group);
    Run(ADatabase, trRestore,
        QStringLiteral("INSERT INTO RATES (%1) SELECT %1 FROM RATES_SNAPSHOT_ROWS WHERE RATES_GROUP_ID = :RATES_GROUP_ID")
            .arg(SnapshotColumns),
        group);
    Run(ADatabase, trRestore, QStringLiteral("DELETE FROM RATES_SNAPSHOTS WHERE RATES_GROUP_ID = :RATES_GROUP_ID"), group);
    Journal::Append(trRestore, AEntry);
    trRestore.commit();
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
