/*
 * Walks a booth through a rental, from start through calls to stop, store and invoice, and breaks
 * single steps on the way. A click may ask for confirmation, talks to the service and writes
 * sessions and calls; the tests read the committed rows back and compare them as text. Where a
 * step fails, they check what the tile and the open session keep, then click again and expect the
 * work to be finished once. Failures of a click show in a box, failures of a poll in the window's
 * strip.
 */
#include "BoothsFixture.h"

#include "service/XMLRPC.h"
#include "platform/ui/TroubleStrip.h"

#include <QLabel>

namespace {

// STOP_DATE is read as a truth value, so the expected rows do not depend on the clock. The order
// by id puts an earlier customer's session first, which the comparisons by index need.
const QString SessionColumns = "select SESSION_ID, BOOTH_ID, NUM_CALLS, STOP_DATE is not null, TOTAL_COST_EURO, TOTAL_COST_LOCAL"
                               " from SESSIONS order by SESSION_ID";
// Ordered by CALL_ID, so the rows can be compared in the order in which the calls were made.
const QString CallColumns = "select SESSION_ID, CALLED_NUM, CALL_LENGTH_S, BILL_LENGTH_S, CALL_LENGTH_R, ROUTE_NAME,"
                            " SELLING_PRICE_EURO, CONNECTION_FEE_EURO, VAT_EURO, SELLING_PRICE_LOCAL from CALLS order by CALL_ID";

// Totals compared to four decimals: the sums of doubles are not exact.
QStringList Rounded(const QStringList& rows)
{
    QStringList out;
    for (const QString& row : rows) {
        QStringList fields = row.split('|');
        for (QString& field : fields) {
            bool number = false;
            const double value = field.toDouble(&number);
            // Rewrites a field if it is a number with a decimal point: 1.7999999999999998 becomes
            // 1.8000. The called number 4930123456 has no point, 00:01:30.000 is not a number, and
            // a plain 0 stays 0, as the expected rows have it.
            if (number && field.contains('.'))
                field = QString::number(value, 'f', 4);
        }
        out.append(fields.join('|'));
    }
    return out;
}

// Names booth01, so it fits the tests that click tile 0.
const QString InCallRefusal = "You cannot stop booth01 right now: a call is running. Stop it when the call has ended.";

class BoothFlows : public BoothsFixture
{
protected:
    // Checks with EXPECT, because ASSERT returns without a value and does not compile in a method
    // that returns a reference; a failed start therefore does not end the test. The boxes are
    // cleared so that a test sees what its own steps bring up.
    TfBooths& OpenAndStartFirst()
    {
        TfBooths& window = Open();
        Click(0);
        EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
        boxes.boxes.clear();
        return window;
    }
};

} // namespace

