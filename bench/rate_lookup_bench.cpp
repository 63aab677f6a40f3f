// Rate lookups a second in a 50,000-route group: the call pricing's lookup through the
// (group, route) index beside the booths window's original STARTING WITH statement, on
// the same database. The index is made on the empty table and the rates loaded after it,
// as a shop's first rates fetch leaves its statistics.

#include "booths/rateLookup.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Routes() makes distinct route prefixes, Shop loads them into rates group 1 and derives called
// numbers from them, and both benchmarks walk those numbers in the same order. As shop() keeps one
// instance for the process, the two lookups work on identical data. The random generators have
// fixed seeds, so with the same csv file another run gets the same routes and numbers. The shared
// Shop outlives main(), which therefore closes its database by hand.
constexpr int kRoutes = 50000;
constexpr int kNumbers = 4096;

// The simulator's real numbering plan, topped up with invented area routes under it.
QStringList Routes()
{
    QFile csv(TempDatabase::sourceDir() + "/tools/service-sim/routes.csv");
    if (!csv.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("routes.csv not found; set DIALNOOK_SOURCE_DIR");
    QStringList routes;
    QSet<QString> seen;
    while (!csv.atEnd()) {
        const QString line = QString::fromUtf8(csv.readLine()).trimmed();
        // Only the text before the first semicolon is the route. Empty lines, comment lines and
        // routes met before are passed over, so the list stays free of duplicates.
        if (!line.isEmpty() && !line.startsWith('#') && !seen.contains(line.section(';', 0, 0))) {
            routes << line.section(';', 0, 0);
            seen.insert(routes.last());
        }
    }
    QRandomGenerator random(50000);
    // New routes extend only those from the file. Drawing from the growing list would put suffixes
    // on suffixes and make ever longer routes. The file must supply at least one route to draw
    // from.
    const QStringList plan = routes;
    while (routes.size() < kRoutes) {
        // The upper bound is exclusive, so two to four digits are added: 0044 and 137 give
        // 0044137. Different draws can meet, as 00441 with 37 gives the same route, hence the
        // check against seen.
        const QString route = plan[random.bounded(int(plan.size()))] + QString::number(random.bounded(10, 10000));
        if (!seen.contains(route)) {
            routes << route;
            seen.insert(route);
        }
    }
    return routes;
}

// The member order lets database be destroyed before temp, whose file it has open.
struct Shop
{
    TempDatabase temp;
    std::unique_ptr<db::Database> database;
    QStringList numbers;

    Shop()
        : database(temp.openDatabase())
    {
        db::Transaction& update = database->defaultUpdateTransaction();
        db::Query group(*database, update);
        group.setSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Standard', 20)");
        group.exec();
        db::Query insert(*database, update);
        insert.setSql(
            "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
            " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (1, :ROUTE, :ROUTE, 0.1, 0.1, 0.12, 0.12, 0.02, 0.02,"
            " 0, 0, 20)");
        const QStringList routes = Routes();
        for (const QString& route : routes) {
            insert.setParam("ROUTE", route);
            insert.exec();
        }
        // The group and its rates become visible together to the default transaction that both
        // benchmarks read through.
        update.commit();
        QRandomGenerator random(20261215);
        for (int i = 0; i < kNumbers; ++i) {
            // A number starts with a loaded route and is filled with random digits to 14
            // characters, so a lookup has at least one match. 0044137 gets seven more digits; a
            // route of 14 or more stays as it is.
            QString number = routes[random.bounded(int(routes.size()))];
            while (number.size() < 14)
                number += QChar('0' + random.bounded(10));
            numbers << number;
        }
    }
};

Shop& shop()
{
    static Shop s;
    return s;
}

void FastLookup(benchmark::State& state)
{
    // Built before the loop, so whatever the constructor does is not counted as lookup time.
    TRateLookup lookup(*shop().database, shop().database->defaultTransaction(), 1);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup.Find(shop().numbers[i++ % kNumbers]));
    state.SetItemsProcessed(state.iterations());
}

void StartingWithStatement(benchmark::State& state)
{
    db::Query literal(*shop().database, shop().database->defaultTransaction());
    // The matching routes are all prefixes of one number, so descending order puts the longest
    // first, 0044137 ahead of 0044, and FIRST 1 keeps just that one.
    literal.setSql(
        "SELECT FIRST 1 RATE_ID, RATES.RATES_GROUP_ID, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO,"
        " MARGIN_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL,"
        " CONNECTION_FEE_LOCAL, MARGIN_PERCENT, ROUTE, RATES_GROUPS.VAT"
        " FROM RATES JOIN RATES_GROUPS ON (RATES.RATES_GROUP_ID = RATES_GROUPS.RATES_GROUP_ID)"
        " WHERE :ACalledNumber starting with ROUTE and RATES.RATES_GROUP_ID = :ARatesGroupID"
        " ORDER BY ROUTE DESC");
    // Set once, as the group stays the same; the loop changes only the called number.
    literal.setParam("ARatesGroupID", 1);
    int i = 0;
    for (auto _ : state) {
        literal.setParam("ACalledNumber", shop().numbers[i++ % kNumbers]);
        literal.exec();
        benchmark::DoNotOptimize(literal.next());
        // Ends the result set after its single row, so the next round can execute the statement
        // again.
        literal.close();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(FastLookup)->UseRealTime()->Unit(benchmark::kMicrosecond);
// At least two seconds of running gives this statement more iterations to average over.
BENCHMARK(StartingWithStatement)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shop();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static Shop is destroyed only after main() returns, which would be later than
    // shutdownProvider(), so its connection is closed first.
    shop().database->close();
    db::Database::shutdownProvider();
    return 0;
}
