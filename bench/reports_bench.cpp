// One year of a busy shop, 1,000,000 calls in 250,000 sessions: each summary of the
// reports window for the whole year and for one day, beside a bare count of the same
// calls (the floor any summary of them stands on), in the same run.

#include "BusyShopSessions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "reports/SummaryQueries.h"
#include "reports/SummaryRange.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

// The year goes in as a bulk load: the summaries' triggers rest meanwhile and the
// summaries are rebuilt from the calls at the end, as the upgrade makes them.
QString YearOfCalls()
{
    // The trigger changes are committed ahead of the inserts so that the load runs with them in
    // force. The rebuild has to follow the sessions, as it makes the summaries from the calls.
    // Operator 2, ann, is the one BindPeriod asks for.
    return QStringLiteral("alter trigger SESSIONS_BD_REPORTS inactive;\n"
                          "alter trigger SESSIONS_AIUD_REPORTS inactive;\n"
                          "alter trigger CALLS_AIUD_REPORTS inactive;\n"
                          "commit;\n"
                          "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (1, 'root', 'x', 1);\n"
                          "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (2, 'ann', 'x', 0);\n"
                          "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (3, 'bob', 'x', 0);\n"
                          "commit;\n")
        + BusyShopSessions(1, 250000, "2025-01-01")
        + QStringLiteral("execute procedure REBUILD_REPORT_SUMMARIES;\n"
                         "alter trigger SESSIONS_BD_REPORTS active;\n"
                         "alter trigger SESSIONS_AIUD_REPORTS active;\n"
                         "alter trigger CALLS_AIUD_REPORTS active;\n"
                         "commit;\n");
}

// Loads the year once per process, on the first call. The benchmarks make that call ahead of their
// timed loops, so the load is in no measurement. Statics are destroyed in reverse order, so the
// database goes before the temporary files it stands on.
db::Database& Shop()
{
    static TempDatabase files;
    static std::unique_ptr<db::Database> database = [] {
        // Loading is not what is measured: no forced writes while the year goes in.
        QProcess gfix;
        // The write mode is kept in the database file itself, so gfix has to finish before isql
        // starts the load.
        gfix.start("gfix", {"-write", "async", "-user", TempDatabase::user(), "-password", TempDatabase::password(),
                            files.path()});
        // The exit code means something only after the process has ended, so the wait of up to 60
        // s is tested first.
        if (!gfix.waitForFinished(60000) || gfix.exitCode() != 0)
            throw std::runtime_error("gfix failed: " + gfix.readAllStandardError().toStdString());
        files.isql(YearOfCalls());
        return files.openDatabase();
    }();
    return *database;
}

struct Range
{
    const char* name;
    QDateTime start;
    QDateTime stop;
};

// Both periods lie in the year that starts the load, and end at the last second of their last day.
// The registered lambdas keep references to these elements, so the array has to outlive the
// benchmark run.
const Range Ranges[] = {
    {"year", QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))},
    {"day", QDateTime(QDate(2025, 6, 11), QTime(0, 0)), QDateTime(QDate(2025, 6, 11), QTime(23, 59, 59))},
};

// AOperatorID is set only for a scope limited to own sessions.
void BindPeriod(db::DataSet& ARows, const Range& ARange, const TSummaryScope& AScope)
{
    TSummaryRange::Of(ARange.start, ARange.stop).Bind(ARows);
    if (AScope.OwnSessionsOnly)
        ARows.setParam("AOperatorID", 2);
}

// Opening the summary as the window does: the grouped rows read into its data set.
void BM_Summary(benchmark::State& state, TSummaryKind AKind, const Range& ARange, const TSummaryScope& AScope)
{
    db::DataSet rows(Shop());
    rows.setSelectSql(SummarySql(AKind, AScope));
    BindPeriod(rows, ARange, AScope);
    // Closing before each open makes every pass read the rows again. The last pass leaves them
    // open for the counter below.
    for (auto _ : state) {
        rows.close();
        rows.open();
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.counters["rows"] = rows.rowCount();
}

void BM_CountCalls(benchmark::State& state, const Range& ARange)
{
    db::DataSet rows(Shop());
    rows.setSelectSql(PeriodCallsCountSql());
    BindPeriod(rows, ARange, {});
    for (auto _ : state) {
        rows.close();
        rows.open();
        benchmark::DoNotOptimize(rows.value(0, "CALLS_COUNT"));
    }
    state.counters["calls"] = rows.value(0, "CALLS_COUNT").toDouble();
}

const char* Name(TSummaryKind AKind)
{
    // Without a default case, a compiler that warns about unhandled enumerators will point at a
    // kind added later. The empty string after the switch would give a benchmark name such as
    // "/day".
    switch (AKind) {
    case TSummaryKind::Shifts:
        return "Shifts";
    case TSummaryKind::Days:
        return "Days";
    case TSummaryKind::Booths:
        return "Booths";
    case TSummaryKind::Destinations:
        return "Destinations";
    case TSummaryKind::Hours:
        return "Hours";
    case TSummaryKind::Cash:
        return "Cash";
    }
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const TSummaryScope administrator{false, true};
    const TSummaryScope operatorOwn{true, false};
    for (const Range& range : Ranges) {
        const bool year = QLatin1String(range.name) == QLatin1String("year");
        // The year is held to three passes; for the day the library chooses the count itself.
        auto tune = [year](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond);
            if (year)
                b->Iterations(3);
        };
        tune(benchmark::RegisterBenchmark((std::string("CountCalls/") + range.name).c_str(),
                                          [&range](benchmark::State& s) { BM_CountCalls(s, range); }));
        // Names join kind and period, as in "Days/year". The kind is captured by value because the
        // loop variable is gone by the time the benchmark runs.
        for (TSummaryKind kind : AllSummaries)
            tune(benchmark::RegisterBenchmark((std::string(Name(kind)) + "/" + range.name).c_str(),
                                              [kind, &range, administrator](benchmark::State& s) {
                                                  BM_Summary(s, kind, range, administrator);
                                              }));
        tune(benchmark::RegisterBenchmark((std::string("ShiftsOfOneOperator/") + range.name).c_str(),
                                          [&range, operatorOwn](benchmark::State& s) {
                                              BM_Summary(s, TSummaryKind::Shifts, range, operatorOwn);
                                          }));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
