/*
 * Runs whole rentals against the service simulator, with calls in the stop reply that cannot be
 * true, and checks where each one ends up. A test opens the shop, starts a booth, records calls
 * while it is in use and stops it; genuine calls must then be in CALLS and on the session's bill,
 * the others in HELD_CALLS without a decision. The second test goes on to the calls window, where
 * held calls are billed or dismissed and the session and the journal have to follow.
 */
#include "BoothsFixture.h"

#include "shop/heldCallDecisions.h"
#include "history/Calls.h"
#include "history/HeldCallsView.h"
#include "platform/ui/Grid.h"

#include <QLabel>

// A stop reply whose calls make no sense for their rental (a broken or hostile service) is
// never priced into the customer's bill nor lost: each such call is held with its reason.

namespace {

class ImplausibleCalls : public BoothsFixture
{
protected:
    // Records a call for booth 101 to a fixed number at no cost; a field passed in takes the place
    // of its default, as the cost of -5 does.
    void Record(const ServiceSim::Fields& fields)
    {
        // The simulator takes a field's first value: the case's before the defaults.
        sim.control("record", fields + ServiceSim::Fields{{"id", "101"}, {"number", "4989123"}, {"cost", "0"}});
    }
};

} // namespace

TEST_F(ImplausibleCalls, EachIsHeldWithItsReasonAndTheRestOfTheStopIsBilled)
{
    Open();
    Click(0);
    // Read while the booth is still in use: the session is found by its missing stop date, which
    // the second click fills in.
    const QString session = Rows("select SESSION_ID from SESSIONS where STOP_DATE is null").value(0);
    Record({{"length", "30"}});   // a genuine call
    Record({{"length", "-60"}});
    Record({{"length", "2147483647"}});
    Record({{"length", "20"}, {"cost", "-5"}});
    Record({{"length", "45"}, {"connect", "253402214400"}});   // 9999-12-31
    // Cleared so that the messages checked below can come only from the stop.
    boxes.boxes.clear();
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS, cast(TOTAL_COST_EURO as numeric(9, 4)) from SESSIONS"),
              QStringList({session + "|1|0.48"}))
        << "only the genuine call is billed";
    EXPECT_EQ(Rows("select SESSION_ID, CALL_LENGTH_S from CALLS"), QStringList({session + "|30"}));
    // The rows follow the order of recording, so the reasons read 1, 2, 4, 3: negative length,
    // longer than the rental, negative cost, outside the rental. The reported values are kept as
    // they came, and a null decision means that nobody has decided yet.
    EXPECT_EQ(Rows("select SESSION_ID, REASON, CALL_LENGTH_S, PURCHASING_PRICE_EURO, DECISION from HELD_CALLS"
                   " order by HELD_CALL_ID"),
              QStringList({session + "|1|-60|0|<null>", session + "|2|2147483647|0|<null>", session + "|4|20|-5|<null>",
                           session + "|3|45|0|<null>"}));
    EXPECT_TRUE(Rows("select STOP_DATE from SESSIONS").value(0).startsWith(QString::number(QDate::currentDate().year())))
        << "a connect time in the year 9999 does not stretch the rental";
    EXPECT_TRUE(Texts().contains("4 calls of booth01 are held")) << Texts().toStdString();
    EXPECT_EQ(Tile(0).lbNotice->text(), "4 calls held");
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_FALSE(invoices[0].contains("-60")) << invoices[0].toStdString();

    // The booth's next customer is billed her call.
    Click(0);
    // The notice belongs to the previous rental and has to be gone once the next one starts.
    EXPECT_EQ(Tile(0).lbNotice->text(), "");
    Call(101, "4930123456", 45);
    Click(0);
    EXPECT_EQ(Rows("select count(*) from CALLS where CALLED_NUM = '4930123456'"), QStringList({"1"})) << Texts().toStdString();
}

