/*
 * Tests the booths window inside the running shop program, with message boxes recorded and
 * answered by the test. The BoothsWindow tests set up a simulated telephony service and the
 * database, then check the tiles, the boxes and the rows left in SESSIONS and CALLS. The
 * BoothsRequests tests queue raw replies on a RecordingServer and check the requests sent, so
 * replies must be queued in the order the window asks for them. A closed window is deleted through
 * a posted event, so tests send those events before they look at fBooths.
 */
#include "BoothsFixture.h"

#include "platform/ui/MessageEvent.h"
#include "shop/messages.h"
#include "support/FailureOf.h"
#include "support/RecordingServer.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Adds nothing to BoothsFixture; gtest takes the suite's name from it.
class BoothsWindow : public BoothsFixture
{
};

} // namespace

// Only sessions of booths the service no longer lists are deleted: one whose booth may not
// call any more may hold calls (its stop's answer lost), so it owes a stop instead.
TEST_F(BoothsWindow, OpeningBuildsTheBoardAndDeletesOnlySessionsOfUnlistedBooths)
{
    // Sessions of two booths the service does not list, one of a booth that may not call.
    shop.database().isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
                         " values (41, 1, 998, 0, '2024-03-05 14:00:00');"
                         "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
                         " values (42, 1, 999, 0, '2024-03-05 14:00:00');"
                         "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
                         " values (43, 1, 102, 0, '2024-03-05 14:00:00'); commit;");
    // Allowed to call without a session here: a customer whose start's answer was lost.
    sim.control("booth", {{"id", "101"}, {"cancall", "1"}});
    // Listed but disabled, so it still gets a tile, the third.
    sim.control("booth", {{"id", "103"}, {"disabled", "1"}});
    TfBooths& window = Open();

    // One box for each of sessions 41 and 42, whose booths 998 and 999 are not listed. Session 43
    // stays, and its tile shows the unfinished stop.
    EXPECT_EQ(boxes.texts(), QStringList({"Booth not found, session deleted.", "Booth not found, session deleted."}));
    EXPECT_EQ(Rows("select SESSION_ID from SESSIONS"), QStringList({"43"}));
    EXPECT_EQ(Tile(1).lbNotice->text(), "Stop not finished");
    ASSERT_EQ(window.Board->Count(), 3);
    EXPECT_EQ(Tile(0).lbBoothNum->text(), "booth01");
    EXPECT_EQ(Tile(2).lbIndex->text(), "#3");
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "not locked, so that its stop bills the customer";
    EXPECT_EQ(Tile(2).State(), TBoothState::Disabled);
    EXPECT_FALSE(Tile(2).btnBooth->isEnabled());
    EXPECT_EQ(Tile(2).btnBooth->accessibleName(), "booth03: Disabled");
    // Counts booth01 alone: neither the disabled booth nor the one whose stop is waiting is in
    // use.
    EXPECT_EQ(window.ActiveBoothsCount(), 1);
    EXPECT_EQ(window.stCredit->text(), QStringLiteral("Credit: 250 \u20AC"));

    // Drops the two boxes of the opening, so that the next check sees just what the click brings
    // up.
    boxes.boxes.clear();
    // A click on a tile with an unfinished stop finishes that stop. No call was made in this
    // session, so its row is deleted and the notice hidden.
    Click(1);
    EXPECT_EQ(boxes.texts(), QStringList({"Corrupted session, deleted."})) << "its finished stop reported no calls";
    EXPECT_TRUE(Rows("select SESSION_ID from SESSIONS").isEmpty());
    EXPECT_TRUE(Tile(1).lbNotice->isHidden());
}

