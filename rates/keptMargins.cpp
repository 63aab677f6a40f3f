/*
 * Puts margins back on a group's rates from the snapshot rows, in the caller's transaction, so
 * nothing lasts until the caller commits. KeepMargins first looks up the fallback percent, then
 * runs three updates in a fixed order: percent, selling prices, margins.
 */
#include "rates/keptMargins.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

// Rates 20, 20 and 35 give 20. On a tie the lowest percent wins, and a group without snapshot rows
// gives 0.
double CommonMarginPercent(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
{
    db::Query common(ADatabase, ATransaction);
    common.setSql(QStringLiteral(
        "SELECT FIRST 1 MARGIN_PERCENT FROM RATES_SNAPSHOT_ROWS WHERE RATES_GROUP_ID = :RATES_GROUP_ID"
        " GROUP BY MARGIN_PERCENT ORDER BY COUNT(*) DESC, MARGIN_PERCENT"));
    common.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    common.exec();
    const double percent = common.next() ? common.value(0).toDouble() : 0;
    common.close();
    return percent;
}

} // namespace

void KeepMargins(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
{
    const double common = CommonMarginPercent(ADatabase, ATransaction, ARatesGroupID);
    // Firebird evaluates every SET expression on the row as it was before the UPDATE,
    // hence one statement per dependent figure.
    const char* const steps[] = {
        "UPDATE RATES R SET MARGIN_PERCENT = IIF(R.PURCHASING_PRICE_EURO = 0, 0,"
        " COALESCE((SELECT FIRST 1 S.MARGIN_PERCENT FROM RATES_SNAPSHOT_ROWS S"
        " WHERE S.RATES_GROUP_ID = R.RATES_GROUP_ID AND S.ROUTE = R.ROUTE), CAST(:COMMON AS DOUBLE PRECISION)))"
        " WHERE R.RATES_GROUP_ID = :RATES_GROUP_ID",
        "UPDATE RATES SET"
        " SELLING_PRICE_EURO = VAR_ROUND_TO(PURCHASING_PRICE_EURO + PURCHASING_PRICE_EURO * MARGIN_PERCENT / 100, -4),"
        " SELLING_PRICE_LOCAL = VAR_ROUND_TO(PURCHASING_PRICE_LOCAL + PURCHASING_PRICE_LOCAL * MARGIN_PERCENT / 100, -4)"
        " WHERE RATES_GROUP_ID = :RATES_GROUP_ID",
        "UPDATE RATES SET MARGIN_EURO = SELLING_PRICE_EURO - PURCHASING_PRICE_EURO,"
        " MARGIN_LOCAL = SELLING_PRICE_LOCAL - PURCHASING_PRICE_LOCAL WHERE RATES_GROUP_ID = :RATES_GROUP_ID",
    };
    // Each step reads what the one before stored. Bought at 0.0123 with 25 percent, a route sells
    // at 0.015375, rounded to 0.0154, and its margin becomes 0.0031.
    for (const char* step : steps) {
        db::Query update(ADatabase, ATransaction);
        update.setSql(QString::fromLatin1(step));
        update.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
        // Only the first statement has this parameter.
        if (update.hasParam(QStringLiteral("COMMON")))
            update.setParam(QStringLiteral("COMMON"), common);
        update.exec();
        update.close();
    }
}
