/*
 * Drives the booths window against a simulated phone service and checks what it makes of a called
 * number: the destination on the tile, the flag on a costly one, the stop of the booth when the
 * option asks for it, and the price window's answer. The call tests share one path: rent the first
 * booth, start a call in the simulator, make the window poll, then read the tile, the message
 * boxes and the database. The tile learns of a simulated call through that poll, so the poll has
 * to come before the checks.
 */
#include "BoothsFixture.h"
#include "booths/priceCheck.h"

#include <QLabel>

namespace {

// Calls from booth01 as the service shows them while they run.
class CallDestination : public BoothsFixture
{
protected:
    // The rented state is checked with EXPECT because GoogleTest's ASSERT macros need a void
    // function and this one returns the window. The boxes are emptied last, so a later check for
    // no messages counts just what the call itself raised.
    TfBooths& OpenAndStartFirst(bool AStopFlagged)
    {
        TfBooths& window = Open([AStopFlagged](TOptionsContainer& AOptions) { AOptions.StopFlaggedCalls = AStopFlagged; });
        Click(0);
        EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
        boxes.boxes.clear();
        return window;
    }

    void Dial(TfBooths& AWindow, const QString& ANumber)
    {
        // 101 is the booth's id at the service; messages and journal name the same booth booth01.
        sim.control("call", {{"id", "101"}, {"number", ANumber}});
        AWindow.aRefresh->trigger();
    }
};

} // namespace

TEST_F(CallDestination, TileNamesTheDestinationAndFlagsACostlyNumberAsItsCallStarts)
{
    TfBooths& window = OpenAndStartFirst(false);
    Dial(window, "4930123456");
    ASSERT_EQ(Tile(0).State(), TBoothState::InCall);
    EXPECT_EQ(Tile(0).lbCountry->text(), "Germany, Berlin (fixed line)");
    EXPECT_TRUE(Tile(0).lbNotice->isHidden()) << Tile(0).lbNotice->text().toStdString();

    sim.control("hangup", {{"id", "101"}, {"length", "30"}});
    window.aRefresh->trigger();
    EXPECT_EQ(Tile(0).lbCountry->text(), "");
    // A second call of the same rental to a premium-rate line: flagged, and without the
    // option the customer talks on.
    Dial(window, "449098765432");
    ASSERT_EQ(Tile(0).State(), TBoothState::InCall);
    EXPECT_EQ(Tile(0).lbCountry->text(), "United Kingdom (premium rate)");
    EXPECT_FALSE(Tile(0).lbNotice->isHidden());
    EXPECT_EQ(Tile(0).lbNotice->text(), "Premium rate");
    // Running the event loop for a moment gives a stop that was put off until after the poll the
    // time to happen; checked at once, a wrongly stopped booth could still show InCall.
    QTest::qWait(50);
    EXPECT_EQ(Tile(0).State(), TBoothState::InCall);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();

    sim.control("hangup", {{"id", "101"}, {"length", "20"}});
    window.aRefresh->trigger();
    EXPECT_TRUE(Tile(0).lbNotice->isHidden()) << "the flag goes with its call";
    // The flagged call is journaled once, as it started, with the session it belongs to;
    // the ordinary one is not.
    EXPECT_EQ(Rows("select o.USERNAME, j.KIND, j.SUBJECT = 'SESSION_ID=' || s.SESSION_ID || '; BOOTH=booth01', j.AFTER_VALUE"
                   " from JOURNAL j join OPERATORS o on o.OPERATOR_ID = j.OPERATOR_ID, SESSIONS s"
                   " where j.KIND starting with 'flagged' order by j.ENTRY_NO"),
              QStringList({"root|flagged-call|true|CALLED_NUM=449098765432; DESTINATION=United Kingdom (premium rate);"
                           " FLAG=Premium rate"}));
}

TEST_F(CallDestination, WithTheOptionAFlaggedCallStopsItsBoothAndIsBilled)
{
    TfBooths& window = OpenAndStartFirst(true);
    Dial(window, "18765123456");
    // The stop may finish after the dialling has returned, so the event loop runs until the tile
    // is free, for at most three seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Tile(0).State() == TBoothState::Free; }, 3000)) << Texts().toStdString();
    // No route of the working group prices Jamaica: the call is stored all the same, unpriced.
    EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), "booth01 was stopped: it called 18765123456 (+1, not US/Canada).");
    EXPECT_EQ(Rows("select CALLED_NUM from CALLS"), QStringList({"18765123456"}));
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is not null"), QStringList({"1"}));
    EXPECT_EQ(invoices.size(), 1);
    EXPECT_EQ(window.ActiveBoothsCount(), 0) << "stopped in its call, the booth is free again";
    // With the option on, one call leaves two entries with the same values: first that it was
    // flagged, then that it was stopped for it.
    EXPECT_EQ(Rows("select KIND, AFTER_VALUE from JOURNAL where KIND starting with 'flagged' order by ENTRY_NO"),
              QStringList({"flagged-call|CALLED_NUM=18765123456; DESTINATION=Jamaica (mobile); FLAG=+1, not US/Canada",
                           "flagged-stop|CALLED_NUM=18765123456; DESTINATION=Jamaica (mobile); FLAG=+1, not US/Canada"}));
}

TEST_F(CallDestination, WithTheOptionAnOrdinaryCallRunsOn)
{
    TfBooths& window = OpenAndStartFirst(true);
    Dial(window, "4930123456");
    QTest::qWait(50);
    EXPECT_EQ(Tile(0).State(), TBoothState::InCall);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
}

TEST_F(CallDestination, ThePriceOfACallIsAskedFromTheBoardsToolBar)
{
    TfBooths& window = Open();
    window.aPriceCheck->trigger();
    ASSERT_TRUE(window.PriceCheck);
    TfPriceCheck& check = *window.PriceCheck;
    EXPECT_TRUE(check.isVisible());
    window.aPriceCheck->trigger();
    EXPECT_EQ(window.findChildren<TfPriceCheck*>().size(), 1) << "the open window comes forward";

    // Typed key by key, the number passes through its unfinished forms; the plus sign and the
    // spaces do not keep it from matching route 004930.
    QTest::keyClicks(check.edNumber, "+49 30 1234567");
    EXPECT_EQ(check.lbDestination->text(), "Germany, Berlin (fixed line)");
    EXPECT_EQ(check.lbRoute->text(), "Berlin (004930)");
    // The net rates of 2.40 a minute and 0.20 a call, with 20 % VAT: 2.40 x 1.2 = 2.88 and 0.20 x
    // 1.2 = 0.24.
    EXPECT_EQ(check.lbPricePerMinute->text(), "2.88 \u20AC, VAT included");
    EXPECT_EQ(check.lbConnectionFee->text(), "0.24 \u20AC, VAT included");
    EXPECT_TRUE(check.lbFlag->isHidden());

    check.edNumber->setText("449098765432");
    EXPECT_EQ(check.lbDestination->text(), "United Kingdom (premium rate)");
    EXPECT_FALSE(check.lbFlag->isHidden());
    EXPECT_EQ(check.lbFlag->text(), "Premium rate");
    EXPECT_EQ(check.lbRoute->text(), "No rate of the working rates for this number");
    // The destination is named even where no rate is found, and the 2.88 of the number before must
    // not stay on show.
    EXPECT_EQ(check.lbPricePerMinute->text(), "");

    check.edNumber->setText("call me");
    EXPECT_EQ(check.lbDestination->text(), "Type the number with its country code.");
    EXPECT_TRUE(boxes.boxes.isEmpty()) << Texts().toStdString();
}