TEST_F(BoothsWindow, FailedListingLeavesAnEmptyBoardThatDoesNotPoll)
{
    sim.control("fault", {{"kind", "refused"}, {"action", "booths"}});
    TfBooths& window = Open();
    // ASSERT, because the lines below read box 0.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("The telephony service did not send the list of booths"))
        << Texts().toStdString();
    EXPECT_TRUE(boxes.boxes[0].details.startsWith("XMLRPC.GetBooths: ")) << boxes.boxes[0].details.toStdString();
    EXPECT_EQ(window.Board->Count(), 0);
    // The bare caption: without a list of booths no credit is shown either.
    EXPECT_EQ(window.stCredit->text(), "Credit:");
    EXPECT_FALSE(window.UpdateTimer.isActive());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoothsWindow, FailedLockingOnOpeningIsReportedAndTheBoardStillRefreshes)
{
    // The init request comes after the list of booths and before the first poll. Its failure is
    // therefore reported as information, and the tiles and the credit still appear.
    sim.control("fault", {{"kind", "refused"}, {"action", "init"}});
    TfBooths& window = Open();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Information);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("The telephony service did not make the free booths ready."))
        << Texts().toStdString();
    EXPECT_TRUE(boxes.boxes[0].details.startsWith("fBooths.FormShow: XMLRPC.BoothsInit: "))
        << boxes.boxes[0].details.toStdString();
    EXPECT_EQ(window.Board->Count(), 3);
    EXPECT_EQ(window.stCredit->text(), QStringLiteral("Credit: 250 \u20AC"));
}

TEST_F(BoothsWindow, RestoredSessionIsTakenBackAndStoppable)
{
    shop.database().isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
                         " values (50, 1, 102, 0, '2024-03-05 14:00:00', 'booth02'); commit;");
    // A session without a stop date and a booth that may call together make a running rental. With
    // calls not allowed, the same row would be a stop to finish, as for session 43 in the first
    // test.
    sim.control("booth", {{"id", "102"}, {"cancall", "1"}});
    TfBooths& window = Open();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(1).State(), TBoothState::InUse);
    // The tile takes over the stored row's own number, so the later stop closes row 50 instead of
    // adding a second one.
    EXPECT_EQ(Tile(1).BoothItem->LocalSessionID, 50);
    EXPECT_EQ(Tile(1).BoothItem->LastCDRID, TCallMark::Of(0));
    EXPECT_EQ(window.ActiveBoothsCount(), 1);
    EXPECT_TRUE(window.UpdateTimer.isActive());

    Call(102, "4989123", 60);
    Click(1);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    // The stop fills in the restored row: one call counted and a stop date set. The call is stored
    // under the same session number, and one invoice comes out.
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS, STOP_DATE is not null from SESSIONS"), QStringList({"50|1|true"}));
    EXPECT_EQ(Rows("select SESSION_ID, CALLED_NUM from CALLS"), QStringList({"50|4989123"}));
    EXPECT_EQ(invoices.size(), 1);
    EXPECT_EQ(window.ActiveBoothsCount(), 0);
}

TEST_F(BoothsWindow, CaptionCountsDownAndPollsOnTheTickShowingZero)
{
    TfBooths& window = Open([](TOptionsContainer& options) { options.BoothsRefreshPeriod = 15; });
    EXPECT_EQ(window.aRefresh->text(), "&Refresh");
    Click(0);
    // Stopped after the click that started it; a tick of its own would shift the captions counted
    // below.
    window.UpdateTimer.stop();   // the test ticks by hand
    // Changed at the service after the opening has read 250, so the credit text shows at which
    // tick a poll took place.
    sim.control("credit", {{"credit", "77"}});
    QStringList captions;
    // Fifteen ticks show 15 down to 1 without a poll. The sixteenth shows 0 and polls, and the
    // seventeenth shows 15 again, so a period of 15 polls once in 16 ticks.
    for (int tick = 15; tick >= 1; --tick) {
        window.OnUpdateTimer();
        captions.append(window.aRefresh->text());
    }
    EXPECT_EQ(captions.first(), "&Refresh (15)");
    EXPECT_EQ(captions.last(), "&Refresh (1)");
    EXPECT_EQ(window.stCredit->text(), QStringLiteral("Credit: 250 \u20AC")) << "no poll before the tick showing 0";
    window.OnUpdateTimer();
    EXPECT_EQ(window.aRefresh->text(), "&Refresh (0)");
    EXPECT_EQ(window.stCredit->text(), QStringLiteral("Credit: 77 \u20AC"));
    window.OnUpdateTimer();
    EXPECT_EQ(window.aRefresh->text(), "&Refresh (15)") << "the countdown starts again after the poll";

    Click(0);
    EXPECT_EQ(window.aRefresh->text(), "&Refresh") << "no booth in use: the caption is the command's own";

    window.SetActiveBoothsCount(1);
    // The negative value is refused with an exception and the count keeps its 1. The refresh is
    // off afterwards all the same: the timer does not run and the command is disabled.
    EXPECT_EQ(FailureOf([&] { window.SetActiveBoothsCount(-1); }), "ActiveBoothsCount negative!");
    EXPECT_EQ(window.ActiveBoothsCount(), 1);
    EXPECT_FALSE(window.UpdateTimer.isActive());
    EXPECT_FALSE(window.aRefresh->isEnabled());
}

