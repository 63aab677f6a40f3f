#include "TwoCountersFixture.h"

#include "history/Checkout.h"
#include "history/PaymentCorrection.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/sessionLedger.h"

#include <QLineEdit>

namespace {

TEST_F(TwoCountersAtTheBooths, AStaleTileNeverStopsOrBillsTheNextCustomersRental)
{
    OpenA();
    ClickOn(*windowA);
    const int first = TileOf(*windowA).BoothItem->LocalSessionID;
    ASSERT_NE(first, 0) << BoxTexts().toStdString();
    OpenB();
    ASSERT_EQ(TileOf(*windowB).BoothItem->LocalSessionID, first) << "B takes the session back";

    // A stops and bills the first customer, then starts the booth for the next one.
    Call(101, "4930123", 60);
    ClickOn(*windowA);
    ASSERT_EQ(invoices.size(), 1) << BoxTexts().toStdString();
    ClickOn(*windowA);
    const int second = TileOf(*windowA).BoothItem->LocalSessionID;
    ASSERT_NE(second, 0);
    Call(101, "4930999", 45);

    // B's tile still shows the first session: its click stops nothing and bills nothing.
    Boxes().boxes.clear();
    ClickOn(*windowB);
    EXPECT_TRUE(BoxTexts().contains("booth01 was stopped at another counter meanwhile")) << BoxTexts().toStdString();
    EXPECT_EQ(TileOf(*windowB).BoothItem->LocalSessionID, second) << "B's tile shows the session open now";
    EXPECT_EQ(TileOf(*windowB).Deposit, 5.0);
    EXPECT_EQ(invoices.size(), 1);
    windowA->UpdateStates();
    EXPECT_EQ(TileOf(*windowA).State(), TBoothState::InUse) << "the next customer's rental runs on";

    // A stops her booth: her call is billed to her session, her deposit stays with it.
    ClickOn(*windowA);
    EXPECT_EQ(invoices.size(), 2);
    EXPECT_EQ(Rows("select SESSION_ID, NUM_CALLS, STOPPED_BY from SESSIONS order by SESSION_ID"),
              QStringList({QString("%1|1|1").arg(first), QString("%1|1|1").arg(second)}));
    EXPECT_EQ(Rows("select d.SESSION_ID, s.STOP_DATE is not null from SESSION_DEPOSITS d"
                   " left join SESSIONS s on s.SESSION_ID = d.SESSION_ID order by d.DEPOSIT_ID"),
              QStringList({QString("%1|true").arg(first), QString("%1|true").arg(second)}));

    // B's click on the session A stopped prints nothing a second time.
    Boxes().boxes.clear();
    ClickOn(*windowB);
    EXPECT_EQ(invoices.size(), 2) << BoxTexts().toStdString();
    EXPECT_TRUE(BoxTexts().contains("booth01 was stopped at another counter meanwhile")) << BoxTexts().toStdString();
    EXPECT_EQ(TileOf(*windowB).BoothItem->LocalSessionID, 0);
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"2"}));
}

TEST_F(TwoCountersAtTheBooths, APaymentTakenAtOneCounterIsNotTakenAgainAtTheOther)
{
    OpenA(true);
    OpenB();
    ClickOn(*windowA);
    Call(101, "4930123", 60);   // 3.12, less the 5.00 deposit
    ClickOn(*windowA);          // A's checkout is cancelled: the session waits unpaid
    const QStringList stopped = Rows("select SESSION_ID from SESSIONS");
    ASSERT_EQ(stopped.size(), 1) << BoxTexts().toStdString();
    const int session = stopped[0].toInt();

    TfCheckout atB(*counterB.context(), session);
    TfCheckout atA(*shop.context(), session);
    atA.accept();
    ASSERT_EQ(atA.result(), int(QDialog::Accepted)) << BoxTexts().toStdString();
    Boxes().boxes.clear();
    atB.accept();
    EXPECT_EQ(atB.result(), int(QDialog::Rejected));
    EXPECT_EQ(Boxes().texts(),
              QStringList({"The session of booth01 was paid at another counter meanwhile. Nothing was stored here."}));
    EXPECT_EQ(Rows("select DEPOSIT_LOCAL, REFUND_LOCAL from PAYMENTS"), QStringList({"5|1.88"}));
}

