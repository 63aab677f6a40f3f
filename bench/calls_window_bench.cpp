// The calls window over 200,000 calls in 20,000 sessions: opening it on the range
// (three queries, the first screen painted, every footer sum), beside the bare fetch of
// the calls into plain structs in the same run (the floor); and the export of 65,535
// rows of its "Ungrouped" tab to .xls and to .xlsx.

#include "FloorFetch.h"
#include "history/Calls.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MasterDetailView.h"
#include "platform/xls/BiffWorkbook.h"
#include "platform/xls/XlsxWorkbook.h"
#include "shop/shop.h"
#include "support/ShopFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Measures the calls window against a database that is filled once, with a bare fetch of the same
// rows as the yardstick. shop() writes sessions and calls, commits, and then opens the shop whose
// context the window benchmarks use. The fill, the row checks and the per-row figures share the
// constants below, so they change together. main has to create the QApplication first, then the
// fixture, and must delete the fixture before the database provider is shut down.
constexpr int kCalls = 200000;
constexpr int kCallsPerSession = 10;
// An .xls sheet holds at most 65,536 rows, so this count stays just under that limit.
constexpr int kFirstDayCalls = 65535;   // the export's range
const QDate kDay(2024, 5, 1);

// The first 65,535 calls are a second apart, the last at 18:12:14, so all of them fall on kDay.
// The others are half a second apart on the next day: call 199,999 is 134,464 steps in, at
// 18:40:32. A range of kDay alone therefore selects exactly kFirstDayCalls calls.
QDateTime connectTime(int call)
{
    return call < kFirstDayCalls ? QDateTime(kDay, QTime(0, 0)).addSecs(call)
                                 : QDateTime(kDay.addDays(1), QTime(0, 0)).addMSecs(qint64(call - kFirstDayCalls) * 500);
}

