/*
 * Drives the calls history window through its own controls against a database filled by SQL. A
 * test writes sessions and calls, opens the window on one day, and reads back what the two tabs,
 * their footers, the print preview and the exported spreadsheets show. The fixture routes modal
 * dialogs to a runner that first tries to sign in and then falls back to the test's `answer`, so
 * the sign-in name must be set before the shop opens. The printing tests build on that fixture
 * with a preview that closes itself. Amounts come from fixed formulas in the row helpers, which is
 * where the expected figures are worked out from.
 */
#include "app/main.h"
#include "history/Calls.h"
#include "history/PrintPreview.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MasterDetailView.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"
#include "support/SpreadsheetReader.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QJsonArray>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QHeaderView>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Open() loads exactly this day, so rows dated 5 March are in range, while the tests date rows on
// 4 or 6 March to fall outside it.
const QDate kDay(2024, 3, 5);

// A session of operator 1 (root) or 2 (ann) with its number of calls and totals.
QString Session(int id, int op, const char* start, int calls, double totalEuro = 0)
{
    // The booth text is built from the operator: 1 gives booth01 and 77 gives booth077. The number
    // of calls and the total are written as passed, not derived from the call rows, so a test has
    // to keep them in step itself. The closing semicolon lets statements be joined into one
    // script.
    return QStringLiteral("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE,"
                          " NUM_CALLS, BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL)"
                          " values (%1, %2, 1, 0, '%3', '%3', %4, 'booth0%2', %5, %6);")
        .arg(id)
        .arg(op)
        .arg(QString::fromLatin1(start))
        .arg(calls)
        .arg(totalEuro)
        .arg(totalEuro * 2);
}

// A call whose selling price is `euro` (twice that in local currency), bought at half.
QString Call(int id, int session, const char* connect, double euro)
{
    // The id shows up in the called number and the route: call 3 is 004913 by Route 3. With 1.5
    // euro the selling price is 1.5 / 3.0 local and the purchasing price 0.75 / 1.5 local. Fee and
    // VAT are fixed at 0.15 euro or 0.3 local together, so the call's total is 1.65 euro or 3.3
    // local. Length is 61 s, billed as 120 s.
    return QStringLiteral("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R,"
                          " BILL_LENGTH_S, BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                          " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                          " values (%1, %2, '00491%1', '%3', 61, '00:01:01', 120, '00:02:00', 'Route %1',"
                          " %4, %5, %6, %7, 0.1, 0.2, 0.05, 0.1);")
        .arg(id)
        .arg(session)
        .arg(QString::fromLatin1(connect))
        .arg(euro / 2)
        .arg(euro)
        .arg(euro)
        .arg(euro * 2);
}

// Holds one shop and at most one calls window per test. The usual order is Insert(), then Open(),
// then the helpers that read the grids, since those dereference the window that Open() creates.
class CallsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ids matter: Session() refers to these operators as 1 and 2, so root has to be added
        // before ann. The last argument is what sets root apart as the administrator.
        shop.addOperator("root", "pw", true);
        shop.addOperator("ann", "pw", false);
        // A dialog goes to the sign-in helper first, with the name held in `user` at that moment.
        // One that it doesn't take goes to `answer`, and with no answer set it is rejected, so an
        // unexpected dialog is cancelled instead of waiting for a person.
        previousRunner = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            if (SignInWith(dialog, user, "pw"))
                return int(QDialog::Accepted);
            return answer ? answer(dialog) : int(QDialog::Rejected);
        });
    }

    void TearDown() override
    {
        // The window was built on the shop's context, so it goes before the shop stops. The
        // pointer is null when a test made no window or already deleted its own, and deleting null
        // does nothing.
        delete window;
        shop.stop();
        // The installed runner captures this fixture, so it must be taken out before the fixture
        // is destroyed.
        ui::ModalDialogs::setRunner(std::move(previousRunner));
        QLocale::setDefault(previousLocale);
    }

    // Opens the shop as the user and the calls window on the day's rows.
    TfCalls& Open(const char* as = "root", double exchangeRate = 2.0)
    {
        // Opening the shop may bring up the sign-in dialog, whose runner reads this name, so it is
        // set first.
        user = as;
        // The configuration is committed before the shop opens on it. The default rate of 2 agrees
        // with the factor between euro and local amounts in Session() and Call(). These are plain
        // inserts, so a test that opens twice empties CONFIG in between.
        shop.database().isql(QStringLiteral("insert into CONFIG values ('exchange_rate', '%1');"
                                            "insert into CONFIG values ('currency_code', 'MKD'); commit;")
                                 .arg(exchangeRate));
        TShop& context = shop.open(QString::fromLatin1(as));
        // Expected texts such as 3.0000 are written for the C locale. It becomes the default
        // before the window is built, which keeps the results independent of the machine's
        // settings.
        QLocale::setDefault(QLocale::c());
        window = new TfCalls(context);
        window->show();
        // The window starts with its own range, which the last test shows to begin today, so the
        // fixture's day has to be loaded explicitly.
        Load(kDay, kDay);
        return *window;
    }

    // Works the date fields and the refresh button as a user would, so the window's own check of
    // the range applies. A start after the stop ends in a message box and leaves the lists as they
    // were.
    void Load(QDate from, QDate to)
    {
        window->Days.edStartDate->setDate(from);
        window->Days.edStopDate->setDate(to);
        window->btnRefresh->click();
    }

    // Adds the commit, without which the program's own connection would not see the rows. The
    // tests call this before opening the shop; once it is open they write through the program's
    // update transaction.
    void Insert(const QString& sql) { shop.database().isql(sql + "commit;"); }

    // The texts a view's column shows, top to bottom.
    static QStringList Column(const ui::GridModel* model, const QString& name)
    {
        QStringList texts;
        // Columns are found by name, so reordering them breaks no test. The display role gives the
        // formatted text, which is why amounts are compared as "3.0000" and not as numbers.
        const int column = model->columnIndex(name);
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->data(model->index(row, column), Qt::DisplayRole).toString());
        return texts;
    }

    // Sessions are told apart by booth text, which follows the operator, so two sessions of
    // operator 1 both read booth01.
    QStringList Sessions() const { return Column(window->grdbtvSessions->model(), "colSessionsBoothNumber"); }
    QStringList Ungrouped() const
    {
        // The second tab stays active after this call. A test that goes on with the grouped tab
        // has to set level 0 again.
        window->grSessions->setActiveLevel(1);
        return Column(window->grdbtvSessionsCalls->model(), "colSessionsCallsCalledNum");
    }
    // The called numbers under the grouped tab's session, opening it.
    QStringList Grouped(int sessionRow) const
    {
        // The session stays open afterwards, which some tests rely on when they fetch its detail
        // view next.
        window->grdbtvSessions->setExpanded(sessionRow, true);
        const ui::GridView* detail = window->grdbtvSessions->detailView(sessionRow);
        // A session that can't be opened gives this marker instead of an empty list, so it isn't
        // mistaken for an open session without calls.
        return detail ? Column(detail->model(), "colCallsCalledNumber") : QStringList{"<not expandable>"};
    }

    // Answers the save dialog with a file name and a file type.
    void SaveAs(const QString& path, const QString& filter)
    {
        // Path and filter are captured by copy because the lambda runs later, when the export
        // opens its dialog. The answer stays in place for further exports until it is replaced. If
        // another kind of dialog arrives, the reference cast throws and the test fails.
        answer = [=](QDialog& dialog) {
            auto& save = dynamic_cast<QFileDialog&>(dialog);
            save.selectNameFilter(filter);
            save.selectFile(path);
            return int(QDialog::Accepted);
        };
    }

    // Declared first and therefore destroyed last, after the other members.
    ShopFixture shop;
    // Owned by the fixture: Open() creates it and TearDown() deletes it. A test that deletes it
    // earlier must set it back to null.
    TfCalls* window = nullptr;
    const char* user = "root";
    std::function<int(QDialog&)> answer;
    ui::ModalDialogs::Runner previousRunner;
    // A default-constructed QLocale takes the default in force when the fixture is built, before
    // Open() changes it, so TearDown() can put that one back.
    const QLocale previousLocale;
};

