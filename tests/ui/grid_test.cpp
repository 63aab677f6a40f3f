/*
 * Tests the grid's view, model and footer against a real data set, from SQL rows through
 * ui::DataSource to the texts a user sees. The fixture opens three fixed rows under four columns;
 * the tests then rebind, select, edit, sort or search and compare cells, footers and model
 * signals. Numbers are compared as text, so the fixture sets the C locale for the whole process
 * and restores it afterwards. The data set's cursor and the table's selection are two sides of one
 * state, and changes are made from both.
 */
#include "db/OpenDatabase.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "support/QtPrinters.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

using ui::Display;
using ui::FooterSummary;

// Three fixed rows with a euro and a local amount, a flag and a length.
const char* const kRowsSql =
    "select 'Berlin' as ROUTE_NAME, 1.5e0 as PRICE_EURO, 300.25e0 as PRICE_LOCAL, 1 as FLAG,"
    " cast('00:01:30' as time) as CALL_LENGTH from RDB$DATABASE"
    " union all select 'Paris', 2.25e0, 1000.5e0, 0, cast('00:00:45' as time) from RDB$DATABASE"
    " union all select 'Oslo', -1234.5e0, 0.125e0, null, cast('01:00:00' as time) from RDB$DATABASE";

// The members are declared in the order they depend on each other: the view is destroyed first,
// then the source it shows, then the data set.
class GridTest : public OpenDatabase
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the data set opened at the end of this method works
        // on its database.
        OpenDatabase::SetUp();
        // With the C locale the thousands separator is a comma and the decimal separator a point,
        // as the expected texts below have them.
        QLocale::setDefault(QLocale::c());
        rows.setSelectSql(kRowsSql);
        view.setDataSource(&source);
        view.addColumn({"colRouteName", "Route name", "ROUTE_NAME", 120, Display::Text,
                        {FooterSummary::Kind::Count, "Total: #####"}});
        view.addColumn({"colPrice", "Price", "PRICE_EURO", 0, Display::Money, {FooterSummary::Kind::Sum, {}}});
        view.addColumn({"colFlag", "Flag", "FLAG", 0, Display::CheckBox, {}});
        view.addColumn({"colLength", "Length", "CALL_LENGTH", 0, Display::TimeOfDay, {FooterSummary::Kind::Sum, {}}});
        view.setFooterVisible(true);
        // Opened last, so the columns and the footer must pick up rows that arrive after they were
        // set up.
        rows.open();
    }

    // The default locale belongs to the process, so without this the tests that run later in the
    // same program would format with the C locale.
    void TearDown() override { QLocale::setDefault(previousLocale); }

    // Goes through the model as the table does, so the tests compare the formatted text and not
    // the raw field value.
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return view.model()->data(view.model()->index(row, column), role).toString();
    }

    // Filled when the fixture is constructed, which is before SetUp replaces the default locale.
    const QLocale previousLocale;
    db::DataSet rows{db};
    ui::DataSource source{&rows};
    ui::GridView view;
};