// The shop with its history, opened once for the process.
ShopFixture& shop()
{
    // Kept by pointer so that main can end the fixture's life itself instead of leaving it to
    // static destruction.
    static ShopFixture* fixture = [] {
        auto* f = new ShopFixture;
        f->addOperator("root", "pw", true);
        db::Database db;
        db.setDatabaseName(f->database().path());
        db.setUserName(TempDatabase::user());
        db.setPassword(TempDatabase::password());
        db.open();
        db::Query session(db, db.defaultUpdateTransaction());
        session.setSql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (:ID, 1, :BOOTH, 0, :START, :START, 10, :NUM, 10.5, 21)");
        db::Query call(db, db.defaultUpdateTransaction());
        call.setSql("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S, BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                    " values (:ID, :SESSION, :NUM, :T, :S, :R, :S, :R, :NAME, :P, :P, :P, :P, :P, :P, :P, :P)");
        for (int i = 0; i < kCalls; ++i) {
            // The session row is written just before the first of its ten calls: calls 0 to 9 get
            // session 1, calls 10 to 19 session 2.
            if (i % kCallsPerSession == 0) {
                session.setParam("ID", i / kCallsPerSession + 1);
                // i is a multiple of ten here, so only the odd booths occur: 1, 11, 5, 15, 9, 3,
                // 13, 7, then 1 again.
                session.setParam("BOOTH", i % 16 + 1);
                session.setParam("START", connectTime(i));
                session.setParam("NUM", QStringLiteral("booth%1").arg(i % 16 + 1, 2, 10, QChar('0')));
                session.exec();
            }
            call.setParam("ID", i + 1);
            call.setParam("SESSION", i / kCallsPerSession + 1);
            call.setParam("NUM", QStringLiteral("0030%1").arg(i, 10, 10, QChar('0')));
            call.setParam("T", connectTime(i));
            call.setParam("S", i % 3600);
            call.setParam("R", QTime(0, 0).addSecs(i % 3600));
            call.setParam("NAME", QStringLiteral("Destination %1").arg(i % 500));
            // One value fills all eight price columns, so each total is three times it: call 1,000
            // has prices of 1 and totals of 3.
            call.setParam("P", 0.001 * i);
            call.exec();
        }
        // Both queries write in this one transaction, so sessions and calls are committed
        // together, before the shop opens the database.
        db.defaultUpdateTransaction().commit();
        db.close();
        f->open("root");
        return f;
    }();
    return *fixture;
}

// FetchFloor reads these columns by position, so a column added or moved here shifts the numbers
// there. The joins are inner ones: a call whose session or operator is missing would drop out and
// fail the row count.
const char* const kUngroupedSelect =
    "select calls.call_id, calls.session_id, calls.called_num, calls.connect_time, calls.call_length_s,"
    " calls.call_length_r, calls.bill_length_s, calls.bill_length_r, calls.route_name, calls.purchasing_price_euro,"
    " calls.selling_price_euro, calls.connection_fee_euro, calls.purchasing_price_local, calls.selling_price_local,"
    " calls.connection_fee_local, calls.vat_euro, calls.vat_local, sessions.operator_id, sessions.booth_num,"
    " operators.username, (SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) AS TOTAL_EURO,"
    " (SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL) AS TOTAL_LOCAL from calls"
    " join sessions on (calls.session_id = sessions.session_id)"
    " join operators on (sessions.operator_id = operators.operator_id)";

// The columns of the ungrouped select past the call's own.
struct FloorUngroupedCall : FloorCall
{
    int operatorId;
    std::string boothNum, username;
};

// The ungrouped query's rows into plain structs through the bare OO API.
void FetchFloor(benchmark::State& state)
{
    BareFirebird fb(shop().database().path());
    std::size_t kept = 0;
    for (auto _ : state) {
        std::vector<FloorUngroupedCall> rows;
        kept = FetchFloorRows(fb, kUngroupedSelect, rows, [](FloorUngroupedCall& r, const FloorMessage& m) {
            r.ReadCallColumns(m);
            // Columns 9 to 16 are the eight stored amounts and go to slots 0 to 7. Columns 17 to
            // 19 are the operator and booth, so the two totals at 20 and 21 take slots 8 and 9.
            for (unsigned i = 0; i < 8; ++i)
                m.Copy(r.amounts[i], 9 + i);
            m.Copy(r.operatorId, 17);
            r.boothNum = m.Text(18);
            r.username = m.Text(19);
            m.Copy(r.amounts[8], 20);
            m.Copy(r.amounts[9], 21);
        });
        // SkipWithError only marks the run as failed; the break is what leaves the loop.
        if (rows.size() != kCalls) {
            state.SkipWithError("wrong row count");
            break;
        }
        // Destroying the rows is kept out of the measured time.
        state.PauseTiming();
        rows = {};
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = double(kept) / kCalls;
    state.SetItemsProcessed(state.iterations() * kCalls);
}

// From the command to a painted window with every footer: the window opens on today's
// empty range, then the user picks the two days and presses Refresh.
void OpenCallsWindow(benchmark::State& state)
{
    TShop& context = *shop().context();
    std::size_t kept = 0;
    for (auto _ : state) {
        // Taken before the window exists, so the figure per call includes the window itself as
        // well as its rows.
        const std::size_t before = HeapInUse();
        auto* window = new TfCalls(context);
        window->resize(996, 506);
        window->show();
        window->Days.edStartDate->setDate(kDay);
        window->Days.edStopDate->setDate(kDay.addDays(1));
        window->btnRefreshClick();
        // show() and the refresh leave paint events pending; this delivers them, so that painting
        // is part of the time.
        QApplication::processEvents();
        for (int column = 0; column < window->grdbtvSessions->columnCount(); ++column)
            benchmark::DoNotOptimize(window->grdbtvSessions->footerText(column));
        kept = HeapInUse() - before;
        if (window->dsetCalls.rowCount() != kCalls) {
            state.SkipWithError("wrong row count");
            break;
        }
        // The window is on the heap so that its destruction can happen here, with the clock
        // stopped.
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bytes_per_call"] = double(kept) / kCalls;
    state.SetItemsProcessed(state.iterations() * kCalls);
}

// The "Ungrouped" tab looked at for the first time after that Refresh: its list is read,
// painted and summed.
void ShowUngroupedTab(benchmark::State& state)
{
    TShop& context = *shop().context();
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new TfCalls(context);
        window->resize(996, 506);
        window->show();
        window->Days.edStartDate->setDate(kDay);
        window->Days.edStopDate->setDate(kDay.addDays(1));
        window->btnRefreshClick();
        QApplication::processEvents();
        // Read after the refresh and its painting, so only the heap added by switching to the tab
        // is counted.
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        window->grSessions->setActiveLevel(1);
        QApplication::processEvents();
        for (int column = 0; column < window->grdbtvSessionsCalls->columnCount(); ++column)
            benchmark::DoNotOptimize(window->grdbtvSessionsCalls->footerText(column));
        kept = HeapInUse() - before;
        state.PauseTiming();
        // The data set belongs to the window, so its count is taken before the delete and judged
        // afterwards.
        const bool complete = window->dsetSessionsCalls.rowCount() == kCalls;
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("wrong row count");
            break;
        }
    }
    state.counters["bytes_per_call"] = double(kept) / kCalls;
    state.SetItemsProcessed(state.iterations() * kCalls);
}

// One window serves all passes, and its set-up before the loop is not timed. Events left by a
// collapse are handled by the next pass's processEvents.
void ExpandAndCollapseASession(benchmark::State& state)
{
    TShop& context = *shop().context();
    TfCalls window(context);
    window.resize(996, 506);
    window.show();
    window.Days.edStartDate->setDate(kDay);
    window.Days.edStopDate->setDate(kDay.addDays(1));
    window.btnRefreshClick();
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        window.grdbtvSessions->setExpanded(row, true);
        QApplication::processEvents();
        window.grdbtvSessions->setExpanded(row, false);
        // 997 has no common factor with the 20,000 sessions, so every row comes up once before any
        // repeats: 0, 997 and so on to 19,940, then 937.
        row = (row + 997) % (kCalls / kCallsPerSession);
    }
}