TEST_F(CallsTest, RangeRunsFromTheStartDaysMidnightToTheStopDaysLastWholeSecond)
{
    // Each session has one call at the same moment, so both tabs are held to the same bounds. The
    // moments are one second before the day, its midnight, 23:59:59, half a second later, and the
    // next midnight. Only the second and third count, which gives booth01 twice and the calls
    // 004912 and 004913.
    Insert(Session(1, 1, "2024-03-04 23:59:59", 1) + Call(1, 1, "2024-03-04 23:59:59", 1) +
           Session(2, 1, "2024-03-05 00:00:00", 1) + Call(2, 2, "2024-03-05 00:00:00", 1) +
           Session(3, 1, "2024-03-05 23:59:59", 1) + Call(3, 3, "2024-03-05 23:59:59", 1) +
           Session(4, 1, "2024-03-05 23:59:59.5", 1) + Call(4, 4, "2024-03-05 23:59:59.5", 1) +
           Session(5, 1, "2024-03-06 00:00:00", 1) + Call(5, 5, "2024-03-06 00:00:00", 1));
    Open();
    EXPECT_EQ(Sessions(), QStringList({"booth01", "booth01"}));
    EXPECT_EQ(Column(window->grdbtvSessions->model(), "colSessionsStartDate").size(), 2);
    EXPECT_EQ(Ungrouped(), QStringList({"004912", "004913"}));

    // The start is 6 March and the stop 5 March. Exactly one message may appear, and neither the
    // lists nor the typed dates may change.
    Load(kDay.addDays(1), kDay);
    ASSERT_EQ(shop.boxes.texts().size(), 1) << "a start after the stop is refused, naming the field";
    EXPECT_TRUE(shop.boxes.texts()[0].startsWith("To: choose a day on or after the From day"))
        << shop.boxes.texts()[0].toStdString();
    EXPECT_EQ(Ungrouped(), QStringList({"004912", "004913"})) << "the lists keep what they showed";
    EXPECT_EQ(window->Days.edStartDate->date(), kDay.addDays(1)) << "the dates stay as typed";
}

TEST_F(CallsTest, SessionOverMidnightStaysWholeUnderItsStartDayOnlyWhenGrouped)
{
    // The grouped tab picks sessions by their start, the other tab picks calls by their connect
    // time. Session 1 starts on 5 March with one call on each side of midnight, so grouped it
    // shows both calls. Session 2 has no calls and is there to be left out.
    Insert(Session(1, 1, "2024-03-05 23:50:00", 2, 3.5) + Call(1, 1, "2024-03-05 23:55:00", 1.5) +
           Call(2, 1, "2024-03-06 00:05:00", 2) + Session(2, 1, "2024-03-05 10:00:00", 0));
    Open();
    ASSERT_EQ(Sessions(), QStringList{"booth01"}) << "a session without calls is never shown";
    EXPECT_EQ(Grouped(0), QStringList({"004911", "004912"}));
    EXPECT_EQ(Ungrouped(), QStringList{"004911"});

    // On 6 March the session itself is out of range, yet its call at 00:05 still belongs to that
    // day in the ungrouped tab.
    Load(kDay.addDays(1), kDay.addDays(1));
    EXPECT_TRUE(Sessions().isEmpty());
    EXPECT_EQ(Ungrouped(), QStringList{"004912"});
}

TEST_F(CallsTest, SessionsOfAnOperatorWithoutARowAreShown)
{
    // Operator 0 (a shop without operators) and 77 (deleted since) have no OPERATORS row.
    Insert(Session(1, 0, "2024-03-05 09:00:00", 1, 1.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5) +
           Session(2, 77, "2024-03-05 10:00:00", 1, 2) + Call(2, 2, "2024-03-05 10:01:00", 2));
    Open();
    // An inner join on OPERATORS would drop both rows. The booth texts can still be shown because
    // they are stored with the session.
    EXPECT_EQ(Sessions(), QStringList({"booth00", "booth077"}));
    EXPECT_EQ(Grouped(0), QStringList{"004911"});
    EXPECT_EQ(Ungrouped(), QStringList({"004911", "004912"}));
}

