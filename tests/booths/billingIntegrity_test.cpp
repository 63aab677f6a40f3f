/*
 * Drives the booths window against the simulated service with faults put in its way, then compares
 * the committed rows, the notices on the tiles and the recorded invoices. A test opens the window,
 * rents a booth, places calls, breaks an answer or a store, and clicks again to finish. State
 * lives in three places: what the service runs, what SESSIONS and CALLS hold, and what the window
 * keeps in memory, which Reopen and Restart throw away. A fault has to be set before the click it
 * is meant for, and the boxes are cleared before a click that must stay silent.
 */
#include "BoothsFixture.h"

#include "booths/stopStore.h"
#include "service/XMLRPC.h"

#include <QLabel>
#include <QMdiArea>

// Each call the service carried is billed once, in the session of the customer who rented
// the booth when it connected, whatever answer is lost and whenever the window or the
// program goes away.

namespace {

class BillingIntegrity : public BoothsFixture
{
protected:
    // Reads committed rows, so it finds a session once the starting click has committed it. It
    // gives the first open row, which fits tests with one rented booth; with none open, value(0)
    // gives an empty string.
    QString OpenSessionID() { return Rows("select SESSION_ID from SESSIONS where STOP_DATE is null").value(0); }
};

} // namespace

// Unlike a refused start, this one has taken effect: the service runs the booth, but its answer
// could not be read. The session is opened without a mark, and its stop must still keep the
// earlier customer's call out of the new bill.
TEST_F(BillingIntegrity, StartWhoseAnswerWasMalformedIsFoundOutAndBillsOnlyItsCustomersCalls)
{
    Open();
    Click(0);
    Call(101, "4989123", 60);   // an earlier customer, billed and invoiced
    Click(0);
    ASSERT_EQ(invoices.size(), 1);
    boxes.boxes.clear();

    sim.control("fault", {{"kind", "malformed"}, {"action", "start"}});
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("XMLRPC.BoothStart: ")) << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the service runs the booth";
    EXPECT_EQ(Tile(0).lbNotice->text(), "Start not confirmed");
    // The row holds -1 because no mark came with the answer; the start date is set all the same.
    EXPECT_EQ(Rows("select LAST_CDR_ID, BOOTH_NUM, START_DATE is not null from SESSIONS where STOP_DATE is null"),
              QStringList({"-1|booth01|true"}));

    // Taken while the session is open, since OpenSessionID no longer finds it after the stop.
    const QString session = OpenSessionID();
    Call(101, "4930123456", 45);   // no longer than the rental since the click could have lasted
    boxes.boxes.clear();
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS order by CALL_ID"), QStringList({"4989123", "4930123456"}))
        << "the earlier customer's call is not billed again";
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS where SESSION_ID = " + session), QStringList({"4930123456"}));
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_FALSE(invoices[1].contains("4989123")) << invoices[1].toStdString();
}

// Two answers in a row are lost, so the tile shows Free while the service runs the booth. The next
// click has to ask before it acts.
TEST_F(BillingIntegrity, ClickAfterALostStartAnswerNeverStartsTheBoothASecondTime)
{
    Open();
    // With "applied" the service carries out the request and the answer fails afterwards; without
    // it the request fails and nothing is done.
    sim.control("fault", {{"kind", "http"}, {"action", "start"}, {"applied", "1"}});
    sim.control("fault", {{"kind", "http"}, {"action", "credit"}});   // the poll that follows fails too
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << "not known yet";
    Call(101, "4989123", 60);   // the customer calls meanwhile
    boxes.boxes.clear();

    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the click asked the service first";
    EXPECT_EQ(Tile(0).lbNotice->text(), "Start not confirmed");
    // The call was placed while the tile still showed Free, yet it belongs to this rental and is
    // billed by its stop.
    Click(0);
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS"), QStringList({"4989123"})) << Texts().toStdString();
    EXPECT_EQ(invoices.size(), 1);
}