TEST_F(GridTest, ShowsEachDisplayKindAndItsFooter)
{
    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant("Route name"));
    EXPECT_EQ(view.tableView()->horizontalHeader()->sectionSize(0), 120);
    EXPECT_TRUE(view.tableView()->horizontalHeader()->font().bold());
    EXPECT_EQ(cell(2, 0), "Oslo");
    EXPECT_EQ(cell(0, 1), "1.5000");
    EXPECT_EQ(cell(2, 1), "-1,234.5000");
    // A check box column has no text; its state comes through the check state role below.
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_EQ(view.model()->data(view.model()->index(0, 2), Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(view.model()->data(view.model()->index(1, 2), Qt::CheckStateRole), QVariant(Qt::Unchecked));
    // Oslo's flag is null, which shows as unchecked and not as a third, partial state.
    EXPECT_EQ(view.model()->data(view.model()->index(2, 2), Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(cell(0, 3), "00:01:30");
    EXPECT_FALSE(view.model()->flags(view.model()->index(0, 0)) & Qt::ItemIsEditable);

    EXPECT_EQ(view.footerText(0), "Total: 3");
    // 1.5 + 2.25 - 1234.5 = -1230.75, shown in the same money format as the cells.
    EXPECT_EQ(view.footerText(1), "-1,230.7500");
    EXPECT_EQ(view.footerText(2), "");
    // 90 + 45 + 3600 seconds make 3735, which is 1 hour, 2 minutes and 15 seconds.
    EXPECT_EQ(view.footerText(3), "1:02:15") << "lengths add up past the hour";
}

TEST_F(GridTest, RebindingAColumnChangesItsCellsAndFooterAtOnce)
{
    // The spy is created before the rebinding, so it counts what setColumnField itself emits.
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    EXPECT_EQ(view.footerText(1), "-1,230.7500");
    // The field name is given in lower case while the query's column is in upper case: fields are
    // found regardless of case.
    view.setColumnField(view.columnIndex("colPrice"), "price_local");
    EXPECT_EQ(cell(1, 1), "1,000.5000");
    // 300.25 + 1000.5 + 0.125 = 1300.875, so the footer is summed again from the new field.
    EXPECT_EQ(view.footerText(1), "1,300.8750");
    // One signal spans the rebound column from top to bottom. The first argument is the top left
    // cell and the second the bottom right, here row 2 of column 1.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().column(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().column(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);

    view.setColumnField(1, "PRICE_EURO");
    EXPECT_EQ(cell(1, 1), "2.2500");
    EXPECT_EQ(view.footerText(1), "-1,230.7500");
}

TEST_F(GridTest, SelectionAndDataSetCursorFollowEachOther)
{
    QTableView* table = view.tableView();
    EXPECT_EQ(table->currentIndex().row(), 0);
    // First direction: moving the data set's cursor moves the table's current row, and the
    // indicator in the vertical header goes with it.
    rows.setRecNo(2);
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(view.model()->headerData(2, Qt::Vertical, Qt::DisplayRole).toString().size(), 1) << "row indicator";
    EXPECT_TRUE(view.model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString().isEmpty());

    // Second direction: a row made current in the table moves the data set's cursor.
    table->selectionModel()->setCurrentIndex(view.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(rows.recNo(), 1);

    QSignalSpy doubleClicked(&view, &ui::GridView::rowDoubleClicked);
    // The table's signal is emitted directly, which tests that the view passes the row number on
    // without needing mouse positions.
    emit table->doubleClicked(view.model()->index(1, 0));
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked[0][0].toInt(), 1);

    rows.close();
    EXPECT_EQ(view.model()->rowCount(), 0);
    // The count picture has optional digits only, so a count of zero leaves nothing after the
    // label.
    EXPECT_EQ(view.footerText(0), "Total: ");
}

// Row changes of an editable data set reach the view as exactly those rows.
TEST_F(GridTest, EditsReachTheViewRowByRow)
{
    db::DataSet operators(db);
    operators.setSelectSql("select OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN from OPERATORS");
    operators.setInsertSql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN)"
                           " values (:OPERATOR_ID, :USERNAME, :USERPASS, :IS_ADMIN)");
    operators.setKeyField("OPERATOR_ID");
    operators.setGeneratorName("GEN_OPERATOR_ID");
    // The view changes to another data set while its columns still name fields of the first; the
    // two columns this test looks at are rebound before the new set is opened.
    source.setDataSet(&operators);
    view.setColumnField(0, "username");
    view.setColumnField(2, "is_admin");
    operators.open();
    EXPECT_EQ(view.footerText(0), "Total: ");

    // The spies start after open(), so the model changes made by opening do not count towards the
    // totals below.
    QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(view.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    for (const char* name : {"anna", "bob"}) {
        operators.append();
        operators.setValue("USERNAME", name);
        operators.setValue("USERPASS", "x");
        operators.setValue("IS_ADMIN", 1);
        operators.post();
    }
    ASSERT_EQ(inserted.count(), 2);
    // The arguments of rowsInserted are parent, first and last, so index 1 is the first new row:
    // bob went in at row 1, below anna.
    EXPECT_EQ(inserted[1][1].toInt(), 1);
    EXPECT_EQ(cell(1, 0), "bob");
    EXPECT_EQ(view.footerText(0), "Total: 2");

    // Drops the signals that filling in the two new rows caused, so that what follows belongs to
    // the edit of row 0.
    changed.clear();
    operators.setRecNo(0);
    // The value is set without posting, and the view must show it already. The number of signals
    // is left open; what matters is that they stay within row 0.
    operators.setValue("USERNAME", "ann");
    ASSERT_FALSE(changed.isEmpty());
    for (const auto& signal : changed) {
        EXPECT_EQ(signal[0].toModelIndex().row(), 0);
        EXPECT_EQ(signal[1].toModelIndex().row(), 0);
    }
    EXPECT_EQ(cell(0, 0), "ann");
    // Cancelling brings the stored name back into the view as well.
    operators.cancel();
    EXPECT_EQ(cell(0, 0), "anna");

    // A row that is not yet posted counts in the footer, so it goes from 2 to 3 and back once the
    // row is cancelled.
    operators.append();
    EXPECT_EQ(view.footerText(0), "Total: 3");
    operators.cancel();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(view.footerText(0), "Total: 2");
    // A model reset makes a table drop its selection and current row, so the edits must get by
    // with row signals.
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(GridTest, ColumnsFitTheirCaptionAndWidestValueButNeverShrinkBelowTheirWidth)
{
    ui::GridView wide;
    wide.setDataSource(&source);
    wide.addColumn({"colRouteName", "Route name", "ROUTE_NAME", 120, Display::Text, {}});
    wide.addColumn({"colPrice", "A purchasing price caption far longer than any price", "PRICE_EURO", 40,
                    Display::Money, {}});
    wide.setColumnsFitted(true);
    QHeaderView* header = wide.tableView()->horizontalHeader();
    // The header draws its captions in bold, which is usually wider, so the caption is measured in
    // bold too.
    QFont bold = header->font();
    bold.setBold(true);
    EXPECT_GE(header->sectionSize(1), QFontMetrics(bold).horizontalAdvance(wide.column(1).caption))
        << "the caption is not cut";
    EXPECT_EQ(header->sectionSize(0), 120) << "the given width is the least";
    EXPECT_EQ(wide.model()->data(wide.model()->index(0, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

// A sum cut at its left would read as another figure: its column widens to hold it.
TEST_F(GridTest, AFooterSumWiderThanItsColumnWidensTheColumn)
{
    // The column is added before the data source is set and the rows are already open, so the
    // width has to be adjusted when the source arrives.
    ui::GridView narrow;
    narrow.addColumn({"colPrice", "Price", "PRICE_EURO", 30, Display::Money, {FooterSummary::Kind::Sum, {}}});
    narrow.setFooterVisible(true);
    narrow.setDataSource(&source);
    ASSERT_EQ(narrow.footerText(0), "-1,230.7500");
    EXPECT_GE(narrow.tableView()->horizontalHeader()->sectionSize(0), QFontMetrics(narrow.font()).horizontalAdvance("-1,230.7500"));
}

TEST_F(GridTest, ACaptionSortsAndASearchNarrowsWhileTheCursorFollows)
{
    view.setSortable(true);
    auto names = [this] {
        QStringList shown;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            shown.append(cell(row, 0));
        return shown;
    };
    // Emitting the header's signal stands for a click on the Price caption.
    view.tableView()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(names(), QStringList({"Oslo", "Berlin", "Paris"})) << "by price, as numbers";
    view.tableView()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(names(), QStringList({"Paris", "Berlin", "Oslo"})) << "again: the other way";

    // "LIN" finds "Berlin": the search ignores case and matches inside the text.
    view.setSearch("LIN", {"ROUTE_NAME"});
    EXPECT_EQ(names(), QStringList{"Berlin"});
    view.tableView()->selectRow(0);
    EXPECT_EQ(rows.value("ROUTE_NAME"), QVariant("Berlin")) << "the data set's cursor is on the row picked";

    rows.close();
    rows.open();
    EXPECT_EQ(names(), QStringList{"Berlin"}) << "a re-read keeps the search";
    // An empty search brings the rows back in the descending order chosen before it, so neither
    // the search nor the re-read has dropped the sorting.
    view.setSearch(QString(), {"ROUTE_NAME"});
    EXPECT_EQ(names(), QStringList({"Paris", "Berlin", "Oslo"}));
}

TEST(Grid, OffersLevelsAsTabsOnlyWhenThereAreSeveral)
{
    ui::Grid grid;
    auto* grouped = new ui::GridView;
    grid.addLevel(grouped, "Grouped");
    auto* tabs = grid.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // The grid is not shown in this test, so isVisible() would be false in both cases; isHidden()
    // tells whether the bar itself was hidden.
    EXPECT_TRUE(tabs->isHidden());
    auto* ungrouped = new ui::GridView;
    grid.addLevel(ungrouped, "Ungrouped");
    EXPECT_FALSE(tabs->isHidden());
    QSignalSpy activated(&grid, &ui::Grid::activeLevelChanged);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(grid.activeView(), ungrouped);
    EXPECT_EQ(activated.count(), 1);
}

} // namespace