TEST_F(CallsTest, SessionRowsOpenOnlyWhereThereAreCallsAndShowFooterSums)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 2, 3.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5) +
           Call(2, 1, "2024-03-05 09:02:00", 2) + Session(2, 2, "2024-03-05 10:00:00", 1, 4) +
           Call(3, 2, "2024-03-05 10:01:00", 4));
    Open();
    ui::MasterDetailView& grouped = *window->grdbtvSessions;
    QTreeView& tree = *grouped.treeView();
    EXPECT_TRUE(tree.model()->hasChildren(tree.model()->index(0, 0)));
    // The footers add up the session rows: 2 + 1 calls, and 3.5 + 4 euro.
    EXPECT_EQ(grouped.footerText(grouped.columnIndex("colSessionsNumCalls")), "3");
    EXPECT_EQ(grouped.footerText(grouped.columnIndex("colSessionsTotalCost")), "7.5000");
    window->grSessions->setActiveLevel(1);
    const ui::GridView& ungrouped = *window->grdbtvSessionsCalls;
    // Three calls sell for 1.5 + 2 + 4 = 7.5, and each adds 0.10 fee and 0.05 VAT, which makes
    // 7.95. Their lengths are 3 × 61 s = 183 s, or 0:03:03.
    EXPECT_EQ(ungrouped.footerText(ungrouped.columnIndex("colSessionsCallsCallTotal")), "7.9500");
    EXPECT_EQ(ungrouped.footerText(ungrouped.columnIndex("colSessionsCallsCallLengthR")), "0:03:03");

    // Clicking a call in an open session makes that session the current one.
    window->grSessions->setActiveLevel(0);
    grouped.setExpanded(1, true);
    ASSERT_TRUE(grouped.detailView(1));
    // The first session is made current beforehand, so the record number 1, which counts from
    // zero, can only come from selecting a call of the second session.
    window->dsetSessions.first();
    grouped.detailView(1)->tableView()->selectRow(0);
    EXPECT_EQ(window->dsetSessions.recNo(), 1);
}

TEST_F(CallsTest, EachCallShowsWhereItsNumberGoesUnderBothTabs)
{
    // Call() can't set a free number, so updates in the same script replace the three numbers
    // after the inserts. The empty one must give an empty destination, not a guess or an error.
    Insert(Session(1, 1, "2024-03-05 09:00:00", 3, 3.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5) +
           Call(2, 1, "2024-03-05 09:02:00", 2) + Call(3, 1, "2024-03-05 09:03:00", 2) +
           "update CALLS set CALLED_NUM = '004930123456' where CALL_ID = 1;"
           "update CALLS set CALLED_NUM = '449098765432' where CALL_ID = 2;"
           "update CALLS set CALLED_NUM = '' where CALL_ID = 3;");
    Open();
    const QStringList expected = {"Germany, Berlin (fixed line)", "United Kingdom (premium rate)", ""};
    window->grdbtvSessions->setExpanded(0, true);
    ASSERT_TRUE(window->grdbtvSessions->detailView(0));
    EXPECT_EQ(Column(window->grdbtvSessions->detailView(0)->model(), "colCallsCountry"), expected);
    window->grSessions->setActiveLevel(1);
    EXPECT_EQ(Column(window->grdbtvSessionsCalls->model(), "colSessionsCallsCountry"), expected);
}

// No value of the grouped tab is cut, neither a session's times nor its calls', in a font
// larger than the widths set in code were made for.
TEST_F(CallsTest, TheGroupedTabsColumnsFitTheirWidestValuesInALargeFont)
{
    Insert(Session(1, 1, "2024-03-05 09:24:00", 1, 1.5) + Call(1, 1, "2024-03-05 09:24:37", 1.5));
    Open();
    QTreeView& tree = *window->grdbtvSessions->treeView();
    // The font changes after the first load, so the rows are loaded again and the widths are
    // judged as they stand after that second load.
    tree.setFont(QFont(tree.font().family(), 20));
    Load(kDay, kDay);
    // Text is measured in the font of the header's parent, the view that draws the cells. In a
    // tree the first column also loses the indentation to the branch, so `room` is added there
    // only; the calls table has none and passes 0.
    const auto widestFits = [](const QHeaderView& header, const ui::GridModel& model, int room, const char* level) {
        const QFontMetrics cells(static_cast<QWidget*>(header.parent())->font());
        for (int column = 0; column < model.columnCount(); ++column) {
            // A hidden section has size 0 and would fail the comparison although nothing of it is
            // shown.
            if (header.isSectionHidden(column))
                continue;
            for (int row = 0; row < model.rowCount(); ++row) {
                const QString text = model.data(model.index(row, column), Qt::DisplayRole).toString();
                EXPECT_GE(header.sectionSize(column), cells.horizontalAdvance(text) + (column == 0 ? room : 0))
                    << level << ", " << model.column(column).caption.toStdString() << ": " << text.toStdString();
            }
        }
    };
    ui::MasterDetailView& grouped = *window->grdbtvSessions;
    widestFits(*grouped.treeView()->header(), *grouped.model(), grouped.treeView()->indentation(), "session");
    grouped.setExpanded(0, true);
    ASSERT_TRUE(grouped.detailView(0));
    widestFits(*grouped.detailView(0)->tableView()->horizontalHeader(), *grouped.detailView(0)->model(), 0, "call");
}

