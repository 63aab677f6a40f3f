// A busy shop's ten years: 10,000,000 calls in 2,500,000 sessions (2016 to 2025, one
// session every 126 seconds, four calls each, twelve booths, three operators). Measured
// beside same-run floors: the calls window opened on one month (floor: the bare fetch of
// that month's ungrouped rows), each summary of the reports window for one year (floor:
// the bare count of that year's calls), the first opening of the booths window (floor:
// the same polls of the service without the window), and a backup with its progress
// window (floor: gbak writing the same backup on its own).
// The database takes minutes to make: it is kept under the build tree
// (bench-data/busy-shop-<schema digest>.fdb) and made again only when the schema changes.
#include "BusyShopSessions.h"
#include "app/backupDatabase.h"
#include "booths/booths.h"
#include "booths/boothsContainer.h"
#include "history/Calls.h"
#include "platform/db/Backup.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MasterDetailView.h"
#include "platform/ui/ProgressWindow.h"
#include "reports/SummaryQueries.h"
#include "reports/SummaryRange.h"
#include "service/XMLRPC.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kBooths = 12;

QString CachedFile()
{
    QFile schema(TempDatabase::sourceDir() + QStringLiteral("/app/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("app/schema.sql not found");
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(schema.readAll(), QCryptographicHash::Md5).toHex().left(12));
    QDir().mkpath(QStringLiteral(BENCH_DATA_DIR));
    return QStringLiteral(BENCH_DATA_DIR "/busy-shop-%1.fdb").arg(digest);
}

void Make(const QString& ATarget)
{
    TempDatabase files;
    QProcess gfix;
    gfix.start("gfix", {"-write", "async", "-user", TempDatabase::user(), "-password", TempDatabase::password(), files.path()});
    if (!gfix.waitForFinished(60000) || gfix.exitCode() != 0)
        throw std::runtime_error("gfix failed: " + gfix.readAllStandardError().toStdString());
    QElapsedTimer took;
    took.start();
    files.isql(QStringLiteral(
        "alter trigger SESSIONS_BD_REPORTS inactive;\n"
        "alter trigger SESSIONS_AIUD_REPORTS inactive;\n"
        "alter trigger CALLS_AIUD_REPORTS inactive;\n"
        "commit;\n"
        "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (1, 'root', '8fe4c11451281c094a6578e6ddbf5eed', 1);\n"
        "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (2, 'ann', 'x', 0);\n"
        "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (3, 'bob', 'x', 0);\n"
        "commit;\n"));
    constexpr int sessionsPerYear = 250000;
    for (int year = 0; year < 10; ++year) {
        files.isql(BusyShopSessions(1 + year * sessionsPerYear, sessionsPerYear, "2016-01-01"));
        fprintf(stderr, "busy shop: year %d of 10 stored after %.0f s\n", year + 1, took.elapsed() / 1e3);
    }
    files.isql(QStringLiteral("execute procedure REBUILD_REPORT_SUMMARIES;\n"
                              "alter trigger SESSIONS_BD_REPORTS active;\n"
                              "alter trigger SESSIONS_AIUD_REPORTS active;\n"
                              "alter trigger CALLS_AIUD_REPORTS active;\n"
                              "commit;\n"));
    fprintf(stderr, "busy shop: made in %.0f s\n", took.elapsed() / 1e3);
    gfix.start("gfix", {"-write", "sync", "-user", TempDatabase::user(), "-password", TempDatabase::password(), files.path()});
    gfix.waitForFinished(60000);
    if (!QFile::rename(files.path(), ATarget + QStringLiteral(".part")) && !QFile::copy(files.path(), ATarget + QStringLiteral(".part")))
        throw std::runtime_error("the busy shop could not be kept");
    QFile::rename(ATarget + QStringLiteral(".part"), ATarget);
}

QString BusyShopFile()
{
    static const QString file = [] {
        const QString cached = CachedFile();
        if (!QFile::exists(cached))
            Make(cached);
        return cached;
    }();
    return file;
}

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The shop over the busy shop's database, signed in to a simulator of its twelve booths,
// opened once for the process.
struct Shop
{
    ServiceSim sim{{QStringLiteral("--booths"), QString::number(kBooths)}};
    ShopFixture fixture;
    TShop* context = nullptr;

    Shop()
    {
        QFile::remove(fixture.database().path());
        if (!QFile::link(BusyShopFile(), fixture.database().path()))
            throw std::runtime_error("the busy shop could not be linked into the fixture");
        fixture.connectService(sim);
        context = &fixture.open(QStringLiteral("root"), true);
        context->OptionsContainer->ConfirmBoothActions = false;
    }
};

Shop& shop()
{
    static Shop* instance = new Shop;   // left to the process's end, as the engine wants
    return *instance;
}

const QDate kMonth(2025, 6, 1);

const char* const kUngroupedMonth =
    "select calls.call_id, calls.session_id, calls.called_num, calls.connect_time, calls.call_length_s,"
    " calls.call_length_r, calls.bill_length_s, calls.bill_length_r, calls.route_name, calls.purchasing_price_euro,"
    " calls.selling_price_euro, calls.connection_fee_euro, calls.purchasing_price_local, calls.selling_price_local,"
    " calls.connection_fee_local, calls.vat_euro, calls.vat_local, sessions.operator_id, sessions.booth_num,"
    " operators.username, (SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) AS TOTAL_EURO,"
    " (SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL) AS TOTAL_LOCAL from calls"
    " join sessions on (calls.session_id = sessions.session_id)"
    " join operators on (sessions.operator_id = operators.operator_id)"
    " where calls.connect_time >= '2025-06-01 00:00:00' and calls.connect_time < '2025-07-01 00:00:00'";

// The floor of the calls window: the month's ungrouped rows read through the layer's
// query, every field taken, nothing shown.
void MonthFetchFloor(benchmark::State& state)
{
    db::Database& database = shop().context->dbDialnook;
    int rows = 0;
    for (auto _ : state) {
        db::Transaction read(database, db::Transaction::ReadCommitted);
        db::Query month(database, read);
        month.setSql(QString::fromLatin1(kUngroupedMonth));
        month.exec();
        rows = 0;
        while (month.next()) {
            for (int i = 0; i < month.fieldCount(); ++i)
                benchmark::DoNotOptimize(month.value(i));
            ++rows;
        }
        month.close();
        read.commit();
    }
    state.counters["calls"] = rows;
}

// From the command to a painted window with every footer, on one month of calls.
void CallsWindowMonth(benchmark::State& state)
{
    TShop& context = *shop().context;
    int calls = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double before = ProcessCpuMs();
        auto* window = new TfCalls(context);
        window->resize(996, 506);
        window->show();
        window->Days.edStartDate->setDate(kMonth);
        window->Days.edStopDate->setDate(kMonth.addMonths(1).addDays(-1));
        window->btnRefreshClick();
        QApplication::processEvents();
        for (int column = 0; column < window->grdbtvSessions->columnCount(); ++column)
            benchmark::DoNotOptimize(window->grdbtvSessions->footerText(column));
        cpu += ProcessCpuMs() - before;
        calls = window->dsetCalls.rowCount();
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["calls"] = calls;
    state.counters["cpu_ms"] = cpu / double(state.iterations());
}

const QDateTime kYearStart(QDate(2025, 1, 1), QTime(0, 0));
const QDateTime kYearStop(QDate(2025, 12, 31), QTime(23, 59, 59));

// Each summary of the reports window for a year, opened as the window does: timed for
// 2025, and each of the ten years opened once after it for the slowest of them.
void YearReport(benchmark::State& state, TSummaryKind AKind)
{
    db::DataSet rows(shop().context->dbDialnook);
    rows.setSelectSql(SummarySql(AKind, {false, true}));
    TSummaryRange::Of(kYearStart, kYearStop).Bind(rows);
    for (auto _ : state) {
        rows.close();
        rows.open();
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.counters["rows"] = rows.rowCount();
    double slowest = 0;
    for (int year = 2016; year <= 2025; ++year) {
        TSummaryRange::Of(QDateTime(QDate(year, 1, 1), QTime(0, 0)), QDateTime(QDate(year, 12, 31), QTime(23, 59, 59)))
            .Bind(rows);
        QElapsedTimer timer;
        timer.start();
        rows.close();
        rows.open();
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
    }
    state.counters["slowest_year_ms"] = slowest;
}

// The floor of a year's summary: the bare count of the year's calls.
void YearCountFloor(benchmark::State& state)
{
    db::DataSet rows(shop().context->dbDialnook);
    rows.setSelectSql(PeriodCallsCountSql());
    TSummaryRange::Of(kYearStart, kYearStop).Bind(rows);
    for (auto _ : state) {
        rows.close();
        rows.open();
        benchmark::DoNotOptimize(rows.value(0, "CALLS_COUNT"));
    }
    state.counters["calls"] = rows.value(0, "CALLS_COUNT").toDouble();
}

// The first opening of the booths window in a shop with ten years of sessions behind it:
// built, shown (its opening reads the open sessions and asks the service for the booths),
// and its first refresh (credit and states) painted.
void BoothsFirstOpening(benchmark::State& state)
{
    TShop& context = *shop().context;
    double cpu = 0;
    for (auto _ : state) {
        const double before = ProcessCpuMs();
        auto window = std::make_unique<TfBooths>(context);
        window->show();
        QApplication::processEvents();
        cpu += ProcessCpuMs() - before;
        if (window->Board->Count() != kBooths)
            state.SkipWithError("the window shows no booths");
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
}

// Its floor: the same requests to the service, without the window and the database.
void BoothsRequestsFloor(benchmark::State& state)
{
    TXMLRPC client(nullptr, shop().sim.url());
    client.Authorize(shop().sim.login, shop().sim.password);
    for (auto _ : state) {
        TBoothsItemsList booths;
        client.GetBooths(booths);
        QString ids;
        for (int i = 0; i < booths.Count(); ++i)
            ids += (i ? QStringLiteral("&id[]=") : QStringLiteral("id[]=")) + QString::number(booths.Items(i)->ID);
        client.BoothsInit(ids, false);
        double credit = 0, limit = 0;
        client.Credit(credit, limit);
        TBoothsStatesList states;
        client.BoothsStates(states);
    }
}

QString BackupFolder()
{
    static QTemporaryDir folder(QStringLiteral(BENCH_DATA_DIR "/backup-XXXXXX"));
    return folder.path();
}

// The floor of the backup: gbak on its own, its own process and embedded engine, run
// before the shop opens the database (the embedded engine keeps the file to one process).
void BackupGbakFloor(benchmark::State& state)
{
    const QString file = BackupFolder() + QStringLiteral("/gbak.fbk");
    for (auto _ : state) {
        QFile::remove(file);
        QProcess gbak;
        gbak.start(QStringLiteral("gbak"), {QStringLiteral("-b"), QStringLiteral("-user"), TempDatabase::user(),
                                            QStringLiteral("-password"), TempDatabase::password(), BusyShopFile(), file});
        if (!gbak.waitForFinished(-1) || gbak.exitCode() != 0)
            state.SkipWithError(gbak.readAllStandardError().constData());
    }
    state.counters["backup_mb"] = double(QFileInfo(file).size()) / 1e6;
    QFile::remove(file);
}

// The program's backup: the services API on the program's own connection, every line of
// gbak's progress told to the progress window while the work runs on its worker.
void BackupWithProgress(benchmark::State& state)
{
    const db::Database& database = shop().context->dbDialnook;
    const QString file = BackupFolder() + QStringLiteral("/dialnook.fbk");
    int lines = 0;
    for (auto _ : state) {
        QFile::remove(file);
        const QString doing = QStringLiteral("Backing up the database…");
        ui::ProgressWindow progress(doing, ui::ProgressWindow::WithoutCancel, nullptr);
        const db::Backup backup(database);
        lines = 0;
        progress.run([&] {
            backup.run(file, [&](const QString& line) {
                ++lines;
                progress.tell(doing + QLatin1Char('\n') + line);
            });
        });
    }
    state.counters["progress_lines"] = lines;
    state.counters["backup_mb"] = double(QFileInfo(file).size()) / 1e6;
    QFile::remove(file);
}

} // namespace

BENCHMARK(BackupGbakFloor)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BackupWithProgress)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MonthFetchFloor)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CallsWindowMonth)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(YearCountFloor)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearReport, Shifts, TSummaryKind::Shifts)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearReport, Days, TSummaryKind::Days)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearReport, Booths, TSummaryKind::Booths)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearReport, Destinations, TSummaryKind::Destinations)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearReport, Hours, TSummaryKind::Hours)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearReport, Cash, TSummaryKind::Cash)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BoothsRequestsFloor)->Iterations(5)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BoothsFirstOpening)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BusyShopFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