// One payment voided at two counters: the one that stores first wins; the other is told,
// whether the first was stored before it looked (its insert finds the void) or is being
// stored this very moment (the correction's number is taken).
TEST_F(TwoCountersAtTheBooths, APaymentVoidedAtOneCounterIsNotVoidedAgainAtTheOther)
{
    OpenA(true);
    OpenB();
    ClickOn(*windowA);
    Call(101, "4930123", 60);
    ClickOn(*windowA);   // A's checkout is cancelled; A takes the payment now
    const QStringList stopped = Rows("select SESSION_ID from SESSIONS");
    ASSERT_EQ(stopped.size(), 1) << BoxTexts().toStdString();
    TfCheckout checkout(*shop.context(), stopped[0].toInt());
    checkout.accept();
    const QStringList paid = Rows("select PAYMENT_ID from PAYMENTS");
    ASSERT_EQ(paid.size(), 1) << BoxTexts().toStdString();
    const int payment = paid[0].toInt();

    // B refunds part of it while A's refund holds the next number, not committed yet.
    db::Database& atA = shop.context()->dbDialnook;
    db::Transaction held(atA, db::Transaction::WriteSnapshot);
    db::Query hold(atA, held);
    hold.setSql("insert into PAYMENT_CORRECTIONS (CORRECTION_ID, PAYMENT_ID, CORRECTION_NO, KIND, AMOUNT_LOCAL,"
                " CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTED_AT)"
                " values (100, :PAYMENT_ID, 1, 2, 1, 'EUR', 'held', 1, 1, current_timestamp)");
    hold.setParam("PAYMENT_ID", payment);
    hold.exec();
    TPaymentCorrection refund;
    refund.PaymentID = payment;
    refund.Kind = TCorrectionKind::Refund;
    refund.AmountLocal = 1;
    refund.Reason = "line dropped";
    refund.OperatorID = 1;
    refund.AuthorisedBy = 1;
    refund.CorrectedAt = QDateTime::currentDateTime();
    EXPECT_EQ(TSessionLedger(counterB.context()->dbDialnook).Correct(refund), TCorrectionResult::Elsewhere);
    held.rollback();

    TfPaymentCorrection voidAtB(*counterB.context(), payment, TCorrectionKind::Void);
    TfPaymentCorrection voidAtA(*shop.context(), payment, TCorrectionKind::Void);
    voidAtA.edReason->setText("wrong booth");
    voidAtB.edReason->setText("wrong booth");
    voidAtA.accept();
    ASSERT_EQ(voidAtA.result(), int(QDialog::Accepted)) << BoxTexts().toStdString();
    Boxes().boxes.clear();
    voidAtB.accept();
    EXPECT_EQ(voidAtB.result(), int(QDialog::Rejected));
    EXPECT_EQ(Boxes().texts(),
              QStringList({"This payment was voided at another counter meanwhile. Nothing was given back here."}));
    EXPECT_EQ(Rows("select KIND, AMOUNT_LOCAL from PAYMENT_CORRECTIONS"), QStringList({"1|3.12"}));
}

// A's start lost its answer, and its poll after it failed: A's tile and B's still show the
// booth free while it runs for A's customer. B's click starts nothing, so the customer's
// call stays after the mark of her start and her stop bills it.
TEST_F(TwoCountersAtTheBooths, AStartElsewhereWhoseAnswerWasLostIsNotStartedAgain)
{
    OpenA();
    OpenB();
    sim.control("fault", {{"kind", "http"}, {"action", "start"}, {"applied", "1"}});
    sim.control("fault", {{"kind", "http"}, {"action", "credit"}});
    ClickOn(*windowA);
    ASSERT_EQ(TileOf(*windowA).State(), TBoothState::Free) << BoxTexts().toStdString();
    Call(101, "4930123", 60);
    Boxes().boxes.clear();
    ClickOn(*windowB);
    EXPECT_EQ(Boxes().texts(), QStringList({"booth01 is no longer free at the service. Nothing was started here."}));
    EXPECT_EQ(Rows("select count(*) from SESSIONS"), QStringList({"0"}));

    ClickOn(*windowA);   // found running: the session of A's customer, its mark unknown
    ClickOn(*windowA);
    EXPECT_EQ(Rows("select CALLED_NUM, STOPPED_BY from CALLS c join SESSIONS s on s.SESSION_ID = c.SESSION_ID"),
              QStringList({"4930123|1"}))
        << BoxTexts().toStdString();
}

} // namespace
