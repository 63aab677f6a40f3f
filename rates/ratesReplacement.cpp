#include "rates/ratesReplacement.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/keptMargins.h"
#include "rates/ratesSnapshot.h"

namespace {

const QStringList UpdateParameters{QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")};

} // namespace

void ReplaceRates(db::Database& ADatabase, int ARatesGroupID, const TRatesList& AList, double AExchangeRate,
                  bool AKeepMargins)
{
    // Declared first, ended last: the statements are freed before it rolls back what
    // a failure left uncommitted.
    db::Transaction trFetch(ADatabase, UpdateParameters);
    TakeRatesSnapshot(ADatabase, trFetch, ARatesGroupID, TRatesChange::Fetch);
    db::Query qDeleteRates(ADatabase, trFetch);
    qDeleteRates.setSql(QStringLiteral("delete from RATES where RATES_GROUP_ID = :ARatesGroupID"));
    qDeleteRates.setParam(QStringLiteral("ARatesGroupID"), ARatesGroupID);
    qDeleteRates.exec();
    qDeleteRates.close();

    db::Query qInsertRate(ADatabase, trFetch);
    qInsertRate.setSql(QStringLiteral(
        "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO,"
        " MARGIN_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL,"
        " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (:ARatesGroupID, :ARoute, :ARouteName,"
        " :APurchasingPriceEuro, :APurchasingPriceEuro, 0, 0, :APurchasingPriceLocal, :APurchasingPriceLocal,"
        " 0, 0, 0)"));
    qInsertRate.prepare();
    qInsertRate.setParam(QStringLiteral("ARatesGroupID"), ARatesGroupID);
    for (int i = 0; i < AList.Count(); ++i) {
        const TRateItem& item = *AList.Items(i);
        qInsertRate.setParam(QStringLiteral("ARoute"), item.Route);
        qInsertRate.setParam(QStringLiteral("ARouteName"), item.Name);
        qInsertRate.setParam(QStringLiteral("APurchasingPriceEuro"), item.Price);
        qInsertRate.setParam(QStringLiteral("APurchasingPriceLocal"), item.Price * AExchangeRate);
        qInsertRate.exec();
    }
    qInsertRate.close();
    if (AKeepMargins)
        KeepMargins(ADatabase, trFetch, ARatesGroupID);
    trFetch.commit();
}

void RefreshRatesStatistics(db::Database& ADatabase)
{
    db::Transaction trStatistics(ADatabase, UpdateParameters);
    db::Query statistics(ADatabase, trStatistics);
    for (const char* index : {"IX_RATES_GROUP_ROUTE", "FK_RATES_GROUP"}) {
        statistics.setSql(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(index)));
        statistics.exec();
        statistics.close();
    }
    trStatistics.commit();
}
