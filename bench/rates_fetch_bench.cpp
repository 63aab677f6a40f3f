// Fetching 50,000 routes from the simulator into a rate group that already holds
// 50,000, stage by stage (transfer, client parse, the store in one transaction with its
// snapshot, index statistics, the read of the new rates behind the progress window, the
// grid's reload on them), beside the bare-API insert of the same 50,000 rows as the
// floor of the database stage. A plain reload of the grid right after it (not timed)
// reads the group as every later reload does, through what the store left behind; a
// read in a fresh transaction after that (left_to_collect_ms, not timed) shows what
// was still left for a reader that can collect it.
#include "journal/Journal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GridView.h"
#include "rates/ratesReplacement.h"
#include "service/XMLRPC.h"
#include "support/BareFirebird.h"
#include "support/ServiceSim.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int kRoutes = 50000;
constexpr int kGroup = 1;
constexpr double kExchangeRate = 1.5;

struct Shop
{
    ServiceSim sim{{QStringLiteral("--routes"), QString::number(kRoutes)}};
    TXMLRPC client{nullptr, sim.url()};
    TempDatabase temp;
    db::Database database;

    Shop()
    {
        client.Authorize(sim.login, sim.password);
        temp.isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'bench', 0); commit;");
        database.setDatabaseName(temp.path());
        database.setUserName(TempDatabase::user());
        database.setPassword(TempDatabase::password());
        database.open();
    }
};

Shop& Shared()
{
    static Shop shop;
    return shop;
}