// A full rental at known rates. The third number has no rate: it is reported in a box, but the
// call is still stored, at a price of zero, and counted in the session.
TEST_F(BoothFlows, ThreeCallsStoreThreeRowsAndTheTotalsAndPrintTheInvoice)
{
    TfBooths& window = OpenAndStartFirst();
    // Polling follows the count of active booths: the timer and the refresh action are on while
    // one is rented, and off at the end when the count is back to 0.
    EXPECT_EQ(window.ActiveBoothsCount(), 1);
    EXPECT_TRUE(window.UpdateTimer.isActive());
    EXPECT_TRUE(window.aRefresh->isEnabled());
    // Kept now, since the stop sets LocalSessionID back to 0.
    const int session = Tile(0).BoothItem->LocalSessionID;
    EXPECT_EQ(Rows("select SESSION_ID, BOOTH_ID, BOOTH_NUM, STOP_DATE from SESSIONS"),
              QStringList({QString::number(session) + "|101|booth01|<null>"}));

    // Both 0049 and 004930 match this number; the longer route gives 1.20 a minute instead of
    // 0.60.
    Call(101, "4930123456", 90);   // Berlin, the longer route
    Call(101, "4989123", 60);      // Germany
    Call(101, "33140000", 30);     // no rate
    Click(0);

    EXPECT_EQ(boxes.texts(), QStringList({"Unable to find rate for number: 33140000"}));
    const QString id = QString::number(session);
    // For Berlin, 90 seconds at 1.20 a minute make 1.80, with the fee 1.90, and 20 percent VAT on
    // that is 0.38. For Munich, 0.60 and the fee make 0.70, with VAT of 0.14.
    EXPECT_EQ(Rounded(Rows(CallColumns)),
              QStringList({id + "|4930123456|90|90|00:01:30.000|Germany - Berlin|1.8000|0.1000|0.3800|3.6000",
                           id + "|4989123|60|60|00:01:00.000|Germany - Munich|0.6000|0.1000|0.1400|1.2000",
                           id + "|33140000|30|30|00:00:30.000|France|0|0|0|0"}))
        << "the route the service reported is stored, not the rate's";
    // The calls come to 2.28 and 0.84, together 3.12; in local currency 4.56 and 1.68 make 6.24.
    // The call without a rate adds nothing to the totals but is the third in NUM_CALLS.
    EXPECT_EQ(Rounded(Rows(SessionColumns)), QStringList({id + "|101|3|true|3.1200|6.2400"}));
    EXPECT_EQ(Rounded(Rows("select sum(SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) from CALLS")),
              QStringList({"3.1200"}));
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_TRUE(invoices[0].contains("4930123456")) << invoices[0].toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
    EXPECT_EQ(Tile(0).BoothItem->LocalSessionID, 0);
    EXPECT_FALSE(Tile(0).BoothItem->LastCDRID.Known());
    EXPECT_EQ(window.ActiveBoothsCount(), 0);
    EXPECT_FALSE(window.UpdateTimer.isActive());
    EXPECT_FALSE(window.aRefresh->isEnabled());
}

// The session row made by the start is deleted by the stop when the service has no calls for it,
// so no empty session is left and there is nothing to invoice.
TEST_F(BoothFlows, StopWithoutCallsDeletesTheSessionAndPrintsNothing)
{
    OpenAndStartFirst();
    Click(0);
    EXPECT_TRUE(Rows(SessionColumns).isEmpty());
    EXPECT_TRUE(invoices.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
}

// The fixture's configuration turns confirmations off, so the option is switched on before the
// window opens.
TEST_F(BoothFlows, ConfirmationsAskAndNoEndsTheClick)
{
    Open([](TOptionsContainer& options) { options.ConfirmBoothActions = true; });
    // Used up in order: No to the first start, Yes to the second, No to the stop.
    boxes.answers = {ui::MessageBoxes::Answer::No, ui::MessageBoxes::Answer::Yes, ui::MessageBoxes::Answer::No};
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse);
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse);
    EXPECT_EQ(boxes.texts(), QStringList({"Start booth booth01?", "Start booth booth01?", "Stop booth booth01?"}));
}

// A refused start has not taken effect at the service, so no session row may stay behind. One left
// open would look like a rental that is still running.
TEST_F(BoothFlows, FailedStartAtTheServiceLeavesTheTileFreeAndNoSession)
{
    Open();
    sim.control("fault", {{"kind", "refused"}, {"action", "start"}});
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
    EXPECT_TRUE(Rows(SessionColumns).isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("XMLRPC.BoothStart: ")) << Texts().toStdString();
}

// The mark from the start has to outlive the failed stop. With a later mark, the call made before
// the first attempt could drop out of the repeated one.
TEST_F(BoothFlows, FailedStopAtTheServiceIsRepeatedWithTheSameMark)
{
    OpenAndStartFirst();
    const TCallMark mark = Tile(0).BoothItem->LastCDRID;
    Call(101, "4989123", 60);
    sim.control("fault", {{"kind", "refused"}, {"action", "stop"}});
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("XMLRPC.BoothStop: ")) << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse);
    EXPECT_EQ(Tile(0).BoothItem->LastCDRID, mark);
    // The session is still open and no call is stored, so the second click begins from the same
    // state as the first.
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is null"), QStringList({"1"}));
    EXPECT_TRUE(Rows(CallColumns).isEmpty());

    Click(0);
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"1"})) << Texts().toStdString();
    EXPECT_EQ(Rows("select NUM_CALLS from SESSIONS where STOP_DATE is not null"), QStringList({"1"}));
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
}