// One genuine and two held calls: the first held one is billed, the second dismissed. The total
// goes from 0.48 to 0.60 with the billing and does not move with the dismissal.
TEST_F(ImplausibleCalls, AnAdministratorBillsOrDismissesEachInTheCallsWindowOnce)
{
    Open();
    Click(0);
    const QString session = Rows("select SESSION_ID from SESSIONS where STOP_DATE is null").value(0);
    Record({{"length", "30"}});
    Record({{"length", "-60"}});
    Record({{"length", "20"}, {"cost", "-5"}});
    Click(0);
    boxes.boxes.clear();

    TfCalls calls(*shop.context());
    calls.show();
    ASSERT_EQ(calls.HeldCalls->dsetHeldCalls.rowCount(), 2);
    calls.grSessions->setActiveLevel(2);
    // One answer for each action; the count of boxes below shows that both asked for confirmation,
    // and asked once.
    boxes.answers = {ui::MessageBoxes::Answer::Yes, ui::MessageBoxes::Answer::Yes};
    calls.HeldCalls->dsetHeldCalls.setRecNo(0);   // the call of -60 s: its fee and VAT
    calls.HeldCalls->aBillHeldCall->trigger();
    calls.HeldCalls->dsetHeldCalls.setRecNo(1);
    calls.HeldCalls->aDismissHeldCall->trigger();
    EXPECT_EQ(boxes.boxes.size(), 2u) << Texts().toStdString();
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS, cast(TOTAL_COST_EURO as numeric(9, 4)) from SESSIONS"),
              QStringList({session + "|2|0.6"}));
    // The reported length of -60 is kept, but the call is billed for 0 seconds, so it adds just
    // 0.12 and never takes anything off the total.
    EXPECT_EQ(Rows("select CALL_LENGTH_S, BILL_LENGTH_S, CALL_LENGTH_R from CALLS order by CALL_ID"),
              QStringList({"30|30|00:00:30.000", "-60|0|<null>"}));
    // The left join keeps the dismissed call in the result: it has no row in CALLS, so its
    // comparison gives null where the billed one gives true.
    EXPECT_EQ(Rows("select h.DECISION, o.USERNAME, h.DECIDED_AT is not null, h.CALL_ID = c.CALL_ID from HELD_CALLS h"
                   " join OPERATORS o on o.OPERATOR_ID = h.DECIDED_BY left join CALLS c on c.CALL_KEY = h.CALL_KEY"
                   " order by h.HELD_CALL_ID"),
              QStringList({"1|root|true|true", "2|root|true|<null>"}));
    EXPECT_EQ(calls.HeldCalls->dsetHeldCalls.value(QStringLiteral("DECISION_TEXT")).toString(), "dismissed");
    EXPECT_FALSE(calls.HeldCalls->aBillHeldCall->isEnabled()) << "a decided call is decided";
    EXPECT_EQ(calls.dsetSessions.value(QStringLiteral("NUM_CALLS")).toInt(), 2) << "the sessions' list follows";

    // Another counter's window still shows the call undecided: its decision is refused.
    const int billed = Rows("select HELD_CALL_ID from HELD_CALLS where DECISION = 1").value(0).toInt();
    // Calls the function directly, because the window has already disabled its own action. The
    // refusal must come from the stored decision, and the count after it shows that the billed
    // call is still there.
    EXPECT_THROW(DismissHeldCall(shop.context()->dbDialnook, billed, 1), EHeldCallDecided);
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"2"}));

    // Each decision is journaled with the session's total before and after; the refused one is not.
    EXPECT_EQ(Rows("select o.USERNAME, j.KIND, j.BEFORE_VALUE, j.AFTER_VALUE from JOURNAL j"
                   " join OPERATORS o on o.OPERATOR_ID = j.OPERATOR_ID"
                   " where j.KIND starting with 'held' order by j.ENTRY_NO"),
              QStringList({"root|held-billed|TOTAL_COST_EURO=0.4800|TOTAL_COST_EURO=0.6000",
                           "root|held-dismissed|TOTAL_COST_EURO=0.6000|TOTAL_COST_EURO=0.6000"}));
}

// The edge case with nothing left to bill: the session must still get its stop date, with 0 calls
// and a total of 0, and the booth must be free again. The held call stays linked to that session,
// so it can still be decided later.
TEST_F(ImplausibleCalls, AStopWhoseEveryCallIsHeldKeepsItsSessionClosedAndInvoicesNothing)
{
    Open();
    Click(0);
    const QString session = Rows("select SESSION_ID from SESSIONS where STOP_DATE is null").value(0);
    Record({{"length", "-1"}});
    boxes.boxes.clear();
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << Texts().toStdString();
    EXPECT_EQ(Tile(0).lbNotice->text(), "1 call held");
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS, TOTAL_COST_EURO, STOP_DATE is not null from SESSIONS"),
              QStringList({session + "|0|0|true"}));
    EXPECT_EQ(Rows("select SESSION_ID from HELD_CALLS"), QStringList({session}));
    EXPECT_TRUE(invoices.isEmpty());
}