TEST_F(BoothsWindow, BoothsCommandOpensOneWindowAndANewOneAfterClosing)
{
    TfBooths& window = OpenThroughCommand();
    // The second trigger must find the open window through fBooths and add no further subwindow.
    shop.main()->aDialnookBooths->trigger();
    EXPECT_EQ(fBooths, &window);
    EXPECT_EQ(shop.main()->MdiArea->subWindowList().size(), 1);
    window.aClose->trigger();
    // Qt runs a deferred deletion from an event loop. The test has none running here, so it sends
    // the deletion itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Must be null once the window is gone, or the next command would take a deleted window for an
    // open one.
    EXPECT_EQ(fBooths, nullptr);
    shop.main()->aDialnookBooths->trigger();
    ASSERT_NE(fBooths, nullptr);
    EXPECT_EQ(fBooths->Board->Count(), 3);
}

TEST_F(BoothsWindow, BoothsCommandWithoutWorkingRatesOpensNothing)
{
    // With group 2 as the default the command finds no working rates, so it tells the user and
    // makes no window.
    StartShop([](TOptionsContainer& options) { options.DefaultRatesGroupId = 2; });
    shop.main()->aDialnookBooths->trigger();
    EXPECT_EQ(fBooths, nullptr);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Select working rates in the Options dialog\r\n")) << boxes.texts()[0].toStdString();
}

// Booths left rented keep running at the service; closing asks first and No keeps all open.
TEST_F(BoothsWindow, ClosingWithBoothsInUseOrAStopWaitingAsksFirst)
{
    // Opened through the command so that the window sits in the main window's MDI area, which the
    // Exit command and the subwindow's close below need.
    TfBooths& window = OpenThroughCommand();
    Click(0);
    Click(2);
    boxes.boxes.clear();
    // One answer for one box. Exit asks about closing the program, the subwindow about closing the
    // window, and their texts differ in just that.
    boxes.answers = {ui::MessageBoxes::Answer::No};
    shop.main()->aDialnookExit->trigger();
    EXPECT_TRUE(shop.main()->isVisible()) << "No keeps the program";
    boxes.answers = {ui::MessageBoxes::Answer::No};
    qobject_cast<QMdiSubWindow*>(window.parentWidget())->close();
    // Runs pending deletions before the check; a window that had closed despite the No would be
    // gone by then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(fBooths, &window) << "No keeps the window";
    EXPECT_EQ(boxes.texts(),
              QStringList({"Booths in use: booth01, booth03. They keep running while Dialnook is closed and are taken "
                           "back when the booths window opens next. Close anyway?",
                           "Booths in use: booth01, booth03. They keep running while the booths window is closed and "
                           "are taken back when it opens next. Close anyway?"}));

    boxes.boxes.clear();
    // Booth01 now is in use and has a stop waiting. It must appear among the unfinished stops and
    // no longer among the booths in use.
    Tile(0).PendingStop = TPendingStop();
    boxes.answers = {ui::MessageBoxes::Answer::No};
    window.aClose->trigger();
    EXPECT_EQ(boxes.texts(), QStringList({"Booths in use: booth03. They keep running while the booths window is closed "
                                          "and are taken back when it opens next. The stops of booth01 are not "
                                          "finished; they are finished when the booths window opens again. Close "
                                          "anyway?"}))
        << "a booth whose stop waits is named once";
    Tile(0).PendingStop.reset();

    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    window.aClose->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fBooths, nullptr);
    // Closing with Yes ends no rental: both rows keep an empty stop date, by which the next
    // opening can take them back.
    EXPECT_EQ(Rows("select BOOTH_NUM from SESSIONS where STOP_DATE is null order by BOOTH_NUM"),
              QStringList({"booth01", "booth03"}))
        << "both rentals go on, to be taken back at the next opening";
}