// The limit of 300 ms runs out well before the answer at 1500 ms, so the click reports a failure
// although the service has stopped the booth.
TEST_F(BoothFlows, StopThatTimedOutAfterTheServiceStoppedTheBoothIsRepeatedByTheNextClick)
{
    TfBooths& window = OpenAndStartFirst();
    Call(101, "4989123", 60);
    shop.context()->XMLRPC->SetStallLimit(300);
    sim.control("fault", {{"kind", "delay"}, {"action", "stop"}, {"ms", "1500"}});
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("XMLRPC.BoothStop: ")) << Texts().toStdString();
    QTest::qWait(1500);   // the late answer arrives and is dropped
    // Set back to a long limit, or an answer that is merely slow would fail the requests that
    // follow.
    shop.context()->XMLRPC->SetStallLimit(30000);

    window.aRefresh->trigger();
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << "the service stopped the booth";
    EXPECT_EQ(Tile(0).lbNotice->text(), "Stop not finished");
    EXPECT_TRUE(Tile(0).btnBooth->accessibleName().contains("Stop not finished"));
    boxes.boxes.clear();

    // The tile shows Free, but the owed stop comes before a new rental: this click bills the call,
    // and the next one starts the booth.
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"1"})) << "the call is billed, not left behind";
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is not null"), QStringList({"1"}));
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
    EXPECT_TRUE(Tile(0).lbNotice->isHidden());
    EXPECT_EQ(invoices.size(), 1);

    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the next click starts a new customer";
}

// The session row locked by another writer: the stop asked cannot be recorded, so the
// stop is not sent (a stop the program could forget must never reach the service).
TEST_F(BoothFlows, StopWhoseAskingCannotBeRecordedIsNotSent)
{
    TfBooths& window = OpenAndStartFirst();
    const QString session = QString::number(Tile(0).BoothItem->LocalSessionID);
    Call(101, "4989123", 60);
    db::Database& database = shop.context()->dbDialnook;
    // Held by pointer so that the transaction can be rolled back and destroyed halfway through the
    // test.
    auto locker = std::make_unique<db::Transaction>(database, db::Transaction::WriteSnapshot);
    {
        // The inner block ends the query before its transaction is rolled back.
        db::Query lock(database, *locker);
        // Changes no value, but the uncommitted update keeps other writers off the row.
        lock.setSql("update SESSIONS set BOOTH_NUM = BOOTH_NUM where SESSION_ID = " + session);
        lock.exec();
    }
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("booth01 was not stopped: ")) << Texts().toStdString();
    locker->rollback();
    locker.reset();
    window.UpdateStates();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the service still runs the booth";
    // The 0 shows that the failed attempt left no request on record, so nothing is owed and the
    // next click is an ordinary stop.
    EXPECT_EQ(Rows("select STOP_ASKED from SESSIONS where STOP_DATE is null"), QStringList({"0"}));
    boxes.boxes.clear();
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select count(*) from CALLS where SESSION_ID = " + session), QStringList({"1"}));
}