TEST_F(CallsTest, CurrencyChoiceBindsEveryMoneyColumnAndRateOneForcesEuro)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 1, 1.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5));
    TfCalls& calls = Open();
    EXPECT_EQ(calls.rbLocal->text(), "MKD");
    EXPECT_FALSE(calls.rbLocal->isHidden());
    // Opens the session first, since its calls model exists only with its detail view. That same
    // model is then watched through the currency changes below, which shows that an open session
    // follows them too.
    ASSERT_EQ(Grouped(0).size(), 1);
    const ui::GridModel* detail = calls.grdbtvSessions->detailView(0)->model();

    calls.rbLocal->click();
    calls.grSessions->setActiveLevel(1);
    // With 1.5 euro the local price is 3.0, the local total 3.0 + 0.2 + 0.1 = 3.3, and the local
    // purchasing price 1.5. The footer shows the single call's local VAT of 0.1.
    EXPECT_EQ(Column(calls.grdbtvSessions->model(), "colSessionsTotalCost"), QStringList{"3.0000"});
    EXPECT_EQ(Column(detail, "colCallsSellingPrice"), QStringList{"3.0000"});
    EXPECT_EQ(Column(detail, "colCallsCallTotal"), QStringList{"3.3000"});
    EXPECT_EQ(Column(calls.grdbtvSessionsCalls->model(), "colSessionsCallsPurchasingPrice"), QStringList{"1.5000"});
    const ui::GridView& ungrouped = *calls.grdbtvSessionsCalls;
    EXPECT_EQ(ungrouped.footerText(ungrouped.columnIndex("colSessionsCallsVAT")), "0.1000");
    // Each money caption names the currency shown, an open session's calls too.
    const auto caption = [](const ui::GridModel* model, const char* column) {
        // Looks the column up by its name and returns the caption as the header shows it. An
        // unknown name gives an empty text, which fails the comparisons.
        for (int i = 0; i < model->columnCount(); ++i)
            if (model->column(i).name == QLatin1String(column))
                return model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return QString();
    };
    EXPECT_EQ(caption(calls.grdbtvSessions->model(), "colSessionsTotalCost"), "Total cost, MKD");
    EXPECT_EQ(caption(detail, "colCallsCallTotal"), "Total, MKD");
    EXPECT_EQ(caption(ungrouped.model(), "colSessionsCallsVAT"), "VAT, MKD");
    calls.rbEuro->click();
    EXPECT_EQ(caption(detail, "colCallsCallTotal"), QString::fromUtf8("Total, €"));
    calls.rbLocal->click();

    // The cases run in this order on one window, and each starts from the choice the one before
    // left. Just above 1, local stays chosen and offered. At exactly 1 the choice disappears and
    // euro applies. At 3 the choice is offered again but euro remains. The first total is still
    // 3.0000 at a rate close to 1, because the local amount is read from the row and not computed
    // from the rate.
    const struct
    {
        double rate;
        bool offered;
        const char* total;
    } cases[] = {{1.0000001, true, "3.0000"}, {1.0, false, "1.5000"}, {3.0, true, "1.5000"}};
    for (const auto& c : cases) {
        shop.context()->OptionsContainer->ExchangeRate = c.rate;
        // The posted event must be on the heap, as Qt takes it over and deletes it. Sending the
        // posted events right away delivers it before the checks run.
        QCoreApplication::postEvent(&calls, new ui::MessageEvent(WM_CURRENCY_CHANGED, 0, 0));
        QCoreApplication::sendPostedEvents(&calls);
        EXPECT_EQ(!calls.rbLocal->isHidden(), c.offered) << c.rate;
        EXPECT_EQ(!calls.lbCurrencyLegend->isHidden(), c.offered) << c.rate;
        EXPECT_EQ(Column(calls.grdbtvSessions->model(), "colSessionsTotalCost"), QStringList{c.total}) << c.rate;
    }
    EXPECT_TRUE(calls.rbEuro->isChecked()) << "the rate of 1 put euro back, and nothing chose local since";
}

TEST_F(CallsTest, OperatorWithoutAdministratorRightsNeverSeesPurchasingPrices)
{
    Insert(Session(1, 2, "2024-03-05 09:00:00", 1, 1.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5));
    // The session belongs to ann, and the same rows are opened once as each operator, so the
    // rights are the one thing that differs between the rounds.
    for (const char* who : {"ann", "root"}) {
        SCOPED_TRACE(who);
        // Compares the characters; comparing the two pointers with == would compare addresses.
        const bool admin = QByteArray(who) == "root";
        TfCalls& calls = Open(who);
        const int column = calls.grdbtvSessionsCalls->columnIndex("colSessionsCallsPurchasingPrice");
        EXPECT_EQ(calls.grdbtvSessionsCalls->isColumnVisible(column), admin);
        // The calls view held by the window and the view inside an opened session are separate
        // objects, so the column's visibility is checked on both.
        EXPECT_EQ(calls.grdbtvCalls->isColumnVisible(calls.grdbtvCalls->columnIndex("colCallsPurchasingPrice")), admin);
        calls.grdbtvSessions->setExpanded(0, true);
        ASSERT_TRUE(calls.grdbtvSessions->detailView(0));
        const ui::GridView& detail = *calls.grdbtvSessions->detailView(0);
        EXPECT_EQ(detail.isColumnVisible(detail.columnIndex("colCallsPurchasingPrice")), admin);

        QTemporaryDir dir;
        SaveAs(dir.filePath("calls.xls"), "Excel files (*.xls)");
        calls.grSessions->setActiveLevel(1);
        calls.aExportToExcel->trigger();
        const QList<SpreadsheetSheet> sheets = readSpreadsheet(dir.filePath("calls.xls"));
        ASSERT_EQ(sheets.size(), 1);
        // Hiding the column on screen isn't enough: the exported file must leave the price out as
        // well, which its caption row tells.
        EXPECT_EQ(sheets[0].rows[0].contains(QString::fromUtf8("Purchasing price, €")), admin);
        // Clears the way for the next round in the same order as TearDown(): window first, then
        // shop. The null keeps TearDown() from deleting the window twice, and CONFIG is emptied
        // because Open() inserts its rows again.
        delete window;
        window = nullptr;
        shop.stop();
        shop.database().isql("delete from CONFIG; commit;");
    }
}