namespace {

// The booths window against a recording server, to see the exact requests it sends.
class BoothsRequests : public ::testing::Test
{
protected:
    // Settings and database rows are written before the program starts, and replies are queued
    // before the step that asks for them. A failed ASSERT in here makes gtest skip the test body,
    // so the tests can use fBooths without checking it.
    void SetUp() override
    {
        shop.addOperator("root", "pw", true);
        shop.writeSettings(QStringLiteral("[config]\nrpcurl=%1\n").arg(server.url()).toUtf8());
        shop.database().isql("insert into CONFIG values ('username', 'shop'); insert into CONFIG values ('password', 'pw');"
                             "insert into CONFIG values ('default_rates_group_id', '1');"
                             "insert into CONFIG values ('allow_calls_on_close', '1');"
                             "insert into RATES_GROUPS values (1, 'Standard', 20);"
                             "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO,"
                             " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL,"
                             " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, MARGIN_PERCENT)"
                             " values (1, 1, '0049', 'Germany', 0.3, 0.3, 0.6, 0.6, 0.3, 0.3, 0.1, 0.1, 100); commit;");
        // Fills in the sign-in dialog that the start brings up, which would otherwise wait for a
        // user. The runner set before is kept for TearDown to put back.
        previousRunner = ui::ModalDialogs::setRunner([](QDialog& dialog) {
            return int(SignInWith(dialog, "root", "pw") ? QDialog::Accepted : QDialog::Rejected);
        });
        // Answers the sign-in during start(). The S1 given here must come back as session_id in
        // the later requests.
        server.enqueue(QByteArray("<response><status>0</status><session_id>S1</session_id></response>"));
        TfMain& main = shop.start();
        ASSERT_TRUE(main.Started()) << boxes.texts().join("; ").toStdString();
        // A pattern for one booth. replace() changes the array it is called on, so each booth is
        // made from a copy and %1 stays in the pattern.
        const QByteArray booth = "<booth><id>%1</id><type>1</type><username>b%1</username><password>x</password>"
                                 "<cancall>0</cancall><canregister>1</canregister><disabled>0</disabled></booth>";
        server.enqueue("<response><status>0</status><booths>" + QByteArray(booth).replace("%1", "7") +
                       QByteArray(booth).replace("%1", "9") + "</booths></response>");
        // Answers the init request; the two replies after it are the first poll, credit and then
        // states. The states name booth 55, which was not listed, and leave out booth 9.
        server.enqueue(QByteArray("<response><status>0</status></response>"));
        server.enqueue(QByteArray("<response><status>0</status><credit>1.5</credit><creditlimit>2</creditlimit></response>"));
        server.enqueue(QByteArray("<response><status>0</status><booths><booth><id>55</id><state>1</state></booth>"
                                  "<booth><id>7</id><state>0</state></booth></booths></response>"));
        main.aDialnookBooths->trigger();
        ASSERT_NE(fBooths, nullptr);
        // Taken after the opening, so that tests count just the requests they cause themselves.
        opened = server.requests.size();
    }

    void TearDown() override
    {
        // Stopped before the runner is put back, so a dialog that comes up while stopping still
        // goes to the test's runner.
        shop.stop();
        ui::ModalDialogs::setRunner(std::move(previousRunner));
    }

    // The poll a closing runs first: both booths free.
    void EnqueueFreeBoothsPoll()
    {
        // The credit is asked for first and the states second, so the replies are queued in that
        // order.
        server.enqueue(QByteArray("<response><status>0</status><credit>1.5</credit><creditlimit>2</creditlimit></response>"));
        server.enqueue(QByteArray("<response><status>0</status><booths><booth><id>7</id><state>0</state></booth>"
                                  "<booth><id>9</id><state>0</state></booth></booths></response>"));
    }

    // Declared before shop, so it is destroyed after it and can still answer while the program
    // goes down.
    RecordingServer server;
    ShopFixture shop;
    ui::MessageRecorder boxes;
    ui::ModalDialogs::Runner previousRunner;
    qsizetype opened = 0;
};

using Fields = QList<QPair<QString, QString>>;

} // namespace

