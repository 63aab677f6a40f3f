#include "booths/rateLookup.h"

#include "platform/db/Query.h"

#include <QStringList>
#include <algorithm>

namespace {

// RATES.ROUTE is VARCHAR(40): a longer prefix can match no route, and binding one would
// fail with a string truncation.
constexpr int LongestRoute = 40;

// Named once: every lookup binds up to 41 of them.
const QString& PrefixParam(int ALength)
{
    static const QList<QString> names = [] {
        QList<QString> list;
        for (int length = 0; length <= LongestRoute; ++length)
            list << QStringLiteral("AROUTE%1").arg(length);
        return list;
    }();
    return names[ALength];
}

// An OR of (group, route) pairs rather than "ROUTE IN (...)": Firebird picks the index for
// the pairs whatever its statistics say, while the IN list falls back to a full scan under
// the stale statistics of an index created on an empty table.
QString LookupSql(int APrefixCount)
{
    QStringList pairs;
    for (int length = 0; length < APrefixCount; ++length)
        pairs << QStringLiteral("(RATES.RATES_GROUP_ID = :ARatesGroupID AND RATES.ROUTE = :%1)")
                     .arg(PrefixParam(length));
    return QStringLiteral(
               "SELECT RATES.ROUTE, RATES.SELLING_PRICE_EURO, RATES.CONNECTION_FEE_EURO,"
               " RATES.SELLING_PRICE_LOCAL, RATES.CONNECTION_FEE_LOCAL, RATES_GROUPS.VAT"
               " FROM RATES JOIN RATES_GROUPS ON (RATES.RATES_GROUP_ID = RATES_GROUPS.RATES_GROUP_ID)"
               " WHERE %1")
        .arg(pairs.join(QStringLiteral(" OR ")));
}

} // namespace

TRateLookup::TRateLookup(db::Database& ADatabase, db::Transaction& ATransaction, int ARatesGroupID)
    : FDatabase(ADatabase)
    , FTransaction(ATransaction)
    , FRatesGroupID(ARatesGroupID)
{
}

TRateLookup::~TRateLookup() = default;

std::optional<TRateValues> TRateLookup::Find(const QString& ACalledNumber)
{
    // The empty prefix too: an empty route prefixes every number.
    const int prefixCount = int(std::min<qsizetype>(ACalledNumber.size(), LongestRoute)) + 1;
    db::Query& query = StatementFor(prefixCount);
    query.setParam(QStringLiteral("ARatesGroupID"), FRatesGroupID);
    for (int length = 0; length < prefixCount; ++length)
        query.setParam(PrefixParam(length), ACalledNumber.left(length));
    query.exec();
    // The longest route is picked here rather than by ORDER BY: sorting a handful of rows
    // costs the engine a sort buffer on every call.
    std::optional<TRateValues> found;
    qsizetype longest = -1;
    while (query.next()) {
        const QString route = query.value(0).toString();
        // Equality ignores trailing blanks ('0044 ' = '0044') where STARTING WITH does not.
        if (route.size() <= longest || !ACalledNumber.startsWith(route))
            continue;
        longest = route.size();
        // A NULL (an empty VAT) reads as a null QVariant, which counts as 0.
        found = TRateValues{query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble(),
                            query.value(4).toDouble(), query.value(5).toDouble()};
    }
    query.close();
    return found;
}

db::Query& TRateLookup::StatementFor(int APrefixCount)
{
    std::unique_ptr<db::Query>& statement = FStatements[APrefixCount];
    if (!statement) {
        statement = std::make_unique<db::Query>(FDatabase, FTransaction);
        statement->setSql(LookupSql(APrefixCount));
        statement->prepare();
    }
    return *statement;
}