TEST_F(CallsTest, ChangedCallsRereadsTheGroupedTabOnly)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 1, 1) + Call(1, 1, "2024-03-05 09:01:00", 1));
    TfCalls& calls = Open();
    EXPECT_EQ(Ungrouped(), QStringList{"004911"});
    calls.grSessions->setActiveLevel(0);
    calls.grdbtvSessions->setExpanded(0, true);
    TShop& context = *shop.context();
    db::Query insert(context.dbDialnook, context.trDefaultUpdate());
    // A new session with its call, and one more call in the session that is open on screen. The
    // last character is cut off because the helpers end in a semicolon meant for scripts, while
    // here each statement is executed singly.
    for (const QString& sql : {Session(2, 2, "2024-03-05 11:00:00", 1, 2), Call(2, 2, "2024-03-05 11:01:00", 2),
                               Call(3, 1, "2024-03-05 09:30:00", 3)}) {
        insert.setSql(sql.chopped(1));
        insert.exec();
    }
    context.trDefaultUpdate().commit();

    // A database event without the calls parameter must leave the list alone, although new rows
    // are already committed.
    QCoreApplication::postEvent(&calls, new ui::MessageEvent(WM_DATABASE_EVENT, 0, 0));
    QCoreApplication::sendPostedEvents(&calls);
    EXPECT_EQ(Sessions().size(), 1) << "only ChangedCalls re-reads";

    QCoreApplication::postEvent(&calls, new ui::MessageEvent(WM_DATABASE_EVENT, CHANGED_CALLS_PARAM, 0));
    QCoreApplication::sendPostedEvents(&calls);
    EXPECT_EQ(Sessions(), QStringList({"booth01", "booth02"}));
    ASSERT_TRUE(calls.grdbtvSessions->isExpanded(0)) << "the open session stays open";
    // The detail view is fetched anew after the re-read. Call 3 went into session 1 behind the
    // window's back and has to appear in it next to call 1.
    EXPECT_EQ(Column(calls.grdbtvSessions->detailView(0)->model(), "colCallsCalledNumber"),
              QStringList({"004911", "004913"}));
    // The ungrouped tab still shows what it had before the event, and takes in the new calls only
    // with the refresh button below.
    EXPECT_EQ(Ungrouped(), QStringList{"004911"});

    calls.btnRefresh->click();
    EXPECT_EQ(Ungrouped().size(), 3);
}

// Adds what printing needs: a folder of its own with the invoice template, and a real preview that
// is closed as soon as it shows. The base class's SetUp() runs before this one's additions, and
// its TearDown() after they are undone.
class CallsPrintTest : public CallsTest
{
protected:
    void SetUp() override
    {
        CallsTest::SetUp();
        // A copy in the temporary folder lets a test remove the template without touching the
        // source tree. The filled invoice is read from that folder too.
        QFile::copy(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/invoice-euro.rtf", files.filePath("invoice-euro.rtf"));
        preview.SetInvoiceFiles({files.path(), files.filePath("dialnook.ini")});
        // The program reaches the preview through this global pointer, here aimed at a member of
        // the fixture. TearDown() resets it, as it would otherwise outlive the object it points
        // to.
        fPrintPreview = &preview;
        // A timer of 0 ms fires whenever the event loop has nothing else to do, so a preview is
        // counted and closed without a person. The tests read `shown` straight after triggering
        // the print action, so the count has to rise while that action runs.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (preview.isVisible()) {
                ++shown;
                preview.btnCloseClick();
            }
        });
        closer.start(0);
    }

    void TearDown() override
    {
        fPrintPreview = nullptr;
        CallsTest::TearDown();
    }

    QString Printed() const
    {
        // An invoice that was not written gives an empty text, so a check for a called number
        // fails plainly.
        QFile filled(files.filePath("temp.rtf"));
        return filled.open(QIODevice::ReadOnly) ? QString::fromLatin1(filled.readAll()) : QString();
    }

    QTemporaryDir files;
    TfPrintPreview preview;
    // Declared after the preview and so destroyed before it, which means it can't fire on a
    // preview that is gone.
    QTimer closer;
    int shown = 0;
};

TEST_F(CallsPrintTest, PrintsTheGroupedTabsSessionWhicheverTabIsActive)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 1, 1) + Call(1, 1, "2024-03-05 09:01:00", 1) +
           Session(2, 1, "2024-03-05 10:00:00", 2, 2) + Call(2, 2, "2024-03-05 10:01:00", 1) +
           Call(3, 2, "2024-03-05 10:02:00", 1));
    TfCalls& calls = Open();
    // Record numbers count from zero, so this is the second session, with calls 2 and 3. It must
    // decide what is printed even while the other tab is active with call 1 current.
    calls.dsetSessions.setRecNo(1);
    calls.grSessions->setActiveLevel(1);
    calls.dsetSessionsCalls.first();   // the focused call belongs to the other session
    calls.aPrintInvoice->trigger();
    EXPECT_EQ(shown, 1);
    const QString printed = Printed();
    EXPECT_TRUE(printed.contains("004912") && printed.contains("004913")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("004911"));
    // After printing one session, no filter may remain on the calls, or the other session's calls
    // would stay hidden in the window.
    EXPECT_FALSE(calls.dsetCalls.isFiltered());
    EXPECT_EQ(calls.dsetCalls.rowCount(), 3) << "every call shows again";
    EXPECT_TRUE(shop.boxes.boxes.isEmpty()) << shop.boxes.texts().join("; ").toStdString();
}