TEST_F(BoothsRequests, OpeningLocksTheFreeBoothsAndAPollOfAnUnknownBoothIsIgnored)
{
    // Sign-in, list of booths, init, credit and states. Index 2 below is therefore the init
    // request, which names both booths at once by repeating id[].
    ASSERT_EQ(opened, 5);
    EXPECT_EQ(server.requests[2].fields(),
              Fields({{"a", "init"}, {"session_id", "S1"}, {"cancall", "0"}, {"id[]", "7"}, {"id[]", "9"}}));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    // Booth 55 was reported with state 1, but with no tile for it the count stays 0.
    EXPECT_EQ(fBooths->ActiveBoothsCount(), 0);
}

// The closing polls first: only booths the service shows free are opened to calls.
TEST_F(BoothsRequests, ClosingWithTwoFreeBoothsSendsOneBoothsInitWithTheAllowingFlag)
{
    EnqueueFreeBoothsPoll();
    fBooths->aClose->trigger();
    // Credit, states and one init for both booths. The setting allow_calls_on_close, written as 1
    // in SetUp, is why cancall is -1 here and not the 0 sent on opening.
    ASSERT_EQ(server.requests.size(), opened + 3);
    EXPECT_EQ(server.requests.last().fields(),
              Fields({{"a", "init"}, {"session_id", "S1"}, {"cancall", "-1"}, {"id[]", "7"}, {"id[]", "9"}}));
}

TEST_F(BoothsRequests, EndingTheProgramWithTheWindowOpenSendsNoBoothsInit)
{
    // Ends the program without the window's close command, so there is neither a poll nor an init.
    // TearDown calls stop() again, which must therefore bear a second call.
    shop.stop();
    EXPECT_EQ(server.requests.size(), opened);
}

TEST_F(BoothsRequests, FailedLockingOnClosingIsReportedAndTheWindowCloses)
{
    EnqueueFreeBoothsPoll();
    // Queued behind the two poll replies, so the error 500 meets the init request and not the
    // poll.
    server.enqueue(RecordingServer::Reply{"", 500});
    fBooths->aClose->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fBooths, nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Information);
    // The call that failed stands in the box's text itself, whereas on opening it stands in the
    // details.
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("fBooths.FormClose: XMLRPC.BoothsInit: ")) << boxes.texts().join("; ").toStdString();
}

TEST_F(BoothsRequests, ClosingWhosePollFailsLocksNothing)
{
    // Meets the credit request, the first of the poll. The states are then not asked for, and
    // without them no booth is known to be free, so no init follows: one request in all.
    server.enqueue(RecordingServer::Reply{"", 500});
    fBooths->aClose->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fBooths, nullptr);
    ASSERT_EQ(server.requests.size(), opened + 1);
    EXPECT_EQ(server.requests.last().fields().value(0), qMakePair(QString("a"), QString("credit")));
}

TEST_F(BoothsRequests, CreditInLocalCurrencyAndInEuroAfterTheCurrencyChangedNotice)
{
    // The texts below are compared with a decimal point, so the test sets a fixed locale instead
    // of using the machine's.
    QLocale::setDefault(QLocale::c());
    TOptionsContainer& options = *shop.context()->OptionsContainer;
    const auto poll = [this] {
        server.enqueue(QByteArray("<response><status>0</status><credit>10.12345</credit><creditlimit>50</creditlimit></response>"));
        server.enqueue(QByteArray("<response><status>0</status><booths></booths></response>"));
        // Qt takes over a posted event and deletes it after delivery, so it has to be made with
        // new.
        QCoreApplication::postEvent(shop.main(), new ui::MessageEvent(WM_CREDIT_CURRENCY_CHANGED, 0, 0));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    };
    options.ShowCreditInEuro = false;
    // 10.12345 times 2.5 is 25.308625, shown shortened as 25.3086. The limit is 50 times 2.5,
    // shown as 125 without decimals.
    options.ExchangeRate = 2.5;
    options.CurrencyCode = "UAH";
    poll();
    EXPECT_EQ(fBooths->stCredit->text(), "Credit: 25.3086 UAH");
    EXPECT_EQ(fBooths->stCreditLimit->text(), "Credit limit: 125 UAH");

    // In euro the rate plays no part, and the amount keeps the five decimals the service sent.
    options.ShowCreditInEuro = true;
    poll();
    EXPECT_EQ(fBooths->stCredit->text(), QStringLiteral("Credit: 10.12345 \u20AC"));
    EXPECT_EQ(fBooths->stCreditLimit->text(), QStringLiteral("Credit limit: 50 \u20AC"));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
}