// The service has stopped the booth but its answer is lost, so the calls are not stored when the
// window closes. The owed stop has to survive in the database, where a new window finds it.
TEST_F(BillingIntegrity, StopOwedWhenTheWindowClosesIsFinishedByTheNextOpeningsClick)
{
    TfBooths& window = Open();
    Click(0);
    const QString session = OpenSessionID();
    Call(101, "4989123", 60);
    sim.control("fault", {{"kind", "http"}, {"action", "stop"}, {"applied", "1"}});
    Click(0);
    window.UpdateStates();
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << "the service stopped the booth";
    EXPECT_EQ(Tile(0).lbNotice->text(), "Stop not finished");

    boxes.boxes.clear();
    // Answers the question at the first close. The second close asks it again, which gives the two
    // equal texts expected below.
    boxes.answers = {ui::MessageBoxes::Answer::No};
    window.aClose->trigger();
    EXPECT_TRUE(window.isVisible()) << "No keeps the window";
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    window.aClose->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(boxes.texts(), QStringList(2, "The stops of booth01 are not finished; they are finished when the booths "
                                            "window opens again. Close anyway?"));

    boxes.boxes.clear();
    Reopen();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(0).lbNotice->text(), "Stop not finished");
    // Opening the window marks the tile but leaves the stop unfinished. The click finishes it in
    // the session that was already open, so the session's id is unchanged.
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS from SESSIONS"), QStringList({session + "|1"}));
    EXPECT_EQ(Rows("select SESSION_ID, CALLED_NUM from CALLS"), QStringList({session + "|4989123"}));
    EXPECT_EQ(invoices.size(), 1);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << "the owed stop came first, not a new customer";
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse);
}

// Closing the main window during a stop must not cut the stop off: the close is put off until the
// calls are stored and the invoice is shown.
TEST_F(BillingIntegrity, EndingTheProgramDuringAStopWaitsForItAndItsInvoice)
{
    OpenThroughCommand();
    Click(0);
    Call(101, "4989123", 60);
    boxes.boxes.clear();
    sim.control("fault", {{"kind", "delay"}, {"action", "stop"}, {"ms", "800"}});
    // Starts as true, so the test fails if the timer does not fire during the click.
    bool closedDuringTheStop = true;
    // At 200 ms the second click is still waiting for the answer delayed by 800 ms, and events are
    // handled meanwhile, so the close arrives in the middle of the stop.
    QTimer::singleShot(200, shop.main(), [this, &closedDuringTheStop] {
        shop.main()->close();
        closedDuringTheStop = !shop.main()->isVisible();
    });
    Click(0);
    EXPECT_FALSE(closedDuringTheStop);
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"1"})) << Texts().toStdString();
    EXPECT_EQ(invoices.size(), 1);
    // The close that was put off comes through the event queue. No event loop runs here, so the
    // posted events are delivered by hand.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(shop.main()->isVisible()) << "the program ends once the stop is stored";
}

// The same rule for the booths window: 150 ms falls within the 600 ms the stop waits, and the
// window stays until the click has returned and the posted events are delivered.
TEST_F(BillingIntegrity, BoothsWindowClosedDuringAStopClosesAfterIt)
{
    TfBooths& window = Open();
    Click(0);
    Call(101, "4989123", 60);
    sim.control("fault", {{"kind", "delay"}, {"action", "stop"}, {"ms", "600"}});
    QTimer::singleShot(150, &window, [&window] { window.aClose->trigger(); });
    Click(0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"1"})) << Texts().toStdString();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window.isVisible());
}

// The refused store leaves things as a kill at that moment would: the booth is stopped at the
// service, and the answer is held by the tile in PendingStop. Restart destroys the tile, so the
// new window has to learn of the stop from the database and get both calls from the service again.
TEST_F(BillingIntegrity, ProgramKilledBetweenTheServicesStopAndTheStoreBillsAtTheNextStart)
{
    Open();
    Click(0);
    const QString session = OpenSessionID();
    Call(101, "4989123", 60);
    Call(101, "4930123456", 90);
    RefuseStores(true);
    Click(0);
    ASSERT_TRUE(Tile(0).PendingStop.has_value()) << Texts().toStdString();
    RefuseStores(false);

    Restart();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(0).lbNotice->text(), "Stop not finished");
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS from SESSIONS"), QStringList({session + "|2"}));
    EXPECT_EQ(Rows("select count(*) from CALLS where SESSION_ID = " + session), QStringList({"2"}));
    EXPECT_EQ(invoices.size(), 1);
}