// A disputed call printed on its own, from whichever tab shows it, in the currency shown.
TEST_F(CallsPrintTest, ACallsDetailShowsHowItWasBilled)
{
    Insert(QStringLiteral("insert into CONFIG values ('billing_step_1', '60');"
                          "insert into CONFIG values ('billing_step_2', '60');") +
           Session(1, 1, "2024-03-05 09:00:00", 2, 2.3) + Call(1, 1, "2024-03-05 09:01:00", 1) +
           Call(2, 1, "2024-03-05 09:02:00", 1) + "update CALLS set CALLED_NUM = '004930123456' where CALL_ID = 2;");
    TfCalls& calls = Open();
    calls.grSessions->setActiveLevel(1);
    calls.dsetSessionsCalls.setRecNo(1);
    calls.aPrintCallDetail->trigger();
    EXPECT_EQ(shown, 1);
    const QString euro = preview.RxRichEdit.toPlainText();
    // The figures follow from a 61 s call: one first step of 60 s and one started further step
    // make 120 s. A price of 1 euro for two minutes is 0.5 a minute. VAT of 0.05 on 1.00 + 0.10 is
    // 4.55 %, and the total is 1.15.
    const QStringList inOrder = {"Call detail", "Booth:\nbooth01", "Number:\n004930123456",
                                 "Destination:\nGermany, Berlin (fixed line)", "Route:\nRoute 2",
                                 "Connected:\n05.03.2024 09:02:00", "Length:\n0:01:01 (61 s)", "Billed length:\n0:02:00 (120 s)",
                                 "Past the grace time, the first step and every started further step in full: 60 s + 1 × 60 s"
                                 " (grace time 0 s, first step 60 s, further steps 60 s).",
                                 "Rate:\n0.5000 \u20AC a minute", "Charge for the billed length:\n1.00 \u20AC",
                                 "Connection fee:\n0.10 \u20AC", "VAT:\n0.05 \u20AC (4.55 %)", "Total:\n1.15 \u20AC"};
    qsizetype at = 0;
    for (const QString& part : inOrder) {
        // Each search starts where the previous part was found, so the parts must appear in this
        // order. After a miss the position is -1, which makes Qt search from the last character,
        // so the later parts fail as well and the first failure is the one to read.
        at = euro.indexOf(part, at);
        EXPECT_GE(at, 0) << part.toStdString() << "\n" << euro.toStdString();
    }
    EXPECT_EQ(preview.windowTitle(), "Print preview");

    calls.grSessions->setActiveLevel(0);
    calls.rbLocal->click();
    // The grouped tab is active now, so the call comes from its own dataset: the first one, number
    // 004911. In local currency it is 2.00 + 0.20 + 0.10 = 2.30.
    calls.dsetCalls.setRecNo(0);
    calls.aPrintCallDetail->trigger();
    EXPECT_EQ(shown, 2);
    const QString local = preview.RxRichEdit.toPlainText();
    EXPECT_TRUE(local.contains("Number:\n004911")) << local.toStdString();
    EXPECT_TRUE(local.contains("Charge for the billed length:\n2.00 MKD")) << local.toStdString();
    EXPECT_TRUE(local.contains("Total:\n2.30 MKD")) << local.toStdString();
    EXPECT_TRUE(shop.boxes.boxes.isEmpty()) << shop.boxes.texts().join("; ").toStdString();
}

TEST_F(CallsPrintTest, EmptyListPrintsNothingAndAFailureIsShown)
{
    TfCalls& calls = Open();
    // With no session there is nothing to print, which must pass quietly: no preview, no filled
    // file and no message.
    calls.aPrintInvoice->trigger();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(QFile::exists(files.filePath("temp.rtf")));
    EXPECT_TRUE(shop.boxes.boxes.isEmpty());

    // With the template gone, the next attempt has a session to print but can't fill the invoice,
    // so it must end in one error box and no preview.
    QFile::remove(files.filePath("invoice-euro.rtf"));
    TShop& context = *shop.context();
    db::Query insert(context.dbDialnook, context.trDefaultUpdate());
    for (const QString& sql : {Session(1, 1, "2024-03-05 09:00:00", 1, 1), Call(1, 1, "2024-03-05 09:01:00", 1)}) {
        insert.setSql(sql.chopped(1));
        insert.exec();
    }
    context.trDefaultUpdate().commit();
    calls.btnRefresh->click();
    calls.aPrintInvoice->trigger();
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(shop.boxes.boxes.size(), 1);
    EXPECT_EQ(shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(shop.boxes.boxes[0].text.startsWith("The invoice template \"invoice-euro.rtf\" is not in"))
        << "the missing file is what the shop assistant reads first: " << shop.boxes.boxes[0].text.toStdString();
    // The failure must leave the calls unfiltered too, just as a successful print does.
    EXPECT_FALSE(calls.dsetCalls.isFiltered());
}

// The real save dialog, worked as a person works it: the type picked in its list, a name
// typed, Save. The file written is the kind the name or the type says, and one that is
// there already is replaced only when the export's own question is answered Yes.
TEST_F(CallsTest, ExportWritesTheKindChosenAndAsksBeforeReplacingAFile)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 1, 1.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5));
    TfCalls& calls = Open();
    QTemporaryDir dir;
    // The first bytes tell the written format apart whatever the name says; an .xlsx file is a zip
    // archive.
    const QByteArray biff("\xD0\xCF\x11\xE0", 4);
    const QByteArray zip("PK\x03\x04", 4);
    const QByteArray junk("kept as it was");
    const struct
    {
        // `typed` is what goes into the name field and `written` the file expected from it, which
        // differ when the extension is added. `starts` is how that file must begin, and the junk
        // text there means the old file was kept.
        const char* name;
        const char* filter;
        const char* typed;
        bool existing;
        ui::MessageBoxes::Answer answer;
        const char* written;
        QByteArray starts;
    } cases[] = {
        {"xls chosen, no extension", "Excel files (*.xls)", "a", false, {}, "a.xls", biff},
        {"xls chosen, typed .xlsx", "Excel files (*.xls)", "b.xlsx", false, {}, "b.xlsx", zip},
        {"xlsx chosen, typed .xls", "Excel 2007 workbook (*.xlsx)", "c.xls", false, {}, "c.xls", biff},
        {"over a file, replaced", "Excel 2007 workbook (*.xlsx)", "d.xlsx", true, ui::MessageBoxes::Answer::Yes, "d.xlsx", zip},
        {"over a file, kept", "Excel files (*.xls)", "e.xls", true, ui::MessageBoxes::Answer::No, "e.xls", junk},
    };
    for (const auto& c : cases) {
        const QString written = dir.filePath(c.written);
        if (c.existing) {
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(junk);
        }
        // Capturing by reference works because the dialog opens and closes inside trigger() below,
        // while this round's variables still exist.
        answer = [&](QDialog& dialog) {
            auto& save = dynamic_cast<QFileDialog&>(dialog);
            auto* types = save.findChild<QComboBox*>("fileTypeCombo");
            auto* name = save.findChild<QLineEdit*>("fileNameEdit");
            // The two fields are looked up by the object names inside Qt's own file dialog. If
            // either isn't found, the dialog is cancelled, no file appears, and the check after
            // the export fails with a listing of the folder.
            if (!types || !name)
                return int(QDialog::Rejected);
            types->setCurrentIndex(types->findText(c.filter));
            // Setting the index from code doesn't emit the signals that a user's choice does, so
            // both are sent by hand for the dialog to react to the new type.
            emit types->activated(types->currentIndex());
            emit types->textActivated(types->currentText());
            name->setText(dir.filePath(c.typed));
            // QFileDialog declares accept() protected, while in QDialog it is public, hence the
            // cast. The call is virtual, so the file dialog's own version still runs. It may
            // decline to close, so the result is read from the dialog.
            static_cast<QDialog&>(save).accept();   // the dialog's own Save
            return save.result();
        };
        shop.boxes.boxes.clear();
        shop.boxes.answers = {c.answer};
        calls.grSessions->setActiveLevel(1);
        calls.aExportToExcel->trigger();
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name << ": " << QDir(dir.path()).entryList(QDir::Files).join(", ").toStdString()
                                                    << "; " << shop.boxes.texts().join("; ").toStdString();
        EXPECT_TRUE(file.readAll().startsWith(c.starts)) << c.name;
        const QString said = shop.boxes.texts().join("; ");
        // The question must come exactly when a file was there before, and the message about
        // saving in each case but the one where the old file was kept.
        EXPECT_EQ(said.contains("already exists. Replace it?"), c.existing) << c.name << ": " << said.toStdString();
        EXPECT_EQ(said.contains("The calls are saved in"), c.starts != junk) << c.name << ": " << said.toStdString();
        // Counts the files with the same base name, so that b.xlsx, for example, may not be joined
        // by a b.xls.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QString(c.written).section('.', 0, 0) + ".").size(), 1)
            << c.name << ": one file, under the name written";
    }
}