template <class Book>
void ExportUngrouped(benchmark::State& state, const char* extension)
{
    TShop& context = *shop().context();
    TfCalls window(context);
    window.show();
    window.Days.edStartDate->setDate(kDay);
    // Start and stop are the same day, which leaves out the calls of the second day.
    window.Days.edStopDate->setDate(kDay);
    window.btnRefreshClick();
    window.grSessions->setActiveLevel(1);
    // Checked once before the loop, since the passes only write out the rows already loaded.
    if (window.dsetSessionsCalls.rowCount() != kFirstDayCalls) {
        state.SkipWithError("wrong row count");
        return;
    }
    QTemporaryDir dir;
    for (auto _ : state) {
        // Each pass builds a new workbook for the same path; the temporary directory is removed
        // with dir at the end.
        Book book(dir.filePath(QStringLiteral("calls") + extension));
        window.grdbtvSessionsCalls->exportTo(book);
        book.save();
    }
    state.SetItemsProcessed(state.iterations() * kFirstDayCalls);
}

void ExportXls(benchmark::State& state)
{
    ExportUngrouped<xls::BiffWorkbook>(state, ".xls");
}

void ExportXlsx(benchmark::State& state)
{
    ExportUngrouped<xls::XlsxWorkbook>(state, ".xlsx");
}

} // namespace

BENCHMARK(FetchFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCallsWindow)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShowUngroupedTab)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
// No fixed iteration count here: a pass is short, so the library picks how many to run.
BENCHMARK(ExpandAndCollapseASession)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExportXls)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExportXlsx)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this has to come first.
    // A platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::pinLocalTimeZone();   // as the program's application object does
    // Fills the database now, so that no benchmark's time includes it.
    shop();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // After this the reference returned by shop() is dangling, so nothing may call it again.
    delete &shop();
    db::Database::shutdownProvider();
    return 0;
}