// The first store is refused, then the same PendingStop is stored without the tile's knowledge.
// The next click must find the call and the session already stored, add nothing, and still print
// the invoice.
TEST_F(BillingIntegrity, RetriedStoreAfterALostCommitAnswerStoresNothingNewAndPrintsOneInvoice)
{
    Open();
    Click(0);
    const QString session = OpenSessionID();
    Call(101, "4989123", 60);
    RefuseStores(true);
    Click(0);
    RefuseStores(false);
    // The store committed, and the answer never came back (a server's connection broke).
    StoreStop(shop.context()->dbDialnook, *Tile(0).PendingStop);
    boxes.boxes.clear();
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS from SESSIONS"), QStringList({session + "|1"}));
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"1"}));
    EXPECT_EQ(invoices.size(), 1) << "the customer still had no invoice";
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
}

// A second client with the same login plays the other counter, so this window gets no answer to
// the start. The call of the earlier rental on the same booth has to stay with its own session.
TEST_F(BillingIntegrity, StopOfABoothStartedOnAnotherCounterBillsOnlyTheCallsOfThatRental)
{
    TfBooths& window = Open();
    Click(0);
    Call(101, "4989123", 60);
    Click(0);
    const QStringList earlier = Rows("select SESSION_ID, NUM_CALLS, TOTAL_COST_EURO from SESSIONS");

    TXMLRPC other(nullptr, sim.url());
    other.Authorize(sim.login, sim.password);
    // A copy, so the other client's start leaves the tile's own item alone.
    TBoothItem item = *Tile(0).BoothItem;
    other.BoothStart(item);
    Call(101, "4930123456", 45);   // no longer than the rental since the click could have lasted
    // Brings the foreign start to the tile, so that the next click is a stop.
    window.UpdateStates();
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse);
    boxes.boxes.clear();
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS order by CALL_ID"), QStringList({"4989123", "4930123456"}));
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS, TOTAL_COST_EURO from SESSIONS").mid(0, 1), earlier);
    EXPECT_EQ(invoices.size(), 2);
}

// The booth has no session here and its start is unknown. Its stop is asked twice: the first
// request fails before the service acts, the second after. What was recorded must be enough for
// the third click to finish.
TEST_F(BillingIntegrity, LostStopAnswerOfABoothStartedElsewhereBeforeItsFirstSessionIsFinishedByTheNextClick)
{
    Open();
    TXMLRPC other(nullptr, sim.url());
    other.Authorize(sim.login, sim.password);
    TBoothItem item = *Tile(0).BoothItem;
    other.BoothStart(item);
    Call(101, "4989123", 60);
    Reopen();
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse);
    // Neither a mark, a start nor an earlier stop of ours: the stop asked is still on record.
    sim.control("fault", {{"kind", "http"}, {"action", "stop"}});
    Click(0);
    TfBooths& window = Reopen();
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << "the service did not stop the booth";
    EXPECT_EQ(Tile(0).lbStarted->text(), "") << "the session's start is not known";
    sim.control("fault", {{"kind", "http"}, {"action", "stop"}, {"applied", "1"}});
    Click(0);
    window.UpdateStates();
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << "the service stopped the booth";
    EXPECT_EQ(Tile(0).lbNotice->text(), "Stop not finished");

    boxes.boxes.clear();
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS"), QStringList({"4989123"}));
    // Counts stopped sessions whose start equals the connect time of their call; one such row is
    // expected.
    EXPECT_EQ(Rows("select count(*) from SESSIONS s join CALLS c on c.SESSION_ID = s.SESSION_ID"
                   " where s.START_DATE = c.CONNECT_TIME and s.STOP_DATE is not null"),
              QStringList({"1"}))
        << "the unknown start is taken at the first call";
    EXPECT_EQ(invoices.size(), 1);
}

