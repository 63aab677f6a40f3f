// A grid over 200,000 call rows, as the history window shows them: opening the
// data set with the view attached beside opening it alone (the floor), the footer
// sums of seven columns after a currency switch, and moving the cursor.

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GridView.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// Each benchmark builds its own Fixture, whose data set reads rows that the select generates, so
// no table has to be filled. With a shown grid, changes to the data set reach the screen when
// processEvents() runs, which is why that call sits inside the timed part. The footer benchmark
// never shows its view and asks for the footer texts directly. The count must match kSelect: 400
// values of a times 500 of b give CALL_ID 0 to 199,999.
constexpr int kRows = 200000;

// 200,000 generated rows (two short recursions crossed), no table needed.
const char* const kSelect =
    "with recursive n (i) as (select 0 from RDB$DATABASE union all select i + 1 from n where i < 499)"
    " select a.i * 500 + b.i as CALL_ID,"
    " 'Destination ' || (a.i * 500 + b.i) as ROUTE_NAME,"
    " dateadd(mod(a.i * 500 + b.i, 3600) second to time '00:00:00') as CALL_LENGTH_R,"
    " dateadd(mod(a.i * 500 + b.i, 3000) second to time '00:00:00') as BILL_LENGTH_R,"
    " (a.i * 500 + b.i) * 0.001e0 as PRICE_EURO, (a.i * 500 + b.i) * 0.002e0 as PRICE_LOCAL,"
    " (a.i * 500 + b.i) * 0.0001e0 as VAT_EURO, (a.i * 500 + b.i) * 0.0002e0 as VAT_LOCAL"
    " from n a cross join n b where a.i < 400";

// Connects and sets the select but leaves calls closed, so that a benchmark decides whether the
// opening is timed and whether a grid is attached by then.
struct Fixture
{
    Fixture()
    {
        db.setDatabaseName(temp.path());
        db.setUserName(TempDatabase::user());
        db.setPassword(TempDatabase::password());
        db.open();
        calls.setSelectSql(kSelect);
    }

    // The history grid's columns over the calls, footer on, shown at the window's size.
    void showGrid()
    {
        addColumns();
        view.setFooterVisible(true);
        view.setDataSource(&source);
        view.resize(996, 506);
        view.show();
    }

    // The order fixes the column numbers that FooterAfterCurrencySwitch uses: 0 counts the rows, 1
    // and 2 sum times, 3 to 6 sum prices and 7 sums the VAT. The four price columns share
    // PRICE_EURO, so they cost the same work on the same values.
    void addColumns()
    {
        using ui::Display;
        using Kind = ui::FooterSummary::Kind;
        view.addColumn({"colRouteName", "Destination", "ROUTE_NAME", 127, Display::Text, {Kind::Count, "Total: #####"}});
        view.addColumn({"colLength", "Length", "CALL_LENGTH_R", 73, Display::TimeOfDay, {Kind::Sum, {}}});
        view.addColumn({"colBillLength", "Bill length", "BILL_LENGTH_R", 66, Display::TimeOfDay, {Kind::Sum, {}}});
        for (const char* name : {"colPurchasing", "colSelling", "colFee", "colTotal"})
            view.addColumn({name, name, "PRICE_EURO", 0, Display::Money, {Kind::Sum, {}}});
        view.addColumn({"colVAT", "VAT", "VAT_EURO", 0, Display::Money, {Kind::Sum, {}}});
    }

    // The order matters: calls is built on db, and source points to calls. Destruction runs
    // backwards, so the view goes first and the database file's owner last.
    TempDatabase temp;
    db::Database db;
    db::DataSet calls{db};
    ui::DataSource source{&calls};
    ui::GridView view;
};

void OpenAlone(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        f.calls.open();
        if (f.calls.rowCount() != kRows)
            state.SkipWithError("wrong row count");
        // Closing is needed so that the next open() reads again, but it is not part of what is
        // measured.
        state.PauseTiming();
        f.calls.close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void OpenWithShownGrid(benchmark::State& state)
{
    Fixture f;
    f.showGrid();
    for (auto _ : state) {
        f.calls.open();
        QApplication::processEvents();   // lays out and paints the first screen and the footer
        // Asks the view's model rather than the data set, so a grid that missed rows is caught
        // too.
        if (f.view.tableView()->model()->rowCount() != kRows)
            state.SkipWithError("wrong row count");
        state.PauseTiming();
        f.calls.close();
        // Handles the events left by closing while the clock is stopped; otherwise they would be
        // charged to the next opening.
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void FooterAfterCurrencySwitch(benchmark::State& state)
{
    Fixture f;
    ui::GridView& view = f.view;
    f.addColumns();
    view.setDataSource(&f.source);
    f.calls.open();
    // The columns start on the euro fields and the flag is flipped before use, so the first
    // iteration already switches to local and no iteration sets the fields a column has.
    bool local = false;
    for (auto _ : state) {
        local = !local;
        for (int column = 3; column <= 6; ++column)
            view.setColumnField(column, local ? "price_local" : "price_euro");
        view.setColumnField(7, local ? "vat_local" : "vat_euro");
        // Reading the texts inside the loop makes sure that the sums are paid for here, even if
        // the view puts them off until asked. Column 0 adds its row count to the seven sums.
        for (int column = 0; column < view.columnCount(); ++column)
            benchmark::DoNotOptimize(view.footerText(column));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void MoveCursorThroughShownGrid(benchmark::State& state)
{
    Fixture f;
    f.showGrid();
    f.calls.open();
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        // The long step lands far from the rows on screen: 0, 7919, 15838 and so on, with 197,975
        // followed by 5894. As 7919 shares no factor with 200,000, each row is visited once before
        // one repeats.
        row = (row + 7919) % kRows;
        f.calls.setRecNo(row);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(OpenAlone)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWithShownGrid)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FooterAfterCurrencySwitch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
// A single move is short, so the library picks the number of iterations here instead of a fixed
// few.
BENCHMARK(MoveCursorThroughShownGrid)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin from this variable. A value
    // set by the caller is kept; unset or empty becomes offscreen, so no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::Database::shutdownProvider();
    return 0;
}
