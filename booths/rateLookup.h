#pragma once

#include "booths/callPricing.h"   // TRateValues

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace db {
class Database;
class Query;
class Transaction;
}

// The rate of the longest route of one rates group that prefixes a number: what
// "SELECT FIRST 1 ... WHERE :ACalledNumber starting with ROUTE ... ORDER BY ROUTE DESC" answers,
// but through the (RATES_GROUP_ID, ROUTE) index. STARTING WITH against the column can use no
// index and reads the whole group for every call; here every prefix of the number is asked
// for by equality instead.
class TRateLookup
{
public:
    TRateLookup(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID);
    ~TRateLookup();

    TRateLookup(const TRateLookup&) = delete;
    TRateLookup& operator=(const TRateLookup&) = delete;

    // ACalledNumber already has "00" in front. No route of the group prefixes it: nothing.
    std::optional<TRateValues> Find(const QString& ACalledNumber);

private:
    db::Query& StatementFor(int APrefixCount);

    db::Database& FDatabase;
    db::Transaction& FTransaction;
    int FRatesGroupID;
    // One prepared statement per number of prefixes; numbers come in a handful of lengths.
    std::map<int, std::unique_ptr<db::Query>> FStatements;
};
