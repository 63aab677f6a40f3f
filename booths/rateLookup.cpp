#include "booths/rateLookup.h"

#include "platform/db/Query.h"

#include <QHashFunctions>
#include <algorithm>

size_t TRateLookup::RouteHash::operator()(QStringView ARoute) const noexcept
{
    return qHash(ARoute);
}

TRateLookup::TRateLookup(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
    : FDatabase(ADatabase)
    , FTransaction(ATransaction)
    , FRatesGroupID(ARatesGroupID)
{
}

std::optional<TRateValues> TRateLookup::Find(const QString& ACalledNumber)
{
    const auto route = Match(ACalledNumber);
    return route == FRoutes.end() ? std::nullopt : std::optional<TRateValues>(route->second);
}

std::optional<TRateLookup::TRoute> TRateLookup::Route(const QString& ACalledNumber)
{
    const auto route = Match(ACalledNumber);
    if (route == FRoutes.end())
        return std::nullopt;
    db::Query name(FDatabase, FTransaction);
    name.setSql(QStringLiteral("SELECT FIRST 1 ROUTE_NAME FROM RATES WHERE RATES_GROUP_ID = :ARatesGroupID"
                               " AND ROUTE = :ARoute ORDER BY RATE_ID"));
    name.setParam(QStringLiteral("ARatesGroupID"), FRatesGroupID);
    name.setParam(QStringLiteral("ARoute"), route->first);
    name.exec();
    TRoute found{route->first, name.next() ? name.value(0).toString() : QString()};
    name.close();
    return found;
}

TRateLookup::TRoutes::const_iterator TRateLookup::Match(const QString& ACalledNumber)
{
    if (!FLoaded)
        Load();
    // Down to the empty prefix: an empty route prefixes every number. A route is matched
    // as stored, so one with a trailing blank prefixes only a number with that blank, as
    // STARTING WITH treats it.
    const QStringView number(ACalledNumber);
    for (qsizetype length = std::min<qsizetype>(number.size(), LongestRoute); length >= 0; --length) {
        if (!FLengths.test(size_t(length)))
            continue;
        const auto route = FRoutes.find(number.left(length));
        if (route != FRoutes.end())
            return route;
    }
    return FRoutes.end();
}

void TRateLookup::Invalidate()
{
    FLoaded = false;
}

void TRateLookup::Load()
{
    db::Query rates(FDatabase, FTransaction);
    rates.setSql(QStringLiteral(
        "SELECT RATES.ROUTE, RATES.SELLING_PRICE_EURO, RATES.CONNECTION_FEE_EURO,"
        " RATES.SELLING_PRICE_LOCAL, RATES.CONNECTION_FEE_LOCAL, RATES_GROUPS.VAT"
        " FROM RATES JOIN RATES_GROUPS ON (RATES.RATES_GROUP_ID = RATES_GROUPS.RATES_GROUP_ID)"
        " WHERE RATES.RATES_GROUP_ID = :ARatesGroupID ORDER BY RATES.RATE_ID"));
    rates.setParam(QStringLiteral("ARatesGroupID"), FRatesGroupID);
    rates.exec();
    FRoutes.clear();
    FLengths.reset();
    while (rates.next()) {
        const QString route = rates.value(0).toString();
        // A NULL (an empty VAT) reads as a null QVariant, which counts as 0. Of two rows
        // with one route the first stored answers.
        FRoutes.try_emplace(route, TRateValues{rates.value(1).toDouble(), rates.value(2).toDouble(),
                                               rates.value(3).toDouble(), rates.value(4).toDouble(),
                                               rates.value(5).toDouble()});
        FLengths.set(size_t(std::min<qsizetype>(route.size(), LongestRoute)));
    }
    rates.close();
    FLoaded = true;
}
