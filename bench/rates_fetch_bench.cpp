// Fetching 50,000 routes from the simulator into a rate group that already holds
// 50,000, stage by stage (transfer, client parse, the store in one transaction with its
// snapshot, index statistics, the read of the new rates behind the progress window, the
// grid's reload on them), beside two floors of the database stage (store_ms,
// store_cpu_ms): the bare-API insert of the same 50,000 rows into an empty group, and
// the bare-API update of the same 50,000 rows to the fetched values, one statement per
// row, for a fetch that changes every row. A plain reload of the grid right after it (not timed)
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
#include "rates/ratesSnapshot.h"
#include "service/XMLRPC.h"
#include "support/BareFirebird.h"
#include "support/ServiceSim.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>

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

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Milliseconds(QElapsedTimer& timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

// Argument 0: the group holds the fetched prices already (a fetch that changes
// nothing); 1: the shop set its own selling prices since, as a change of all rates does,
// with its snapshot (every row changes, and so does every snapshot row); 2: the
// service's price of every route changed since (every row changes, each to its own
// price).
void FetchIntoFullGroup(benchmark::State& state)
{
    const int since = int(state.range(0));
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

    double transfer = 0, parse = 0, store = 0, storeCpuMs = 0, statistics = 0, readAhead = 0, reload = 0, reloadAgain = 0, left = 0;
    for (auto _ : state) {
        if (since != 0) {
            state.PauseTiming();
            db::Transaction change(shop.database, db::Transaction::WriteSnapshot);
            if (since == 1)
                TakeRatesSnapshot(shop.database, change, kGroup, TRatesChange::ChangeAll);
            db::Query set(shop.database, change);
            set.setSql(since == 1 ? QStringLiteral("update RATES set SELLING_PRICE_EURO = PURCHASING_PRICE_EURO * 1.2,"
                                                   " MARGIN_EURO = PURCHASING_PRICE_EURO * 0.2")
                                  : QStringLiteral("update RATES set PURCHASING_PRICE_EURO = PURCHASING_PRICE_EURO * 2,"
                                                   " SELLING_PRICE_EURO = PURCHASING_PRICE_EURO * 2"));
            set.exec();
            change.commit();
            state.ResumeTiming();
        }
        QElapsedTimer timer;
        timer.start();
        // As the rates window does: started before the store, the read ahead of the new
        // rates leaves the old versions to Firebird's collector.
        db::Transaction ahead(shop.database, db::Transaction::ReadCommitted);
        ahead.start();
        shop.client.Transfer(QStringLiteral("rates"), QStringLiteral("session_id=") + shop.client.SessionID());
        transfer += Milliseconds(timer);
        TRatesList list;
        shop.client.GetRates(list);   // transfer again, then the client's parse and list
        parse += Milliseconds(timer);
        const double storeCpu = ProcessCpuMs();
        const TRatesReplaced replaced = ReplaceRates(shop.database, kGroup, list, kExchangeRate, {});
        store += Milliseconds(timer);
        storeCpuMs += ProcessCpuMs() - storeCpu;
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
            db::Transaction fresh(shop.database, db::Transaction::ReadCommitted);
            db::Query visit(shop.database, fresh);
            visit.setSql(QStringLiteral("select count(*) from RATES where RATES_GROUP_ID = 1"));
            visit.exec();
            visit.next();
            visit.close();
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
    state.counters["store_cpu_ms"] = storeCpuMs / n;
    state.counters["statistics_ms"] = statistics / n;
    state.counters["read_ahead_ms"] = readAhead / n;
    state.counters["reload_ms"] = reload / n;
    state.counters["reload_again_ms"] = reloadAgain / n;
    state.counters["left_to_collect_ms"] = left / n;
    state.counters["beside_transfer_ms"] = (parse - transfer + store + statistics + readAhead + reload) / n;
    state.SetItemsProcessed(state.iterations() * kRoutes);
}

// A prepared statement of the bare OO API and its input message, filled field by field.
class BareStatement
{
public:
    BareStatement(BareFirebird& AFb, Firebird::ITransaction* ATransaction, const char* ASql) : fb(AFb)
    {
        auto& st = fb.status();
        statement = fb.attachment()->prepare(&st, ATransaction, 0, ASql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        meta = statement->getInputMetadata(&st);
        buffer.assign(meta->getMessageLength(&st), 0);
        for (unsigned i = 0; i < meta->getCount(&st); ++i)
            offsets.push_back(meta->getOffset(&st, i));
    }
    ~BareStatement()
    {
        meta->release();
        statement->free(&fb.status());
    }
    void putInt(unsigned field, ISC_LONG value) { std::memcpy(&buffer[offsets[field]], &value, sizeof value); }
    void putDouble(unsigned field, double value) { std::memcpy(&buffer[offsets[field]], &value, sizeof value); }
    void putText(unsigned field, const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        const auto size = ISC_USHORT(bytes.size());
        std::memcpy(&buffer[offsets[field]], &size, sizeof size);
        std::memcpy(&buffer[offsets[field] + sizeof size], bytes.constData(), size);
    }
    void execute(Firebird::ITransaction* ATransaction)
    {
        statement->execute(&fb.status(), ATransaction, meta, buffer.data(), nullptr, nullptr);
    }

private:
    BareFirebird& fb;
    Firebird::IStatement* statement = nullptr;
    Firebird::IMessageMetadata* meta = nullptr;
    std::vector<unsigned char> buffer;
    std::vector<unsigned> offsets;
};

// The list's rows inserted into RATES through the bare API, in one transaction.
void BareInsert(BareFirebird& fb, Firebird::ITransaction* tr, const TRatesList& list)
{
    BareStatement insert(fb, tr,
                         "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO,"
                         " MARGIN_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL,"
                         " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (?, ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0)");
    for (int i = 0; i < list.Count(); ++i) {
        const TRateItem& item = *list.Items(i);
        insert.putInt(0, kGroup);
        insert.putText(1, item.Route);
        insert.putText(2, item.Name);
        insert.putDouble(3, item.Price);
        insert.putDouble(4, item.Price);
        insert.putDouble(5, item.Price * kExchangeRate);
        insert.putDouble(6, item.Price * kExchangeRate);
        insert.execute(tr);
    }
}

// The floor of the store stage of a fetch into an empty group: the same rows through
// the bare OO API, one transaction.
void InsertFloor(benchmark::State& state)
{
    TRatesList list;
    Shared().client.GetRates(list);
    TempDatabase temp;
    temp.isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'floor', 0); commit;");
    BareFirebird fb(temp.path());
    auto& st = fb.status();
    Firebird::ITransaction* tr = fb.startTransaction();
    for (auto _ : state) {
        BareInsert(fb, tr, list);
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
    state.SetItemsProcessed(state.iterations() * list.Count());
}

// The floor of the store stage of a fetch that changes every row of a full group: the
// same 50,000 rows updated under their keys to the fetched values through the bare OO
// API, in one transaction, each run from the state the fetch meets (the shop's own
// selling prices set since the last fetch, over the row versions that fetch left).
void UpdateFloor(benchmark::State& state)
{
    TRatesList list;
    Shared().client.GetRates(list);
    TempDatabase temp;
    temp.isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'floor', 0); commit;");
    BareFirebird fb(temp.path());
    auto& st = fb.status();
    Firebird::ITransaction* tr = fb.startTransaction();
    BareInsert(fb, tr, list);
    tr->commit(&st);
    tr = fb.startTransaction();
    BareStatement update(fb, tr,
                         "update RATES set ROUTE_NAME = ?, PURCHASING_PRICE_EURO = ?, SELLING_PRICE_EURO = ?,"
                         " MARGIN_EURO = 0, CONNECTION_FEE_EURO = 0, PURCHASING_PRICE_LOCAL = ?, SELLING_PRICE_LOCAL = ?,"
                         " MARGIN_LOCAL = 0, CONNECTION_FEE_LOCAL = 0, MARGIN_PERCENT = 0 where RATE_ID = ?");
    // RATE_ID runs from 1 in list order: the group was filled from the list in one go.
    for (auto _ : state) {
        state.PauseTiming();
        fb.attachment()->execute(&st, tr, 0,
                                 "update RATES set SELLING_PRICE_EURO = PURCHASING_PRICE_EURO * 1.2,"
                                 " MARGIN_EURO = PURCHASING_PRICE_EURO * 0.2",
                                 3, nullptr, nullptr, nullptr, nullptr);
        tr->commit(&st);
        tr = fb.startTransaction();
        state.ResumeTiming();
        for (int i = 0; i < list.Count(); ++i) {
            const TRateItem& item = *list.Items(i);
            update.putText(0, item.Name);
            update.putDouble(1, item.Price);
            update.putDouble(2, item.Price);
            update.putDouble(3, item.Price * kExchangeRate);
            update.putDouble(4, item.Price * kExchangeRate);
            update.putInt(5, i + 1);
            update.execute(tr);
        }
        tr->commit(&st);
        tr = fb.startTransaction();
    }
    tr->rollback(&st);
    state.SetItemsProcessed(state.iterations() * list.Count());
}


} // namespace

BENCHMARK(InsertFloor)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateFloor)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FetchIntoFullGroup)->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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