// Here the service's answer has arrived and the write fails. Calls and stop date are stored
// together or not at all, so after the refusal the session is open and without calls, and the tile
// keeps the answer in PendingStop for the next click.
TEST_F(BoothFlows, DatabaseFailureDuringTheWriteStoresNothingAndTheNextClickStoresEverything)
{
    OpenAndStartFirst();
    const QString session = QString::number(Tile(0).BoothItem->LocalSessionID);
    Call(101, "4930123456", 90);
    Call(101, "4989123", 60);
    Call(101, "4989124", 61);

    RefuseStores(true);
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(boxes.boxes[0].text.contains("not stored")) << Texts().toStdString();
    EXPECT_TRUE(Rows(CallColumns).isEmpty()) << "no call of a failed write is committed";
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is null"), QStringList({"1"}));
    EXPECT_TRUE(Tile(0).PendingStop.has_value());
    EXPECT_EQ(Tile(0).lbNotice->text(), "Stop not stored");
    EXPECT_TRUE(invoices.isEmpty());

    // The poll reads the booth's state from the service anew; it must not clear the answer that
    // still has to be stored.
    fBooths->aRefresh->trigger();
    EXPECT_TRUE(Tile(0).PendingStop.has_value()) << "a poll keeps the waiting stop";
    RefuseStores(false);
    // Any request to the service would now be refused: the retry only writes.
    sim.control("fault", {{"kind", "refused"}, {"count", "5"}});
    boxes.boxes.clear();
    // Writes the three calls from PendingStop without a request, so the refusals set above do not
    // matter.
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
    EXPECT_EQ(Rows("select count(*) from CALLS where SESSION_ID = " + session), QStringList({"3"}));
    EXPECT_EQ(Rows("select NUM_CALLS from SESSIONS where STOP_DATE is not null"), QStringList({"3"}));
    EXPECT_EQ(Rows("select count(*) from SESSIONS"), QStringList({"1"}));
    EXPECT_FALSE(Tile(0).PendingStop.has_value());
    EXPECT_EQ(invoices.size(), 1);
    // The retry sent nothing, so the refusals are still waiting; they are dropped here.
    sim.control("clear", {});
}

// The service starts the booth, but the window cannot store a session for it. The danger is that
// the new customer's calls end up in the last session stored for this booth, so that session and
// its call are saved first and compared at the end.
TEST_F(BoothFlows, StartWhoseSessionInsertFailsNeverTouchesTheEarlierSession)
{
    TfBooths& window = OpenAndStartFirst();
    Call(101, "4989123", 60);
    Click(0);
    const QStringList earlier = Rows(SessionColumns);
    const QStringList earlierCalls = Rows(CallColumns);
    ASSERT_EQ(earlier.size(), 1);

    // The next session key collides with the stored session: the insert fails.
    Execute("alter sequence GEN_SESSION_ID restart with 0");
    boxes.boxes.clear();
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1) << Texts().toStdString();
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);

    // The failed click left the tile Free; the poll brings it in line with the service, so the
    // next click is a stop.
    window.UpdateStates();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the service runs the booth";
    Call(101, "4930123456", 90);
    boxes.boxes.clear();
    // This insert succeeds where the earlier one failed, because a sequence does not take back a
    // number when its insert fails: the next key is a new one.
    Click(0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "the stop made the booth a session of its own first: " << Texts().toStdString();
    const QStringList sessions = Rows(SessionColumns);
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions[0], earlier[0]) << "the earlier customer's session is untouched";
    EXPECT_EQ(Rows(CallColumns).mid(0, 1), earlierCalls);
    // The first field of the row is SESSION_ID, so this counts the calls of the new session.
    EXPECT_EQ(Rows("select count(*) from CALLS where SESSION_ID = " + sessions[1].section('|', 0, 0)), QStringList({"1"}));
    EXPECT_EQ(invoices.size(), 2);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
}

// The refresh waits 600 ms for its answer and handles events meanwhile, so the click at 200 ms
// lands in the middle of a request. The click's first request, for the credit, is refused as busy,
// and the stop goes no further.
TEST_F(BoothFlows, ClickDuringABusyRefreshReportsTheRefusal)
{
    TfBooths& window = OpenAndStartFirst();
    sim.control("fault", {{"kind", "delay"}, {"action", "state"}, {"ms", "600"}});
    QTimer::singleShot(200, [this] { Click(0); });
    window.aRefresh->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1) << Texts().toStdString();
    EXPECT_EQ(boxes.boxes[0].text, "XMLRPC.Credit: XMLRPC.Transfer: Busy.");
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "nothing stopped";
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is null"), QStringList({"1"}));
}

