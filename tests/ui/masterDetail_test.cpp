/*
 * Checks a tree of masters whose rows open into nested detail grids, from the fill of the two
 * datasets to the cursor moves between them. The fixture binds both datasets, links them by key
 * and opens the masters before the details; the tests then expand rows and read the nested grids
 * back as texts. One test covers which rows open and how picking a detail moves the master's
 * cursor, the other how open grids react when the detail level, a filter or a dataset changes.
 */
#include "db/OpenDatabase.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MasterDetailView.h"

#include <QLocale>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace {

using ui::Display;

// Three masters: 10 with two details, 20 with none, 30 with one; the details unordered.
const char* const kMasters =
    "select 10 as ID, 'first' as NAME from RDB$DATABASE union all select 20, 'second' from RDB$DATABASE"
    " union all select 30, 'third' from RDB$DATABASE";
const char* const kDetails =
    "select 1 as LINE_ID, 30 as MASTER_ID, 'c' as TEXT, 1.5e0 as EURO, 3e0 as LOCAL_AMOUNT from RDB$DATABASE"
    " union all select 2, 10, 'a', 2.5e0, 5e0 from RDB$DATABASE union all select 3, 10, 'b', 4e0, 8e0 from RDB$DATABASE";

class MasterDetailTest : public OpenDatabase
{
protected:
    void SetUp() override
    {
        OpenDatabase::SetUp();
        // The C locale fixes the separators, so that an amount reads 5.0000 on every machine.
        QLocale::setDefault(QLocale::c());
        masters.setSelectSql(kMasters);
        details.setSelectSql(kDetails);
        view.setDataSource(&masterSource);
        view.addColumn({"colName", "Name", "NAME", 80, Display::Text, {}});
        auto* detail = new ui::GridView;
        detail->setDataSource(&detailSource);
        detail->addColumn({"colText", "Text", "TEXT", 60, Display::Text, {}});
        detail->addColumn({"colAmount", "Amount", "EURO", 0, Display::Money, {}});
        // The link fields are given in lower case while the queries yield ID and MASTER_ID, so the
        // match must not depend on case.
        view.setDetail(detail, "id", "master_id");
        view.resize(600, 400);
        view.show();
        masters.open();
        details.open();
    }

    // The default locale is shared by the whole process; later tests would otherwise inherit the C
    // locale.
    void TearDown() override { QLocale::setDefault(previousLocale); }

    // Reads one column of the grid under a master, top to bottom, as displayed. A master that is
    // not open gives the single entry <closed>, which tells it apart from an open grid without
    // rows.
    QStringList Detail(int masterRow, int column = 0) const
    {
        const ui::GridView* detail = view.detailView(masterRow);
        if (!detail)
            return {"<closed>"};
        QStringList texts;
        for (int row = 0; row < detail->model()->rowCount(); ++row)
            texts.append(detail->model()->data(detail->model()->index(row, column), Qt::DisplayRole).toString());
        return texts;
    }

    // Takes the default locale at construction, before SetUp replaces it.
    const QLocale previousLocale;
    // Members are destroyed in reverse order: the view goes first, then the sources, then the
    // datasets they point to.
    db::DataSet masters{db};
    db::DataSet details{db};
    ui::DataSource masterSource{&masters};
    ui::DataSource detailSource{&details};
    ui::MasterDetailView view;
};

TEST_F(MasterDetailTest, OnlyMastersWithDetailsOpenAndShowTheirOwnRows)
{
    const QAbstractItemModel* tree = view.treeView()->model();
    EXPECT_TRUE(tree->hasChildren(tree->index(0, 0)));
    EXPECT_FALSE(tree->hasChildren(tree->index(1, 0))) << "no expand button without details";
    EXPECT_TRUE(tree->hasChildren(tree->index(2, 0)));

    view.setExpanded(1, true);
    EXPECT_FALSE(view.isExpanded(1));
    view.setExpanded(0, true);
    view.setExpanded(2, true);
    EXPECT_EQ(Detail(0), QStringList({"a", "b"}));
    EXPECT_EQ(Detail(2), QStringList{"c"});
    EXPECT_EQ(Detail(1), QStringList{"<closed>"});

    // Picking a detail row moves the master's cursor to its master, also when the row
    // picked is the detail's current one already.
    masters.setRecNo(2);
    // The master's cursor was just put on master 30, so record 0 afterwards shows that the
    // selection moved it. Row 1 of the first grid is 'b', LINE_ID 3.
    view.detailView(0)->tableView()->selectRow(1);
    EXPECT_EQ(masters.recNo(), 0);
    EXPECT_EQ(details.value("LINE_ID").toInt(), 3);
    QTableView* third = view.detailView(2)->tableView();
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(third->viewport(), Qt::LeftButton, {}, third->visualRect(third->model()->index(0, 0)).center());
    EXPECT_EQ(masters.recNo(), 2);
    EXPECT_EQ(details.value("LINE_ID").toInt(), 1);
}

TEST_F(MasterDetailTest, OpenDetailsFollowTheDetailLevelAndSurviveAReload)
{
    view.setExpanded(0, true);
    ui::GridView* level = view.detail();
    // The changes are made on the detail level while row 0 is already open, and its grid must take
    // them over: column 1 goes from EURO (2.5 and 4) to LOCAL_AMOUNT (5 and 8).
    level->setColumnField(1, "local_amount");
    level->setColumnVisible(0, false);
    ui::GridView* shown = view.detailView(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Detail(0, 1), QStringList({"5.0000", "8.0000"}));
    EXPECT_FALSE(shown->isColumnVisible(0));

    // Filtered to another master and back, as the invoice print does: the open row opens again.
    details.setFilter("master_id = 30");
    // Only the row of master 30 passes the filter, so master 10 has nothing left to show and
    // closes.
    details.setFiltered(true);
    EXPECT_FALSE(view.isExpanded(0));
    details.setFiltered(false);
    details.setFilter(QString());
    ASSERT_TRUE(view.isExpanded(0));
    EXPECT_EQ(Detail(0, 1), QStringList({"5.0000", "8.0000"}));
    EXPECT_FALSE(view.detailView(0)->isColumnVisible(0));

    masters.close();
    masters.open();
    EXPECT_TRUE(view.isExpanded(0));
    // Without an open detail dataset no master has details, so the first row loses its expand
    // button too.
    details.close();
    EXPECT_FALSE(view.treeView()->model()->hasChildren(view.treeView()->model()->index(0, 0)));
}

} // namespace