double Milliseconds(QElapsedTimer& timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

// Argument 0: the group holds the fetched prices already (a fetch that changes
// nothing); 1: the shop set its own selling prices since (every row changes).
void FetchIntoFullGroup(benchmark::State& state)
{
    const bool pricesSet = state.range(0) == 1;
    Shop& shop = Shared();
    TRatesList first;
    shop.client.GetRates(first);
    ReplaceRates(shop.database, kGroup, first, kExchangeRate, {});   // the group already holds 50,000

    db::DataSet rates(shop.database);
    rates.setSelectSql(QStringLiteral("SELECT * FROM RATES WHERE RATES_GROUP_ID = :ARatesGroupID"));
    rates.setSortField(QStringLiteral("ROUTE_NAME"));   // as the rates window orders them
    rates.setParam(QStringLiteral("ARatesGroupID"), kGroup);
    ui::DataSource source(&rates);
    ui::GridView grid;
    grid.setDataSource(&source);
    for (const char* field : {"ROUTE_NAME", "ROUTE", "PURCHASING_PRICE_EURO", "SELLING_PRICE_EURO", "MARGIN_EURO",
                              "MARGIN_PERCENT", "CONNECTION_FEE_EURO"})
        grid.addColumn({QString::fromLatin1(field), QString::fromLatin1(field), QString::fromLatin1(field), 0,
                        ui::Display::Money, {}});
    grid.setFooterVisible(true);
    grid.resize(900, 600);
    grid.show();
    rates.open();   // the window shows the group before its fetch

    double transfer = 0, parse = 0, store = 0, statistics = 0, readAhead = 0, reload = 0, reloadAgain = 0, left = 0;
    for (auto _ : state) {
        if (pricesSet) {
            state.PauseTiming();
            db::Transaction margins(shop.database, {"write", "nowait", "concurrency"});
            db::Query set(shop.database, margins);
            set.setSql(QStringLiteral("update RATES set SELLING_PRICE_EURO = PURCHASING_PRICE_EURO * 1.2,"
                                      " MARGIN_EURO = PURCHASING_PRICE_EURO * 0.2"));
            set.exec();
            margins.commit();
            state.ResumeTiming();
        }
        QElapsedTimer timer;
        timer.start();
        // As the rates window does: started before the store, the read ahead of the new
        // rates leaves the old versions to Firebird's collector.
        db::Transaction ahead(shop.database, {"read", "nowait", "read_committed", "rec_version"});
        ahead.start();
        shop.client.Transfer(QStringLiteral("rates"), QStringLiteral("session_id=") + shop.client.SessionID());
        transfer += Milliseconds(timer);
        TRatesList list;
        shop.client.GetRates(list);   // transfer again, then the client's parse and list
        parse += Milliseconds(timer);
        const TRatesReplaced replaced = ReplaceRates(shop.database, kGroup, list, kExchangeRate, {});
        store += Milliseconds(timer);
        RefreshRatesStatistics(shop.database);
        statistics += Milliseconds(timer);
        // As the rates window does: the group's rates are read behind the progress window
        // when the fetch changed them, and the grid then shows them.
        db::DataSet::Ahead rows;
        if (replaced.Changed())
            rows = rates.readAhead(ahead);
        ahead.commit();
        readAhead += Milliseconds(timer);
        if (replaced.Changed()) {
            rates.close();
            rates.open(std::move(rows));
        }
        grid.footerText(0);
        QCoreApplication::processEvents();
        reload += Milliseconds(timer);
        state.PauseTiming();
        timer.restart();
        rates.close();
        rates.open();
        QCoreApplication::processEvents();
        reloadAgain += Milliseconds(timer);
        // What the fetch left for a later fresh reader of the group to collect.
        {
            db::Transaction fresh(shop.database, {"read", "nowait", "read_committed", "rec_version"});
            db::Query visit(shop.database, fresh);
            for (const char* table : {"RATES", "RATES_SNAPSHOT_ROWS"}) {
                visit.setSql(QStringLiteral("select count(*) from %1 where RATES_GROUP_ID = 1").arg(table));
                visit.exec();
                visit.next();
                visit.close();
            }
            fresh.commit();
        }
        left += Milliseconds(timer);
        state.ResumeTiming();
        if (rates.rowCount() != kRoutes)
            state.SkipWithError("the group does not hold the fetched routes");
    }
    const double n = double(state.iterations());
    state.counters["transfer_ms"] = transfer / n;
    state.counters["parse_ms"] = (parse - transfer) / n;   // GetRates less its own transfer
    state.counters["store_ms"] = store / n;
    state.counters["statistics_ms"] = statistics / n;
    state.counters["read_ahead_ms"] = readAhead / n;
    state.counters["reload_ms"] = reload / n;
    state.counters["reload_again_ms"] = reloadAgain / n;
    state.counters["left_to_collect_ms"] = left / n;
    state.counters["beside_transfer_ms"] = (parse - transfer + store + statistics + readAhead + reload) / n;
    state.SetItemsProcessed(state.iterations() * kRoutes);
}

// The floor of the store stage: the same rows through the bare OO API, one transaction.
void InsertFloor(benchmark::State& state)
{
    TRatesList list;
    Shared().client.GetRates(list);
    TempDatabase temp;
    temp.isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'floor', 0); commit;");
    BareFirebird fb(temp.path());
    auto& st = fb.status();
    Firebird::ITransaction* tr = fb.startTransaction();
    Firebird::IStatement* statement = fb.attachment()->prepare(
        &st, tr, 0,
        "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO,"
        " MARGIN_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL,"
        " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (?, ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0)",
        3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* meta = statement->getInputMetadata(&st);
    std::vector<unsigned char> buffer(meta->getMessageLength(&st), 0);
    std::vector<unsigned> offsets;
    for (unsigned i = 0; i < meta->getCount(&st); ++i)
        offsets.push_back(meta->getOffset(&st, i));
    const auto putText = [&](unsigned field, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        const auto size = ISC_USHORT(bytes.size());
        std::memcpy(&buffer[offsets[field]], &size, sizeof size);
        std::memcpy(&buffer[offsets[field] + sizeof size], bytes.constData(), size);
    };
    const auto putDouble = [&](unsigned field, double value) { std::memcpy(&buffer[offsets[field]], &value, sizeof value); };
    for (auto _ : state) {
        for (int i = 0; i < list.Count(); ++i) {
            const TRateItem& item = *list.Items(i);
            const ISC_LONG group = kGroup;
            std::memcpy(&buffer[offsets[0]], &group, sizeof group);
            putText(1, item.Route);
            putText(2, item.Name);
            putDouble(3, item.Price);
            putDouble(4, item.Price);
            putDouble(5, item.Price * kExchangeRate);
            putDouble(6, item.Price * kExchangeRate);
            statement->execute(&st, tr, meta, buffer.data(), nullptr, nullptr);
        }
        tr->commit(&st);
        tr = fb.startTransaction();
        // Empty again outside the timing, so every run inserts into the same state.
        state.PauseTiming();
        fb.attachment()->execute(&st, tr, 0, "delete from RATES", 3, nullptr, nullptr, nullptr, nullptr);
        tr->commit(&st);
        tr = fb.startTransaction();
        state.ResumeTiming();
    }
    tr->rollback(&st);
    meta->release();
    statement->free(&st);
    state.SetItemsProcessed(state.iterations() * list.Count());
}

} // namespace

BENCHMARK(InsertFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FetchIntoFullGroup)->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shared().database.close();
    db::Database::shutdownProvider();
    return 0;
}