// A failed poll must not stop the polling, or the board would stay as it is until somebody clicks.
// The tiles keep their last state, and the strip goes with the next good answer.
TEST_F(BoothFlows, FailedPollKeepsPollingAndTheNextGoodPollUpdatesTheBoard)
{
    TfBooths& window = OpenAndStartFirst();
    sim.control("fault", {{"kind", "http"}, {"action", "state"}, {"code", "503"}});
    window.aRefresh->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "a strip, no box: " << Texts().toStdString();
    EXPECT_FALSE(window.stTrouble->isHidden());
    EXPECT_EQ(window.stTrouble->text(), "The telephony service did not answer (HTTP 503). The booths keep their state; "
                                        "the program tries again at the next refresh.");
    // The text of the strip is for the operator; the failing request is named in its details.
    EXPECT_TRUE(window.stTrouble->details().startsWith("XMLRPC.BoothsStates: ")) << window.stTrouble->details().toStdString();
    EXPECT_TRUE(window.aRefresh->isEnabled()) << "Refresh stays available";
    EXPECT_TRUE(window.UpdateTimer.isActive()) << "polling goes on";

    // Without a hangup the call goes on, so the next poll finds the booth in a call.
    sim.control("call", {{"id", "101"}, {"number", "4930555"}});
    window.aRefresh->trigger();
    EXPECT_EQ(Tile(0).State(), TBoothState::InCall);
    EXPECT_EQ(Tile(0).lbNumber->text(), "4930555");
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(window.stTrouble->isHidden()) << "the strip goes once the service answers";
}

// A box handles events while it is open, so the timer can poll beneath it. If failed polls opened
// boxes too, they would pile up over the one on screen.
TEST_F(BoothFlows, FailingPollsNeverStackBoxesOverTheBoardsBoxes)
{
    TfBooths& window = OpenAndStartFirst();
    QStringList shown;
    int deepest = 0;
    int depth = 0;
    // Takes the recorder's place for this test. The function refers to local variables, so the
    // previous presenter has to be back before the test returns.
    const auto previous = ui::MessageBoxes::setPresenter([&](const ui::MessageBoxes::Box& box) {
        shown.append(box.text);
        // Counts the boxes open at the same time: a box opened by one of the polls below would
        // enter this function again and raise the depth to 2.
        deepest = std::max(deepest, ++depth);
        // Polls that fail while the box is on screen, as the timer would run them.
        sim.control("fault", {{"kind", "http"}, {"action", "credit"}, {"count", "2"}});
        window.aRefresh->trigger();
        window.aRefresh->trigger();
        --depth;
        return ui::MessageBoxes::Answer::Ok;
    });
    // First a failed poll with no box on screen, which must not open one.
    sim.control("fault", {{"kind", "http"}, {"action", "credit"}});
    window.aRefresh->trigger();
    EXPECT_TRUE(shown.isEmpty()) << "a failed poll shows in the strip";
    EXPECT_FALSE(window.stTrouble->isHidden());
    sim.control("clear", {});

    shown.clear();
    sim.control("call", {{"id", "101"}, {"number", "4930555"}});
    Click(0);
    EXPECT_EQ(shown, QStringList({InCallRefusal})) << "a click's box";
    ui::MessageBoxes::setPresenter(previous);
    // Exactly 1: the click's box was shown, and none opened over it.
    EXPECT_EQ(deepest, 1);
}

// The refusal changes nothing: the session stays open, and a second click during the call is
// refused in the same way.
TEST_F(BoothFlows, BoothInCallCannotBeStopped)
{
    OpenAndStartFirst();
    sim.control("call", {{"id", "101"}, {"number", "4930555"}});
    Click(0);
    EXPECT_EQ(boxes.texts(), QStringList({InCallRefusal}));
    EXPECT_EQ(Tile(0).State(), TBoothState::InCall);
    boxes.boxes.clear();
    Click(0);
    EXPECT_EQ(boxes.texts(), QStringList({InCallRefusal}));
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is null"), QStringList({"1"}));
}
