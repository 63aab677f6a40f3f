#include "rates/ratesSnapshot.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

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

// AFilter narrows RATES_GROUPS and RATES alike to the groups snapshotted.
void Take(db::Database& ADatabase, db::Transaction& ATransaction, const QString& AFilter, const QVariantMap& AParams,
          TRatesChange AChange)
{
    Run(ADatabase, ATransaction, QStringLiteral("DELETE FROM RATES_SNAPSHOTS") + AFilter, AParams);
    QVariantMap withKind = AParams;
    withKind.insert(QStringLiteral("CHANGE_KIND"), static_cast<int>(AChange));
    Run(ADatabase, ATransaction,
        QStringLiteral("INSERT INTO RATES_SNAPSHOTS (RATES_GROUP_ID, GROUP_NAME, VAT, CHANGE_KIND, TAKEN_AT)"
                       " SELECT RATES_GROUP_ID, GROUP_NAME, VAT, :CHANGE_KIND, LOCALTIMESTAMP FROM RATES_GROUPS")
            + AFilter,
        withKind);
    Run(ADatabase, ATransaction,
        QStringLiteral("INSERT INTO RATES_SNAPSHOT_ROWS (%1) SELECT %1 FROM RATES").arg(SnapshotColumns) + AFilter,
        AParams);
}

} // namespace

void TakeRatesSnapshot(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID, TRatesChange AChange)
{
    Take(ADatabase, ATransaction, QStringLiteral(" WHERE RATES_GROUP_ID = :RATES_GROUP_ID"),
         {{QStringLiteral("RATES_GROUP_ID"), ARatesGroupID}}, AChange);
}

void TakeAllRatesSnapshots(db::Database& ADatabase, db::Transaction& ATransaction, TRatesChange AChange)
{
    Take(ADatabase, ATransaction, QString(), {}, AChange);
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

void RestoreRatesSnapshot(db::Database& ADatabase, int ARatesGroupID)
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
    trRestore.commit();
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
