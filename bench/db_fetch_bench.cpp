// Reading 200,000 calls: into a DataSet, and through the bare OO API into
// plain structs (the floor). Both report the heap they keep per row.

#include "FloorFetch.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Compares loading the calls into a DataSet with copying the same select into plain structs.
// callsDatabase() fills a temporary database on first use, and both benchmarks then read it
// through connections opened before their timed loops. Each reports the heap kept by its last
// pass, divided by the row count.
constexpr int kRows = 200000;

// c.* yields the columns in the table's own order, and FetchFloor relies on that order. The two
// totals follow the 17 table columns, at positions 17 and 18.
const char* const kSelect =
    "select c.*, SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO as TOTAL_EURO,"
    " SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL as TOTAL_LOCAL from CALLS c";

// One database with the calls, made once for the process.
const TempDatabase& callsDatabase()
{
    static const TempDatabase temp = [] {
        TempDatabase t;
        // Every call below refers to session 1, and the commit makes that row visible to the
        // connection opened next.
        t.isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS) values (1, 'op', 'x');"
               "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
               " values (1, 1, 1, 0, current_timestamp); commit;");
        db::Database db;
        db.setDatabaseName(t.path());
        db.setUserName(TempDatabase::user());
        db.setPassword(TempDatabase::password());
        db.open();
        db::Query insert(db, db.defaultUpdateTransaction());
        insert.setSql("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S, BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                    " values (:ID, 1, :NUM, :T, :S, :R, :S, :R, :NAME, :P, :P, :P, :P, :P, :P, :P, :P)");
        // With one call a second, the last falls on 3 May at 16:33:19.
        const QDateTime start(QDate(2024, 5, 1), QTime(9, 0));
        for (int i = 0; i < kRows; ++i) {
            insert.setParam("ID", i + 1);
            insert.setParam("NUM", QStringLiteral("0030%1").arg(i, 16, 10, QChar('0')));
            insert.setParam("T", start.addSecs(i));
            insert.setParam("S", i % 3600);
            insert.setParam("R", QTime(0, 0).addSecs(i % 3600));
            // The text is at most 33 characters, so padding makes every name exactly 40 long, and
            // the number keeps each one distinct.
            insert.setParam("NAME", QStringLiteral("Destination of call number %1").arg(i).leftJustified(40, '.'));
            insert.setParam("P", 0.001 * i);
            insert.exec();
        }
        db.defaultUpdateTransaction().commit();
        return t;
    }();
    return temp;
}

// A new DataSet is opened in each pass. The heap is read after its select is set, so the
// difference is what open() itself adds and still holds.
void FetchIntoDataSet(benchmark::State& state)
{
    db::Database db;
    db.setDatabaseName(callsDatabase().path());
    db.setUserName(TempDatabase::user());
    db.setPassword(TempDatabase::password());
    db.open();
    std::size_t kept = 0;
    for (auto _ : state) {
        db::DataSet calls(db);
        calls.setSelectSql(kSelect);
        const std::size_t before = HeapInUse();
        calls.open();
        kept = HeapInUse() - before;
        if (calls.rowCount() != kRows)
            state.SkipWithError("wrong row count");
        // Dropping the rows is not part of the measured read.
        state.PauseTiming();
        calls.close();
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = double(kept) / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}

void FetchFloor(benchmark::State& state)
{
    BareFirebird fb(callsDatabase().path());
    std::size_t kept = 0;
    for (auto _ : state) {
        std::vector<FloorCall> rows;
        kept = FetchFloorRows(fb, kSelect, rows, [](FloorCall& r, const FloorMessage& m) {
            r.ReadCallColumns(m);
            // The ten amounts lie side by side here, columns 9 to 18, with the totals in slots 8
            // and 9.
            for (unsigned i = 0; i < 10; ++i)
                m.Copy(r.amounts[i], 9 + i);
        });
        if (rows.size() != kRows)
            state.SkipWithError("wrong row count");
        state.PauseTiming();
        rows = {};
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = double(kept) / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

// Three passes each, with rates worked out from elapsed time rather than CPU time.
BENCHMARK(FetchFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FetchIntoDataSet)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Makes the database before any benchmark starts; otherwise the first one to run would do it.
    callsDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the benchmarks, whose connections are local to them and gone by now.
    db::Database::shutdownProvider();
    return 0;
}
