/*
 * Gives a group's freshly stored rates their former margins back. KeptPercents first condenses the
 * snapshot into a percent per route and one fallback percent; KeepMargins then writes a percent to
 * each rate and lets the database derive prices and margins from it. Everything runs in the
 * caller's transaction, which must already hold the snapshot and which the caller has to commit.
 */
#include "rates/keptMargins.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/ratesSnapshot.h"
#include "rates/ratesSnapshotRows.h"

#include <QHash>
#include <map>
#include <vector>

namespace {

struct TKeptPercents
{
    QHash<QString, double> ByRoute;   // the first snapshot rate of each route
    double Common = 0;                // the most common, the smallest of equally common ones
};

TKeptPercents KeptPercents(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
{
    const std::vector<TSnapshotRate> rates = SnapshotRates(ADatabase, ATransaction, ARatesGroupID);
    // Relies on margin percent being the last of FigureColumns. A column added after it would
    // silently make this read another figure.
    constexpr int percent = int(TSnapshotRate::FigureColumns.size()) - 1;
    TKeptPercents kept;
    std::map<double, int> counts;   // ordered, and 0 and -0 count as one
    for (const TSnapshotRate& rate : rates) {
        if (!kept.ByRoute.contains(rate.Route))
            kept.ByRoute.insert(rate.Route, rate.Figures[percent]);
        ++counts[rate.Figures[percent]];
    }
    int most = 0;
    // The map runs from the smallest percent up and only a strictly larger count wins. With 10 and
    // 20 three times each and 25 once, Common is 10. An empty snapshot leaves it at 0, which means
    // selling at cost.
    for (const auto& [value, count] : counts)
        if (count > most) {
            most = count;
            kept.Common = value;
        }
    return kept;
}

} // namespace

void KeepMargins(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
{
    const TKeptPercents kept = KeptPercents(ADatabase, ATransaction, ARatesGroupID);
    struct TPercent
    {
        int RateID;
        double Percent;
    };
    // The rates are read completely and the query is closed before the first UPDATE, so no cursor
    // is open on the table while its rows change.
    std::vector<TPercent> percents;
    {
        db::Query rates(ADatabase, ATransaction);
        rates.setSql(QStringLiteral(
            "SELECT RATE_ID, ROUTE, PURCHASING_PRICE_EURO FROM RATES WHERE RATES_GROUP_ID = :RATES_GROUP_ID"));
        rates.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
        rates.exec();
        // A rate bought for 0 gets 0 percent, since no percentage of 0 yields a margin.
        while (rates.next())
            percents.push_back({rates.value(0).toInt(), rates.value(2).toDouble() == 0
                                                            ? 0
                                                            : kept.ByRoute.value(rates.value(1).toString(), kept.Common)});
        rates.close();
    }
    db::Query setPercent(ADatabase, ATransaction);
    // This must come before the steps below, which calculate from the stored MARGIN_PERCENT.
    setPercent.setSql(QStringLiteral("UPDATE RATES SET MARGIN_PERCENT = :MARGIN_PERCENT WHERE RATE_ID = :RATE_ID"));
    for (const TPercent& percent : percents) {
        setPercent.setParam(QStringLiteral("MARGIN_PERCENT"), percent.Percent);
        setPercent.setParam(QStringLiteral("RATE_ID"), percent.RateID);
        setPercent.exec();
    }
    setPercent.close();
    // Firebird evaluates every SET expression on the row as it was before the UPDATE,
    // hence one statement per dependent figure.
    const char* const steps[] = {
        "UPDATE RATES SET"
        " SELLING_PRICE_EURO = VAR_ROUND_TO(PURCHASING_PRICE_EURO + PURCHASING_PRICE_EURO * MARGIN_PERCENT / 100, -4),"
        " SELLING_PRICE_LOCAL = VAR_ROUND_TO(PURCHASING_PRICE_LOCAL + PURCHASING_PRICE_LOCAL * MARGIN_PERCENT / 100, -4)"
        " WHERE RATES_GROUP_ID = :RATES_GROUP_ID",
        "UPDATE RATES SET MARGIN_EURO = SELLING_PRICE_EURO - PURCHASING_PRICE_EURO,"
        " MARGIN_LOCAL = SELLING_PRICE_LOCAL - PURCHASING_PRICE_LOCAL WHERE RATES_GROUP_ID = :RATES_GROUP_ID",
    };
    // The order matters: the margins are taken from the rounded selling prices. A purchasing price
    // of 0.0123 at 25 percent gives 0.015375, stored as 0.0154, and then a margin of 0.0031.
    for (const char* step : steps) {
        db::Query update(ADatabase, ATransaction);
        update.setSql(QString::fromLatin1(step));
        update.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
        update.exec();
        update.close();
    }
}
