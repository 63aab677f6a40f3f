// Cold start of the program to its idle main window, with a database holding 50,000
// rates and 100,000 calls and no operator (so no login dialog), beside two floors: a bare
// window program that attaches the same database and runs one select, and a fair floor
// that also builds the menu bar, tool bar (pictures and texts) and status bar the program
// shows, paints a text and reads one row. Both floors are bare programs (Qt's widgets and
// the Firebird client, none of our libraries): see StartupFloor.h.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

class Shop
{
public:
    Shop()
    {
        fill();
        folder = QFileInfo(temp.path()).absolutePath();
        // A name of its own: the program refuses to start beside another of the same name,
        // which tests and other benchmarks on this machine may be running. Its files are
        // named after it.
        executable = folder + "/dialnook-bench-" + QString::number(QCoreApplication::applicationPid());
        QFile::copy(QStringLiteral(DIALNOOK_PROGRAM), executable);
        QFile::rename(temp.path(), executable + ".fdb");
        QFile settings(executable + ".ini");
        settings.open(QIODevice::WriteOnly);
        settings.write("[config]\nrpcurl=http://127.0.0.1:9/\n");
    }

    QString program() const { return executable; }
    QString database() const { return executable + ".fdb"; }

private:
    // Rows go in parents first: the rates group before its rates, the sessions before the calls
    // that name them. Each insert is prepared once and run again with new parameters, and
    // everything is committed together at the end.
    void fill()
    {
        auto database = temp.openDatabase();
        db::Transaction& update = database->defaultUpdateTransaction();
        db::Query query(*database, update);
        query.setSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Shop', 20)");
        query.exec();
        query.setSql("insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, "
                     "SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, "
                     "CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (1, :route, 'Route', 0.1, 0.1, 0.2, 0.2, 0.1, 0.1, 0, 0, 100)");
        query.prepare();
        for (int i = 0; i < 50000; ++i) {
            // Adding 100000 keeps the routes distinct and equally long: i = 0 gives 00100000 and i
            // = 49999 gives 00149999.
            query.setParam("route", QStringLiteral("00%1").arg(100000 + i));
            query.exec();
        }
        query.setSql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE) "
                     "values (:id, 1, 1, 0, current_timestamp, current_timestamp)");
        query.prepare();
        for (int i = 1; i <= 10000; ++i) {
            query.setParam("id", i);
            query.exec();
        }
        query.setSql("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, "
                     "PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, "
                     "CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) "
                     "values (:id, :session, '447700900123', current_timestamp, 60, 60, 0.1, 0.1, 0.2, 0.2, 0, 0, 0.04, 0.04)");
        query.prepare();
        for (int i = 1; i <= 100000; ++i) {
            query.setParam("id", i);
            // Spreads the calls evenly, ten to a session, and stays within ids 1 to 10000: i =
            // 9999 gives session 10000 and i = 10000 gives session 1.
            query.setParam("session", 1 + i % 10000);
            query.exec();
        }
        update.commit();
    }

    TempDatabase temp;
    QString folder;
    QString executable;
};

Shop& shop()
{
    static Shop instance;
    return instance;
}

// The system counts only children that have ended and been waited for, and adds them up over the
// life of this process. A single reading therefore means little; run takes the difference of two.
double childrenCpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The CPU column is the benchmark's own; the started program's time is the counter
// child_cpu_ms, which is what other work on a busy machine does not inflate.
void run(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DIALNOOK_BOX_LOG", QDir::temp().filePath("dialnook-startup-bench.log"));
    // Nothing here closes the started program, so it has to end by itself; otherwise the wait
    // below runs into its 60 seconds.
    environment.insert("DIALNOOK_EXIT_WHEN_IDLE", "1");
    // Read before the loop so that children that ended earlier, such as those of the previous
    // benchmark, are left out of the counter.
    const double cpuBefore = childrenCpuMilliseconds();
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
    }
    // The difference covers all passes, and the flag divides it by their number: 5000 ms over 10
    // starts is shown as 500.
    state.counters["child_cpu_ms"] = benchmark::Counter(childrenCpuMilliseconds() - cpuBefore, benchmark::Counter::kAvgIterations);
}

void BM_BareWindowWithDatabase(benchmark::State& state)
{
    // The floor program takes the database path as its first argument. It opens the same file as
    // the cold start, so both attach to the same data.
    run(state, QStringLiteral(STARTUP_FLOOR), {shop().database()});
}

void BM_FairFloorWindowWithDatabase(benchmark::State& state)
{
    run(state, QStringLiteral(STARTUP_FAIR_FLOOR), {shop().database()});
}

void BM_DialnookColdStart(benchmark::State& state)
{
    run(state, shop().program(), {});
}

BENCHMARK(BM_BareWindowWithDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_FairFloorWindowWithDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DialnookColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Called here only to build the folder and fill the database before any benchmark runs, so
    // that the first one does not include it.
    shop();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