TEST_F(CallsTest, ExportWritesTheActiveTabsTextsUnderTheChosenNameAsSpreadsheet)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 2, 3.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5) +
           Call(2, 1, "2024-03-05 09:02:00", 2) + Session(2, 2, "2024-03-05 10:00:00", 1, 4) +
           Call(3, 2, "2024-03-05 10:01:00", 4));
    TfCalls& calls = Open();
    QTemporaryDir dir;

    // Ungrouped, typed as .txt: written as .xls, every cell as the grid shows it.
    SaveAs(dir.filePath("x.txt"), "Excel files (*.xls)");
    calls.grSessions->setActiveLevel(1);
    calls.aExportToExcel->trigger();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));
    QList<SpreadsheetSheet> sheets = readSpreadsheet(dir.filePath("x.xls"));
    ASSERT_EQ(sheets.size(), 1);
    const ui::GridModel* model = calls.grdbtvSessionsCalls->model();
    // One caption row and three calls. This .xls export has no totals row, unlike the .xlsx one
    // below.
    ASSERT_EQ(sheets[0].rows.size(), 4);
    for (int column = 0; column < model->columnCount(); ++column) {
        EXPECT_EQ(sheets[0].rows[0].value(column), model->column(column).caption);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(sheets[0].rows[row + 1].value(column), model->data(model->index(row, column), Qt::DisplayRole).toString())
                << "row " << row << " column " << column;
    }
    EXPECT_EQ(sheets[0].rows[1].value(model->columnIndex("colSessionsCallsSellingPrice")), "1.5000");

    // Grouped, as .xlsx: the sessions, and the calls of the one open session beneath it.
    SaveAs(dir.filePath("y.txt"), "Excel 2007 workbook (*.xlsx)");
    calls.grSessions->setActiveLevel(0);
    calls.grdbtvSessions->setExpanded(1, true);
    calls.aExportToExcel->trigger();
    sheets = readSpreadsheet(dir.filePath("y.xlsx"));
    ASSERT_EQ(sheets.size(), 1);
    const QList<QStringList>& rows = sheets[0].rows;
    // Captions, session 1, session 2, the call captions, call 3 and the totals. Session 1 is
    // closed, so its calls are left out.
    ASSERT_EQ(rows.size(), 6) << "and the totals";
    EXPECT_EQ(rows[0], QStringList({"Operator", "Booth", "Start", "Stop", "Calls", QString::fromUtf8("Total cost, €"), "Paid"}));
    EXPECT_EQ(rows[1].value(1), "booth01");
    EXPECT_EQ(rows[2].value(1), "booth02");
    // The rows beneath a session leave the first cell empty, which sets them apart from session
    // rows.
    EXPECT_EQ(rows[3].mid(0, 3), QStringList({"", "Called number", "Destination"}));
    EXPECT_EQ(rows[4].mid(0, 3), QStringList({"", "004913", "Route 3"}));

    // Typed as .xlsx with the .xls type chosen: the typed name says the kind.
    shop.boxes.boxes.clear();
    SaveAs(dir.filePath("z.xlsx"), "Excel files (*.xls)");
    calls.aExportToExcel->trigger();
    EXPECT_FALSE(QFile::exists(dir.filePath("z.xls")));
    EXPECT_EQ(readSpreadsheet(dir.filePath("z.xlsx")).size(), 1);
    EXPECT_EQ(shop.boxes.texts(), QStringList({"The calls are saved in " + QDir::toNativeSeparators(dir.filePath("z.xlsx")) + "."}));

    // Cancelled: nothing is written.
    answer = [](QDialog&) { return int(QDialog::Rejected); };
    calls.aExportToExcel->trigger();
    // The three earlier exports left x.xls, y.xlsx and z.xlsx; a cancelled one may not add a
    // fourth.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(CallsTest, XlsxExportIsTypedWithTotalsUnderTheSuggestedNameOfThePeriod)
{
    Insert(Session(1, 1, "2024-03-05 09:00:00", 2, 3.5) + Call(1, 1, "2024-03-05 09:01:00", 1.5) +
           Call(2, 1, "2024-03-05 09:02:00", 2) + Session(2, 2, "2024-03-05 10:00:00", 1, 4) +
           Call(3, 2, "2024-03-05 10:01:00", 4));
    TfCalls& calls = Open();
    QTemporaryDir dir;
    QString suggested, filter;
    answer = [&](QDialog& dialog) {
        auto& save = dynamic_cast<QFileDialog&>(dialog);
        // The suggestion is noted before it is replaced by a path in the temporary folder. The
        // type is left as the dialog offers it, which shows that .xlsx is the default.
        suggested = QFileInfo(save.selectedFiles().value(0)).fileName();
        filter = save.selectedNameFilter();
        save.selectFile(dir.filePath("period.xlsx"));
        return int(QDialog::Accepted);
    };
    calls.grSessions->setActiveLevel(1);
    calls.aExportToExcel->trigger();
    EXPECT_EQ(suggested, "calls-2024-03-05-2024-03-05.xlsx");
    EXPECT_EQ(filter, "Excel 2007 workbook (*.xlsx)");

    const QJsonObject book = readTypedXlsx(dir.filePath("period.xlsx"));
    const QJsonArray cells = book["cells"].toArray();
    // `caption` takes a column's name. The cell's parts are joined as type, value, number format
    // and bold, so a plain 1.5 reads "float|1.5|...|" with nothing after the last bar. A null
    // value becomes an empty text, as in the totals cell under the user name.
    auto cell = [&](int row, const char* caption) {
        const int column = calls.grdbtvSessionsCalls->model()->columnIndex(caption);
        QStringList parts;
        for (const QJsonValue& part : cells[row].toArray()[column].toArray())
            parts.append(part.isBool() ? (part.toBool() ? "bold" : "") : part.toString());
        return parts.join('|');
    };
    ASSERT_EQ(cells.size(), 5) << "captions, three calls, totals";
    EXPECT_EQ(book["frozen"].toString(), "A2");
    EXPECT_EQ(cell(0, "colSessionsCallsSellingPrice"), QString::fromUtf8("str|Selling price, €|General|bold"));
    EXPECT_EQ(cell(1, "colSessionsCallsUsername"), "str|root|General|");
    EXPECT_EQ(cell(1, "colSessionsCallsSellingPrice"), "float|1.5|#,##0.0000;-#,##0.0000|");
    EXPECT_EQ(cell(1, "colSessionsCallsConnectTime"), "datetime|2024-03-05 09:01:00|yyyy-mm-dd hh:mm:ss|");
    EXPECT_EQ(cell(1, "colSessionsCallsCallLengthR"), "timedelta|0:01:01|[h]:mm:ss|");
    // Index 4 is the sheet's fifth row, as sheet rows count from 1 with the captions in row 1. The
    // three calls are in rows 2 to 4, which is the range summed.
    EXPECT_EQ(cell(4, "colSessionsCallsSellingPrice"), "formula|=SUM(J2:J4)|#,##0.0000;-#,##0.0000|");
    EXPECT_EQ(cell(4, "colSessionsCallsCallLengthR"), "formula|=SUM(G2:G4)|[h]:mm:ss|");
    EXPECT_EQ(cell(4, "colSessionsCallsUsername"), "NoneType||General|");
    // A time such as 2024-03-05 09:01:00 has 19 characters.
    EXPECT_GE(book["widths"].toObject()["E"].toDouble(), 19) << "the connect time fits";

    // The grouped tab with a session's calls beneath it: the totals count the sessions only.
    calls.grSessions->setActiveLevel(0);
    calls.grdbtvSessions->setExpanded(0, true);
    calls.aExportToExcel->trigger();
    const QJsonArray grouped = readTypedXlsx(dir.filePath("period.xlsx"))["cells"].toArray();
    ASSERT_EQ(grouped.size(), 7) << "captions, session, call captions, two calls, session, totals";
    const QJsonArray totals = grouped[6].toArray();
    // Rows 2 and 6 are the sessions, row 3 the call captions, rows 4 and 5 the calls. Column A is
    // filled in session rows only, so the condition adds up just those: 2 + 1 calls here and 3.5 +
    // 4 euro in the next column. A plain SUM would also take in the cells of the calls.
    EXPECT_EQ(totals[4].toArray()[1].toString(), "=SUMIF($A$2:$A$6,\"<>\",E2:E6)");
    EXPECT_EQ(totals[5].toArray()[1].toString(), "=SUMIF($A$2:$A$6,\"<>\",F2:F6)");
}

TEST_F(CallsTest, CallsCommandOpensOneWindow)
{
    ServiceSim sim;
    shop.connectService(sim);
    // This test starts the whole program instead of using Open(), so it sets the sign-in name
    // itself. The fixture's `window` stays null, as the main window creates the calls window.
    user = "ann";
    TfMain& main = shop.start();
    ASSERT_TRUE(main.aHistoryCalls->isEnabled()) << shop.boxes.texts().join("; ").toStdString();
    main.aHistoryCalls->trigger();
    TfCalls* first = fCalls;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Calls");
    // A second use of the command must bring back the same window and not add another to the main
    // area.
    main.aHistoryCalls->trigger();
    EXPECT_EQ(fCalls, first);
    EXPECT_EQ(main.MdiArea->subWindowList().size(), 1);
    EXPECT_EQ(first->Days.edStartDate->date(), QDate::currentDate());
    first->aClose->trigger();
    // Closing deletes the window through a deferred delete, which waits for the event loop.
    // Sending those events by hand carries it out now, so the global pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fCalls, nullptr);
}

} // namespace
