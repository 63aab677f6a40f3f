/*
 * Tests the Reports command from the main window: its place in menu and toolbar, the single window
 * it opens, the re-read after a call is stored, and the cleanup on closing. The stored call
 * reaches the window by way of a committed transaction and a database event, so the test waits in
 * the event loop for the new row.
 */
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/NumberFormat.h"
#include "reports/ReportsFixture.h"
#include "support/QtPrinters.h"
#include "support/ServiceSim.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace {

// Stores a stopped session of today with one call of 1.50 euro, committed on its own as
// the booth stop commits; the database then signals "ChangedCalls".
void StoreTodaysCall(TShop& AShop)
{
    // Starting one second after midnight keeps the stop, a minute later, on today's date at
    // whatever hour the test runs.
    const QDateTime start(QDate::currentDate(), QTime(0, 0, 1));
    db::Transaction write(AShop.dbDialnook, db::Transaction::WriteSnapshot);
    db::Query session(AShop.dbDialnook, write);
    // The session's total matches its one call: price 1.0, fee 0.2 and VAT 0.3 make 1.5 euro, and
    // 2.0, 0.4 and 0.6 make 3 in local money.
    session.setSql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM,"
              " TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (100, 1, 101, 0, :AStart, :AStop, 1, 'booth01', 1.5, 3)");
    session.setParam("AStart", start);
    session.setParam("AStop", start.addSecs(60));
    session.exec();
    db::Query call(AShop.dbDialnook, write);
    call.setSql("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
              " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,"
              " SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) values (100, 100, '4930', :AStart, 50, '00:00:50', 60, '00:01:00', 'Germany',"
                " 0.2, 0.4, 1.0, 2.0, 0.2, 0.4, 0.3, 0.6)");
    call.setParam("AStart", start.addSecs(5));
    call.exec();
    // Session and call become visible together here; Firebird delivers an event when its
    // transaction commits, not before.
    write.commit();
}

} // namespace

class ReportsCommandTest : public ReportsTest
{
protected:
    ServiceSim sim;
};

TEST_F(ReportsCommandTest, CommandBesideCallsOpensOneWindowThatReReadsOnChangedCalls)
{
    shop.connectService(sim);
    TfMain& main = Start("root");
    ASSERT_TRUE(main.aHistoryReports->isEnabled());
    EXPECT_EQ(main.aHistoryReports->text(), "&Reports");
    QMenu* history = main.menuBar()->actions().at(1)->menu();
    EXPECT_EQ(history->actions().indexOf(main.aHistoryReports), history->actions().indexOf(main.aHistoryCalls) + 1);
    QToolBar* toolBar = main.findChild<QToolBar*>();
    ASSERT_TRUE(toolBar);
    const QList<QAction*> buttons = toolBar->actions();
    EXPECT_EQ(buttons.indexOf(main.aHistoryReports), buttons.indexOf(main.aHistoryCalls) + 1);

    main.aHistoryReports->trigger();
    // The second trigger has to find the open window again, not add another.
    main.aHistoryReports->trigger();
    ASSERT_TRUE(fReports);
    EXPECT_EQ(main.MdiArea->subWindowList().size(), 1);
    EXPECT_EQ(main.MdiArea->activeSubWindow()->widget(), fReports);
    // Starting from no rows proves that the row awaited below came from a re-read.
    EXPECT_EQ(fReports->View(TSummaryKind::Shifts).model()->rowCount(), 0);

    StoreTodaysCall(main.Shop());
    const bool reRead = QTest::qWaitFor([] { return fReports->View(TSummaryKind::Shifts).model()->rowCount() == 1; }, 10000);
    ASSERT_TRUE(reRead) << "no re-read after ChangedCalls";
    // Column 7 of the shifts summary holds the takings.
    EXPECT_EQ(fReports->View(TSummaryKind::Shifts).footerText(7), ui::formatFloat(ui::MoneyFormat, 1.5));

    main.MdiArea->activeSubWindow()->close();
    // A deferred delete normally waits for the event loop, so it is sent by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fReports);
    EXPECT_TRUE(shop.boxes.texts().isEmpty()) << shop.boxes.texts().join("; ").toStdString();
}