// The name has 60 characters and 50 are kept. The cut has to come before the insert, because the
// database refuses a text that is too long instead of shortening it.
TEST_F(BillingIntegrity, BoothNameLongerThanItsColumnIsStoredCutWhenStarting)
{
    Open();
    const QString name = QString(60, QLatin1Char('b'));
    Tile(0).SetBoothNum(name);
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse);
    EXPECT_EQ(Rows("select BOOTH_NUM from SESSIONS"), QStringList({name.left(50)}));
    Call(101, "4989123", 60);
    Click(0);
    EXPECT_EQ(Rows("select NUM_CALLS from SESSIONS"), QStringList({"1"})) << Texts().toStdString();
}

// Both sessions are open before the window exists and start long before the calls. Booth 102 stays
// disabled while 103 is enabled again, so a stop is finished from either state.
TEST_F(BillingIntegrity, DisabledBoothsTakenBackCountAndTheirStopsPrintTheInvoice)
{
    shop.database().isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
                         " values (50, 1, 102, 0, '2024-03-05 14:00:00', 'booth02');"
                         "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
                         " values (51, 1, 103, 0, '2024-03-05 14:00:00', 'booth03'); commit;");
    for (const int id : {102, 103}) {
        sim.control("booth", {{"id", QString::number(id)}, {"cancall", "1"}});
        Call(id, "4989123", 60);
        sim.control("booth", {{"id", QString::number(id)}, {"disabled", "1"}});
    }
    TfBooths& window = Open();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(1).State(), TBoothState::Disabled);
    EXPECT_TRUE(Tile(1).btnBooth->isEnabled()) << "its click finishes the stop";
    EXPECT_EQ(Tile(1).lbNotice->text(), "Stop not finished");

    sim.control("booth", {{"id", "103"}, {"disabled", "0"}});
    window.UpdateStates();
    EXPECT_EQ(Tile(2).State(), TBoothState::InUse);
    // Booth 102 owes a stop but is disabled and not counted; the one active booth is 103.
    EXPECT_EQ(window.ActiveBoothsCount(), 1);
    EXPECT_TRUE(window.UpdateTimer.isActive()) << "the board polls the booth in use";
    Click(2);
    Click(1);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    // The ids 50 and 51 show that the stops closed the sessions taken back and made no new ones.
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS from SESSIONS order by SESSION_ID"), QStringList({"50|1", "51|1"}));
    EXPECT_EQ(invoices.size(), 2);
    EXPECT_EQ(window.ActiveBoothsCount(), 0);
    EXPECT_FALSE(Tile(1).btnBooth->isEnabled()) << "disabled, and owing nothing";
}

// Two calls agree in number, second and length, so their place among equals has to tell them
// apart. This works across a repeated stop because the service answers in the same order.
TEST_F(BillingIntegrity, IdenticalCallsOfOneReplyAreEachBilledAndARetriedStopBillsThemOnce)
{
    Open();
    Click(0);
    const QString session = OpenSessionID();
    // Two 0-second calls to one number in the same second, each carrying the fee; a third
    // to another number in that second.
    for (const char* number : {"4989123", "4989123", "4989555"})
        sim.control("record", {{"id", "101"}, {"number", number}, {"ago", "5"}, {"length", "0"}, {"cost", "0"}});
    sim.control("fault", {{"kind", "http"}, {"action", "stop"}, {"applied", "1"}});
    Click(0);
    boxes.boxes.clear();
    Click(0);   // the service answers the same calls again, in the same order
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS where SESSION_ID = " + session + " order by CALL_ID"),
              QStringList({"4989123", "4989123", "4989555"}));
    // Without a duration a call costs its fee of 0.10 plus 20 percent VAT, so 0.12, and three make
    // 0.36.
    EXPECT_EQ(Rows("select NUM_CALLS, cast(TOTAL_COST_EURO as numeric(9, 4)) from SESSIONS"), QStringList({"3|0.36"}));
    EXPECT_EQ(Rows("select count(distinct CALL_KEY) from CALLS"), QStringList({"3"}));
    // The first 4989123 and the 4989555 have keys ending in |0; the one key that does not is that
    // of the second 4989123.
    EXPECT_EQ(Rows("select count(*) from CALLS where CALL_KEY not like '%|0'"), QStringList({"1"}))
        << "the first of identical calls keeps the key it always had";
}
