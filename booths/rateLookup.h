#pragma once

#include "booths/callPricing.h"   // TRateValues

#include <QString>
#include <QStringView>
#include <bitset>
#include <optional>
#include <unordered_map>

namespace db {
class Database;
class Transaction;
}

// The rate of the longest route of one rates group that prefixes a number: what
// "SELECT FIRST 1 ... WHERE :ACalledNumber starting with ROUTE ... ORDER BY ROUTE DESC" answers,
// from the group's routes held in memory. The routes are read at the first lookup and
// again at the first one after Invalidate, which the booths window calls whenever the
// rates change on any counter; a lookup then costs a few hash probes instead of a
// round trip to the database.
class TRateLookup
{
public:
    TRateLookup(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID);

    TRateLookup(const TRateLookup&) = delete;
    TRateLookup& operator=(const TRateLookup&) = delete;

    // ACalledNumber already has "00" in front. No route of the group prefixes it: nothing.
    // Throws DatabaseError when the routes cannot be read.
    std::optional<TRateValues> Find(const QString& ACalledNumber);
    // The route Find answers with and its name, read from the database: for a price asked
    // at the counter, not for pricing. Throws DatabaseError.
    struct TRoute
    {
        QString Route;
        QString RouteName;
    };
    std::optional<TRoute> Route(const QString& ACalledNumber);

    // The group's rates or its VAT changed: the next Find reads them again.
    void Invalidate();

private:
    void Load();

    struct RouteHash
    {
        using is_transparent = void;
        size_t operator()(QStringView ARoute) const noexcept;
    };
    // RATES.ROUTE is VARCHAR(40).
    static constexpr int LongestRoute = 40;

    db::Database& FDatabase;
    db::Transaction& FTransaction;
    int FRatesGroupID;
    bool FLoaded = false;
    using TRoutes = std::unordered_map<QString, TRateValues, RouteHash, std::equal_to<>>;
    TRoutes FRoutes;
    TRoutes::const_iterator Match(const QString& ACalledNumber);
    // The lengths some route has, so a number's other prefixes are not probed.
    std::bitset<LongestRoute + 1> FLengths;
};
