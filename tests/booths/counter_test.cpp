/*
 * Follows the customer's money through a booth's rental: deposits and top-ups at the start, the
 * estimate on the tile while calls run, the stop that bills the service's own record, the checkout
 * that stores a payment, and the count that closes the shift. Two sources feed the tile: states
 * handed straight to the board, which set exact seconds without the simulator knowing, and real
 * polls of the simulator. A stop bills what the simulator recorded, so a test that needs a billed
 * call must create it there as well. Dialogs are answered by a runner that has to be installed
 * before the click or command that opens them.
 */
#include "BoothsFixture.h"

#include "booths/depositDialog.h"
#include "booths/liveTiles.h"
#include "history/Calls.h"
#include "history/CashUp.h"
#include "reports/ShiftReportDialog.h"

#include <QTextBrowser>
#include "history/Checkout.h"
#include "history/extrasPicker.h"
#include "platform/ui/MoneyEdit.h"
#include "reports/ShiftReportDialog.h"
#include "service/BoothsStatesList.h"
#include "shop/denominations.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTextBrowser>

namespace {

// The counter's money on the simulator's booths: the live estimate, prepaid deposits
// and the checkout after a stop. Berlin costs 2.40 a minute and 0.20 a call, VAT 20 %.
class Counter : public BoothsFixture
{
protected:
    // Deposits of ADeposit at every start; checkouts answered by AAnswer.
    void AnswerDialogs(double ADeposit, std::function<int(TfCheckout&)> AAnswer = {})
    {
        // Both values are captured by copy because the runner is called long after this helper has
        // returned. A checkout without an AAnswer and every other dialog, such as a sign-in, is
        // cancelled; one test below relies on that to stay signed out.
        ui::ModalDialogs::setRunner([ADeposit, AAnswer](QDialog& dialog) {
            if (auto* deposit = dynamic_cast<TfDeposit*>(&dialog)) {
                deposit->edAmount->setValue(ADeposit);
                deposit->accept();
                return deposit->result();
            }
            if (auto* checkout = dynamic_cast<TfCheckout*>(&dialog))
                return AAnswer ? AAnswer(*checkout) : int(QDialog::Rejected);
            return int(QDialog::Rejected);
        });
    }

    // What a poll shows: booth 101 in a call to ANumber for ASeconds.
    void PollShowsCall(const QString& ANumber, int ASeconds)
    {
        // The list goes directly to the board and no request is made, so the tile sees exactly
        // ASeconds. The simulator does not learn of this call: a stop afterwards bills it only if
        // the test also started it there.
        TBoothsStatesList list;
        TBoothStateItem& entry = *list.Items(list.Add());
        entry.ID = 101;
        entry.State = int(TBoothState::InCall);
        entry.CalledStation = ANumber;
        entry.RouteName = "Berlin";
        entry.SessionTime = ASeconds;
        fBooths->Board->ShowStates(list);
    }

    QString Owed() const { return Tile(0).lbOwed->text(); }
};

TEST_F(Counter, TheTileEstimatesWhatIsOwedAndTheStopBillsTheServicesCalls)
{
    Open();
    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    // A booth just rented already shows an estimate, of nothing and no calls; the empty text is
    // kept for a free booth.
    EXPECT_EQ(Owed(), QString::fromUtf8("\u2248 0.00 \u20AC, calls: 0"));

    PollShowsCall("4930123", 30);   // (2.40 x 30 / 60 + 0.20) x 1.2
    // Half a minute is 1.20, with the call fee 1.40, and with 20 % VAT 1.68.
    EXPECT_EQ(Owed(), QString::fromUtf8("\u2248 1.68 \u20AC, calls: 1"));
    PollShowsCall("4930999", 10);   // the first ended at 30 s, a second one runs
    // Another number makes it a new call: the 1.68 of the first stays and 10 s add (0.40 + 0.20) x
    // 1.2 = 0.72, together 2.40.
    EXPECT_EQ(Owed(), QString::fromUtf8("\u2248 2.40 \u20AC, calls: 2"));
    EXPECT_EQ(Tile(0).lbSessionTime->text().isEmpty(), false);

    // The service's own record bills: one call of 60 s, whatever the polls saw.
    Call(101, "4930123", 60);
    // This is a real poll of the simulator, where the 60 s call is already over. The estimate is
    // not corrected to it; only the stop brings in the service's figures.
    fBooths->UpdateStates();
    EXPECT_EQ(Owed(), QString::fromUtf8("\u2248 2.40 \u20AC, calls: 2")) << "an ended call keeps its last polled time";
    Click(0);
    // 3.12 for one call is billed, although the tile estimated 2.40 for two.
    EXPECT_EQ(Rows("select NUM_CALLS, TOTAL_COST_LOCAL from SESSIONS"), QStringList({"1|3.12"}));
    EXPECT_EQ(Tile(0).State(), TBoothState::Free);
    EXPECT_EQ(Owed(), QString()) << "a free booth owes nothing";
    EXPECT_EQ(Rows("select STOPPED_BY = OPERATOR_ID from SESSIONS"), QStringList({"true"}));
}

TEST_F(Counter, APrepaidBoothWarnsAtEightyPercentAndIsToldAtItsDeposit)
{
    Open([](TOptionsContainer& AOptions) { AOptions.PrepaidBooths = true; });
    // The start itself asks for the deposit, so the answer must be in place before the click.
    AnswerDialogs(1.00);
    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    // The deposit is stored as soon as the booth starts, not when it is settled.
    EXPECT_EQ(Rows("select AMOUNT_LOCAL from SESSION_DEPOSITS"), QStringList({"1"}));

    // 11 s owe 0.768, 12 s 0.816 (80 % of 1.00 is 0.80), 16 s 1.008.
    PollShowsCall("4930123", 11);
    // 11 s cost (0.44 + 0.20) x 1.2 = 0.768, still below the 0.80 that warns; 1.00 less 0.768
    // leaves the 0.23 shown.
    EXPECT_FALSE(Tile(0).autoFillBackground());
    EXPECT_EQ(Tile(0).lbDeposit->text(), QString::fromUtf8("Left: 0.23 \u20AC"));
    PollShowsCall("4930123", 12);
    EXPECT_TRUE(Tile(0).autoFillBackground()) << "the warning colour";
    EXPECT_TRUE(boxes.texts().isEmpty()) << Texts().toStdString();
    PollShowsCall("4930123", 16);
    // At 17 s the booth owes 1.056 and is past its deposit for a second poll, which must not tell
    // the operator again.
    PollShowsCall("4930123", 17);
    EXPECT_EQ(boxes.texts(), QStringList({"The deposit of booth01 is used up."})) << "told once";
    // A running session is a row without a STOP_DATE. Without PrepaidAutoStop, using up the
    // deposit ends in a message and the booth runs on.
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is null"), QStringList({"1"})) << "no auto-stop";
}

TEST_F(Counter, AUsedUpDepositStopsTheBoothInACallThroughTheStop)
{
    Open([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.PrepaidAutoStop = true;
    });
    AnswerDialogs(1.00);
    Click(0);
    // The simulator needs the call as well as the tile: the handed-in state below uses up the
    // deposit, but the stop then asks the service, which must have a running call to end and bill.
    sim.control("call", {{"id", "101"}, {"number", "4930123"}});
    PollShowsCall("4930123", 16);
    // The automatic stop may run after the poll that caused it, so the event loop gets a moment
    // before the tile is read.
    QTest::qWait(50);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << Texts().toStdString();
    EXPECT_EQ(Rows("select count(*) from SESSIONS where STOP_DATE is null"), QStringList({"0"}));
    EXPECT_EQ(Rows("select NUM_CALLS from SESSIONS"), QStringList({"1"})) << "the running call is billed";
    // Just this wording is ruled out, since a stop ordered in the middle of a call must not be
    // turned down; other messages would pass.
    EXPECT_FALSE(Texts().contains("cannot stop")) << Texts().toStdString();
}

TEST_F(Counter, ATopUpAddsToTheDeposit)
{
    Open([](TOptionsContainer& AOptions) { AOptions.PrepaidBooths = true; });
    AnswerDialogs(2.00);
    // The top-up is the first action on the tile. It follows the booth's state: disabled while
    // free, enabled once rented.
    EXPECT_FALSE(Tile(0).actions().constFirst()->isEnabled()) << "no top-up on a free booth";
    Click(0);
    ASSERT_TRUE(Tile(0).actions().constFirst()->isEnabled());
    // The top-up opens the same kind of dialog as the start, so the runner types 2.00 again. It is
    // stored as a second row instead of changing the first, which is why the query finds a sum of
    // 4 in 2 rows.
    Tile(0).actions().constFirst()->trigger();
    EXPECT_EQ(Rows("select sum(AMOUNT_LOCAL), count(*) from SESSION_DEPOSITS"), QStringList({"4|2"}));
    EXPECT_EQ(Tile(0).Deposit, 4.0);
}

TEST_F(Counter, CheckoutRoundsAddsAnExtraRefusesTooLittleAndStoresThePayment)
{
    // The item is stored before the window opens; it becomes row 0 of the checkout's picker.
    shop.database().isql("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (1, 'Coffee', 1.00, 20);"
                         "commit;");
    Open([](TOptionsContainer& AOptions) {
        AOptions.Checkout = true;
        AOptions.RoundingStep = 0.10;
    });
    // The deposit of 0 is never typed here, because PrepaidBooths is left alone and the runner
    // meets just the checkout. The due is 3.12 + 1.20 = 4.32, rounded up to 4.40.
    AnswerDialogs(0, [](TfCheckout& ACheckout) {
        ACheckout.grExtras->SetQuantity(0, 1);
        ACheckout.edPaid->setValue(4.00);
        ACheckout.accept();   // below the 4.40 due: refused, the dialog stays
        EXPECT_EQ(ACheckout.result(), int(QDialog::Rejected));
        ACheckout.edPaid->setValue(10.00);
        ACheckout.accept();
        return ACheckout.result();
    });
    Click(0);
    Call(101, "4930123", 60);   // 3.12
    Click(0);
    EXPECT_EQ(boxes.texts(), QStringList({"Amount paid is below the 4.40 \u20AC to pay."}));
    // 10.00 paid less 4.40 due gives 5.60 change. The first attempt with 4.00 left no row of its
    // own.
    EXPECT_EQ(Rows("select CALLS_LOCAL, EXTRAS_LOCAL, DUE_LOCAL, PAID_LOCAL, CHANGE_LOCAL, OPERATOR_ID from PAYMENTS"),
              QStringList({"3.12|1.2|4.4|10|5.6|1"}));
    EXPECT_EQ(Rows("select NAME, TOTAL_LOCAL from PAYMENT_EXTRAS"), QStringList({"Coffee|1.2"}));
    // Extras and rounding belong to the payment; the session keeps the cost of its calls alone.
    EXPECT_EQ(Rows("select TOTAL_COST_LOCAL from SESSIONS"), QStringList({"3.12"})) << "the stop's figures stay";
    ASSERT_EQ(invoices.size(), 1);
    // A single piece is printed without a quantity, and the rounding of 4.40 - 4.32 = 0.08 has its
    // own line.
    for (const char* line : {"Coffee: 1.20", "Rounding: 0.08", "Total due: 4.40", "Paid: 10.00", "Change: 5.60"})
        EXPECT_TRUE(invoices[0].contains(line)) << line << "\n" << invoices[0].toStdString();
}

// 3.12 of calls and a coffee of 1.20: the shop's limit of 10 % allows 0.43 off.
TEST_F(Counter, ADiscountUpToTheShopsLimitIsStoredWithThePaymentAndPrintedAsItsOwnLine)
{
    shop.database().isql("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (1, 'Coffee', 1.00, 20);"
                         "commit;");
    Open([](TOptionsContainer& AOptions) {
        AOptions.Checkout = true;
        AOptions.RoundingStep = 0.10;
        AOptions.DiscountLimit = 10;
    });
    AnswerDialogs(0, [](TfCheckout& ACheckout) {
        ACheckout.grExtras->SetQuantity(0, 1);
        // 5.00 covers the bill even without a discount (4.40), so each refusal below is due to the
        // discount and not to the money paid.
        ACheckout.edPaid->setValue(5.00);
        // The percent entry is found by its text; index 0 of the same box takes the discount as an
        // amount of money.
        const int percent = ACheckout.cbDiscountKind->findText("%");
        const struct
        {
            int kind;
            double value;
        } refused[] = {{percent, 15}, {0, 0.50}, {percent, -1}};
        // 15 % is above the limit of 10 %, and 0.50 is above the 0.43 that the limit comes to, so
        // both bring the same message. The -1 fails earlier, as no percentage at all. The dialog
        // stays open throughout, so one checkout can try them all.
        for (const auto& c : refused) {
            ACheckout.cbDiscountKind->setCurrentIndex(c.kind);
            ACheckout.edDiscount->setValue(c.value);
            ACheckout.accept();
            EXPECT_EQ(ACheckout.result(), int(QDialog::Rejected)) << c.value;
        }
        ACheckout.cbDiscountKind->setCurrentIndex(percent);
        // Exactly the limit is allowed: 10 % of 4.32 is 0.432, taken as 0.43. That leaves 3.89,
        // rounded up to 3.90, and 1.10 change from 5.00.
        ACheckout.edDiscount->setValue(10);
        ACheckout.accept();
        return ACheckout.result();
    });
    Click(0);
    Call(101, "4930123", 60);
    Click(0);
    const QString over = QString::fromUtf8("Discount: the shop allows at most 10 % of the calls and extras, 0.43 \u20AC.");
    EXPECT_EQ(boxes.texts(), QStringList({over, over, "Discount: type a percentage from 0 to 100."}));
    EXPECT_EQ(Rows("select CALLS_LOCAL, EXTRAS_LOCAL, DISCOUNT_LOCAL, DISCOUNT_PERCENT, ROUNDING_LOCAL, DUE_LOCAL,"
                   " CHANGE_LOCAL, OPERATOR_ID from PAYMENTS"),
              QStringList({"3.12|1.2|0.43|10|0.01|3.9|1.1|1"}));
    // The discount has an entry of its own besides the payment's, which repeats the amount;
    // whoever looks for discounts need not search the payments.
    EXPECT_EQ(Rows("select OPERATOR_ID, AFTER_VALUE from JOURNAL where KIND = 'discount'"),
              QStringList({"1|DISCOUNT_LOCAL=0.43; DISCOUNT_PERCENT=10.00; CURRENCY_CODE=EUR"}))
        << "journaled with the operator who gave it";
    EXPECT_EQ(Rows("select count(*) from JOURNAL where KIND = 'payment' and AFTER_VALUE containing 'DISCOUNT_LOCAL=0.43'"),
              QStringList({"1"}));
    ASSERT_EQ(invoices.size(), 1);
    for (const char* line : {"Calls: 3.12", "Coffee: 1.20", "Discount: -0.43", "Rounding: 0.01", "Total due: 3.90"})
        EXPECT_TRUE(invoices[0].contains(line)) << line << "\n" << invoices[0].toStdString();
}

TEST_F(Counter, AShopThatAllowsNoDiscountOffersNone)
{
    Open([](TOptionsContainer& AOptions) { AOptions.Checkout = true; });
    // Starts as true so that the test also fails when no checkout opens at all: only the dialog
    // can set it to false.
    bool offered = true;
    AnswerDialogs(0, [&offered](TfCheckout& ACheckout) {
        offered = ACheckout.edDiscount->isEnabled();
        return int(QDialog::Rejected);
    });
    Click(0);
    Call(101, "4930123", 60);
    Click(0);
    EXPECT_FALSE(offered);
}

TEST_F(Counter, ARefusedPaymentOrACancelLeavesTheSessionStoredAndUnpaid)
{
    // The payment's insert is refused by the database while the session and its calls are stored
    // normally, which shows that the two are saved apart from each other.
    shop.database().isql("create exception E_TEST_PAYMENT 'The test refuses this payment.';"
                         "set term ^ ;"
                         "create trigger TEST_REFUSE_PAYMENTS for PAYMENTS before insert as begin"
                         " exception E_TEST_PAYMENT; end^"
                         "set term ; ^"
                         "commit;");
    Open([](TOptionsContainer& AOptions) { AOptions.Checkout = true; });
    AnswerDialogs(0, [](TfCheckout& ACheckout) {
        ACheckout.edPaid->setValue(5.00);
        ACheckout.accept();
        // After the refused store the result is still Rejected, so returning it has the same
        // effect as the operator pressing cancel.
        return ACheckout.result();   // refused: the operator cancels
    });
    Click(0);
    Call(101, "4930123", 60);
    Click(0);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("The payment was not stored")) << Texts().toStdString();
    // The stop is complete and billed before the checkout begins; a failed payment takes none of
    // it back.
    EXPECT_EQ(Rows("select NUM_CALLS, TOTAL_COST_LOCAL from SESSIONS where STOP_DATE is not null"), QStringList({"1|3.12"}));
    EXPECT_EQ(Rows("select count(*) from CALLS"), QStringList({"1"}));
    EXPECT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"0"}));
    // With the checkout in use the invoice waits for the payment, so nothing is printed yet.
    EXPECT_TRUE(invoices.isEmpty());

    // Paid later from the calls window: the session shows unpaid and takes the payment.
    Execute("drop trigger TEST_REFUSE_PAYMENTS");
    TfCalls calls(*shop.context());
    calls.show();
    // Both ends of the range are set to today, so the session just stopped falls inside it once
    // the list is refreshed.
    calls.Days.edStartDate->setDate(QDate::currentDate());
    calls.Days.edStopDate->setDate(QDate::currentDate());
    calls.btnRefreshClick();
    ASSERT_EQ(calls.dsetSessions.rowCount(), 1);
    EXPECT_EQ(calls.dsetSessions.value(0, "PAID").toInt(), 0);
    // The payment is taken for the current row, so the session is made current before the command
    // runs.
    calls.dsetSessions.setRecNo(0);
    // The runner from above is still installed and types 5.00 into this checkout too; with the
    // trigger gone the same answer is now stored.
    calls.aTakePayment->trigger();
    EXPECT_EQ(Rows("select DUE_LOCAL, PAID_LOCAL from PAYMENTS"), QStringList({"3.12|5"}));
    // The row turns to paid without the test refreshing the list.
    EXPECT_EQ(calls.dsetSessions.value(0, "PAID").toInt(), 1);
    EXPECT_EQ(invoices.size(), 1) << "printed with the payment";
}

TEST_F(Counter, ADepositLargerThanTheBillIsGivenBack)
{
    Open([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.Checkout = true;
        AOptions.RoundingStep = 0.05;
    });
    AnswerDialogs(10.00, [](TfCheckout& ACheckout) {
        ACheckout.accept();   // nothing to pay: the empty box is nothing paid
        return ACheckout.result();
    });
    Click(0);
    Call(101, "4930123", 60);
    Click(0);
    // 3.12 rounded up to the step of 0.05 is 3.15, and 10.00 - 3.15 = 6.85. What is left of a
    // deposit is a refund; the change stays 0, because it comes from money handed over at the
    // checkout.
    EXPECT_EQ(Rows("select DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL from PAYMENTS"),
              QStringList({"3.15|10|0|0|6.85"}));
    ASSERT_EQ(invoices.size(), 1);
    // The deposit taken and the money given back are journaled with their session.
    EXPECT_EQ(Rows("select J.KIND, J.SUBJECT starting with 'SESSION_ID=' || S.SESSION_ID, J.AFTER_VALUE from JOURNAL J,"
                   " SESSIONS S where J.KIND in ('deposit', 'payment') order by J.ENTRY_NO"),
              QStringList({"deposit|true|AMOUNT_LOCAL=10.00; CURRENCY_CODE=EUR",
                           "payment|true|CALLS_LOCAL=3.12; EXTRAS_LOCAL=0.00; DISCOUNT_LOCAL=0.00; ROUNDING_LOCAL=0.03; DUE_LOCAL=3.15;"
                           " PAID_LOCAL=0.00; CHANGE_LOCAL=0.00; REFUND_LOCAL=6.85; CURRENCY_CODE=EUR"}));
}

TEST_F(Counter, ADepositOfABoothStoppedWithoutCallsIsGivenBackAtTheCounter)
{
    Open([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.Checkout = true;
    });
    AnswerDialogs(5.00, [](TfCheckout& ACheckout) {
        ACheckout.accept();
        return ACheckout.result();
    });
    // Rented and stopped at once, with no call in between.
    Click(0);
    Click(0);
    EXPECT_EQ(Rows("select count(*) from SESSIONS"), QStringList({"0"})) << "a session without calls is deleted";
    // The payment is stored although its session is gone: nothing due, and the whole 5.00
    // returned, so the drawer's money still adds up.
    EXPECT_EQ(Rows("select DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, REFUND_LOCAL from PAYMENTS"), QStringList({"0|5|0|5"}));
    EXPECT_TRUE(invoices.isEmpty()) << "no calls, no invoice";
    EXPECT_EQ(Tile(0).lbDeposit->text(), QString());
}

TEST_F(Counter, ADepositTheDatabaseRefusedOnceIsStoredWhenTriedAgainAndSetAgainstTheBill)
{
    // The generator counts the attempts: the first insert draws 1 and is refused, the second draws
    // 2 and passes. Firebird's generators work outside transactions, so rolling back the refused
    // insert does not set the count back, and the refusal happens once.
    shop.database().isql("create generator GEN_TEST_DEPOSITS;"
                         "create exception E_TEST_DEPOSIT 'The test refuses this deposit.';"
                         "set term ^ ;"
                         "create trigger TEST_REFUSE_FIRST_DEPOSIT for SESSION_DEPOSITS before insert as begin"
                         " if (gen_id(GEN_TEST_DEPOSITS, 1) = 1) then exception E_TEST_DEPOSIT; end^"
                         "set term ; ^"
                         "commit;");
    Open([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.Checkout = true;
    });
    AnswerDialogs(5.00, [](TfCheckout& ACheckout) {
        ACheckout.accept();
        return ACheckout.result();
    });
    Click(0);   // the recorder answers Yes: try again
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("The deposit of 5.00 \u20AC for booth01 was not stored: ")) << Texts().toStdString();
    // One row and not two: the refused attempt left nothing behind, and the tile counts the
    // deposit once.
    EXPECT_EQ(Rows("select AMOUNT_LOCAL from SESSION_DEPOSITS"), QStringList({"5"}));
    EXPECT_EQ(Tile(0).Deposit, 5.0);
    Call(101, "4930123", 60);   // 3.12
    Click(0);
    // 5.00 less the 3.12 of the call is 1.88, so the deposit stored on the second attempt is the
    // one set against the bill.
    EXPECT_EQ(Rows("select DEPOSIT_LOCAL, REFUND_LOCAL from PAYMENTS"), QStringList({"5|1.88"}));
}

TEST_F(Counter, ADepositRefusedAndNotTriedAgainIsCountedNowhere)
{
    shop.database().isql("create exception E_TEST_DEPOSIT 'The test refuses this deposit.';"
                         "set term ^ ;"
                         "create trigger TEST_REFUSE_DEPOSITS for SESSION_DEPOSITS before insert as begin"
                         " exception E_TEST_DEPOSIT; end^"
                         "set term ; ^"
                         "commit;");
    Open([](TOptionsContainer& AOptions) { AOptions.PrepaidBooths = true; });
    AnswerDialogs(5.00);
    // The recorder would answer Yes and try again; with No the deposit is given up. The answer has
    // to be ready before the click.
    boxes.answers = {ui::MessageBoxes::Answer::No};
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the booth runs, without a deposit";
    EXPECT_EQ(Tile(0).Deposit, 0.0) << "the money was given back";
    EXPECT_EQ(Tile(0).lbDeposit->text(), QString());
}

TEST_F(Counter, ADepositOfAStartWhoseAnswerWasLostIsGivenBack)
{
    Open([](TOptionsContainer& AOptions) { AOptions.PrepaidBooths = true; });
    AnswerDialogs(5.00);
    // The simulator replies to the start with an HTTP error but carries it out all the same, so
    // the window sees a failure while the booth is really running.
    sim.control("fault", {{"action", "start"}, {"kind", "http"}, {"code", "500"}, {"applied", "1"}});
    Click(0);
    // The message is looked for among all of them, since the failed start may bring others.
    EXPECT_TRUE(boxes.texts().contains(QString::fromUtf8("The deposit of 5.00 \u20AC for booth01 was not taken: give it "
                                                         "back to the customer.")))
        << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "the service started it: the poll found it";
    EXPECT_EQ(Tile(0).Deposit, 0.0);
    // The money and the books agree: the operator is told to hand the deposit back, and no row or
    // amount on the tile claims that it was kept.
    EXPECT_EQ(Rows("select count(*) from SESSION_DEPOSITS"), QStringList({"0"}));
}

// Signed out with the sign-in cancelled: a prepaid booth whose deposit runs out is stopped,
// but nobody takes money for it until somebody signs in.
TEST_F(Counter, NoMoneyIsTakenWhileNobodyIsSignedIn)
{
    // The main window is needed here for its sign-out command, so the booths window is opened
    // through it.
    TfMain& main = StartShop([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.PrepaidAutoStop = true;
        AOptions.Checkout = true;
    });
    main.aDialnookBooths->trigger();
    ASSERT_TRUE(fBooths);
    bool checkoutOpened = false;
    // The answer would pay and accept if a checkout did open, so a wrong one would show both in
    // the flag and in PAYMENTS.
    AnswerDialogs(1.00, [&checkoutOpened](TfCheckout& ACheckout) {
        checkoutOpened = true;
        ACheckout.edPaid->setValue(5.00);
        ACheckout.accept();
        return ACheckout.result();
    });
    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    // The sign-in that follows meets the runner, which rejects it as a dialog it does not know.
    // The booths window lives on and goes on receiving states.
    main.aDialnookSignOut->trigger();   // the sign-in is cancelled
    ASSERT_FALSE(main.aDialnookBooths->isEnabled());

    boxes.boxes.clear();
    // The call exists at the service too, so that the stop has one to bill.
    sim.control("call", {{"id", "101"}, {"number", "4930123"}});
    PollShowsCall("4930123", 16);
    QTest::qWait(50);
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << Texts().toStdString();
    EXPECT_FALSE(checkoutOpened);
    EXPECT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"0"}));
    // The session is billed as usual, but STOPPED_BY stays null because there is no operator to
    // name.
    EXPECT_EQ(Rows("select NUM_CALLS, STOPPED_BY from SESSIONS"), QStringList({"1|<null>"}));
    // The whole list is compared: this one message is all that is shown for the stop.
    EXPECT_EQ(boxes.texts(), QStringList({"booth01 was stopped while nobody was signed in. Its checkout waits in the "
                                          "calls window: sign in and take the payment there."}));
}

TEST_F(Counter, ADepositOrTopUpThatIsNoPositiveAmountIsRefusedNamingTheField)
{
    // A start may go without a deposit, so 0 is accepted there, while a top-up of 0 is refused.
    // 2000000 is a number but too large, and it gets the same message as text that is none.
    const struct
    {
        bool topUp;
        const char* typed;
        bool accepted;
    } cases[] = {
        {false, "0", true},     {false, "-1", false}, {false, "abc", false}, {false, "", false},
        {false, "2000000", false}, {true, "0", false}, {true, "0.50", true},
    };
    for (const auto& c : cases) {
        boxes.boxes.clear();
        // A new dialog for each case starts with the result Rejected, so an earlier acceptance
        // cannot carry over.
        TfDeposit dialog("booth01", "BGN", c.topUp ? TDepositMoment::TopUp : TDepositMoment::Start);
        // The text is set instead of a value, because letters and an empty box cannot be given as
        // a number.
        dialog.edAmount->setText(c.typed);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(boxes.texts(), QStringList({c.topUp ? "The top-up must be a positive amount of BGN."
                                                           : "The deposit must be 0 or a positive amount of BGN."}))
                << c.typed;
        }
    }
}

} // namespace

namespace {

TEST_F(Counter, TheCreditLeftWarnsOnceAndADepositItCannotCoverIsSaidBeforeTheStart)
{
    // The simulator's account: 250 € of credit and a limit of 50.
    Open([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.CreditWarning = 20;
    });
    // A credit of -35 and the limit of 50 leave 15, which is below the warning at 20.
    sim.control("credit", {{"credit", "-35"}});   // 15 € left with the limit
    fBooths->UpdateStates();
    // The second poll finds the same low credit and must keep quiet.
    fBooths->UpdateStates();
    EXPECT_EQ(boxes.texts(), QStringList({QString::fromUtf8("The provider's credit left is down to 15 \u20AC. Top the "
                                                            "account up before the booths' calls are cut off.")}))
        << "warned once";

    boxes.boxes.clear();
    AnswerDialogs(16.00);
    // 16.00 is more than the 15.00 left, so the start asks first, and No leaves the booth free
    // without a session.
    boxes.answers = {ui::MessageBoxes::Answer::No};
    Click(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.texts().constFirst().startsWith(
        QString::fromUtf8("The deposit of 16.00 \u20AC is more than the provider's credit left (15.00 \u20AC)")))
        << Texts().toStdString();
    EXPECT_EQ(Tile(0).State(), TBoothState::Free) << "not started";
    EXPECT_EQ(Rows("select count(*) from SESSIONS"), QStringList({"0"}));

    // The deposit is still 16.00: the question is a warning the operator may overrule, not a ban.
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    Click(0);
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse) << "started all the same";
    EXPECT_EQ(Rows("select AMOUNT_LOCAL from SESSION_DEPOSITS"), QStringList({"16"}));

    boxes.boxes.clear();
    // A deposit equal to the credit left is covered. The 16.00 already taken for the first booth
    // is not set against the 15.00, or this start would ask too.
    AnswerDialogs(15.00);
    Click(1);
    EXPECT_EQ(Tile(1).State(), TBoothState::InUse);
    EXPECT_TRUE(boxes.texts().isEmpty()) << "a deposit the credit covers asks nothing: " << Texts().toStdString();
}

} // namespace

namespace {

// A payment of 3.12 (5.00 handed over, 1.88 change) in ann's shift; the drawer is then
// counted at Close shift 0.12 short, and again, coin by coin, as the operator signs out.
TEST_F(Counter, AShiftClosesWithABlindCountItsDifferenceAndAReportAndSigningOutCountsAgain)
{
    // The amounts to count, used up from the front; how many remain tells the runner which of the
    // two counts it is answering.
    QList<double> counts = {3.00, 2.50};
    QStringList reports;
    bool expectedShown = false;
    // This runner also signs root in, so it must be installed before the shop starts. It captures
    // by reference to record what the dialogs show for the checks further down.
    ui::ModalDialogs::setRunner([&](QDialog& dialog) {
        if (auto* checkout = dynamic_cast<TfCheckout*>(&dialog)) {
            checkout->edPaid->setValue(5.00);
            checkout->accept();
            return checkout->result();
        }
        if (auto* cashUp = dynamic_cast<TfCashUp*>(&dialog)) {
            // The labels are searched before an amount is typed, so a match could only come from
            // the dialog giving the expected 3.12 away.
            for (const QLabel* label : cashUp->findChildren<QLabel*>())
                expectedShown = expectedShown || label->text().contains("3.12");
            if (counts.size() == 1) {
                // Signing out, the drawer is counted by piece: two coins of 1.00 and one of 0.50.
                EXPECT_EQ(cashUp->edPieces.size(), 15) << "the euro's notes and coins";
                cashUp->gbDenominations->setChecked(true);
                // The piece boxes stand in the order of Denominations, so a box is found by its
                // face value: 2 x 1.00 + 1 x 0.50 = 2.50.
                cashUp->edPieces[Denominations("EUR").indexOf(1.0)]->setValue(2);
                cashUp->edPieces[Denominations("EUR").indexOf(0.5)]->setValue(1);
                EXPECT_EQ(cashUp->edCounted->value().toDouble(), 2.50) << "the total follows the pieces";
                // Taken off by hand, because this branch fills in pieces and does not use the
                // amount itself.
                counts.takeFirst();
            } else {
                cashUp->edCounted->setValue(counts.takeFirst());
            }
            cashUp->accept();
            return cashUp->result();
        }
        if (auto* report = dynamic_cast<TfShiftReport*>(&dialog)) {
            // The text is copied while the dialog exists; rejecting it just closes the report.
            reports.append(report->tbReport->toPlainText());
            return int(QDialog::Rejected);
        }
        if (SignInWith(dialog, "root", "pw"))
            return int(QDialog::Accepted);
        return int(QDialog::Rejected);
    });
    TfMain& main = StartShop([](TOptionsContainer& AOptions) { AOptions.Checkout = true; });
    main.aDialnookBooths->trigger();
    ASSERT_TRUE(fBooths);
    Click(0);
    Call(101, "4930123", 60);
    Click(0);
    ASSERT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"1"})) << Texts().toStdString();
    // Emptied here so that the check after closing the shift covers that command alone.
    boxes.boxes.clear();

    main.aDialnookCloseShift->trigger();
    EXPECT_FALSE(expectedShown) << "the count is blind";
    EXPECT_TRUE(boxes.texts().isEmpty()) << Texts().toStdString();
    ASSERT_EQ(reports.size(), 1) << "the shift's report follows the count";
    // The report's table reads a cell a line.
    const QString report = reports[0].simplified();
    // With the white space folded, caption and value stand side by side and can be searched as one
    // phrase. 5.00 - 1.88 = 3.12 is expected, and 3.00 counted is 0.12 short.
    for (const char* line : {"Shift 1 of root", "Payments 1", "Paid less change 3.12 \u20AC",
                             "Expected in the drawer 3.12 \u20AC", "Counted 3.00 \u20AC", "Difference -0.12 \u20AC"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(line))) << line << "\n" << reports[0].toStdString();

    // Signing out counts the drawer again. The payment belongs to the first shift, so the second
    // expects 0.00 and its 2.50 are all difference. Only the first shift has no start, as no count
    // came before it.
    main.aDialnookSignOut->trigger();
    EXPECT_EQ(Rows("select SHIFT_NO, SHIFT_START is not null, EXPECTED_LOCAL, COUNTED_LOCAL, DIFFERENCE_LOCAL"
                   " from CASH_UPS order by SHIFT_NO"),
              QStringList({"1|false|3.12|3|-0.12", "2|true|0|2.5|2.5"}))
        << "the second shift starts at the first count";
    // PIECES is written for the count made by piece; the one typed as a total has none.
    EXPECT_EQ(Rows("select SUBJECT, BEFORE_VALUE, AFTER_VALUE from JOURNAL where KIND = 'cash-up' order by ENTRY_NO"),
              QStringList({"OPERATOR_ID=1; SHIFT_NO=1|EXPECTED_LOCAL=3.12|COUNTED_LOCAL=3.00; DIFFERENCE_LOCAL=-0.12;"
                           " CURRENCY_CODE=EUR",
                           "OPERATOR_ID=1; SHIFT_NO=2|EXPECTED_LOCAL=0.00|COUNTED_LOCAL=2.50; DIFFERENCE_LOCAL=2.50;"
                           " CURRENCY_CODE=EUR; PIECES=2x1.00 1x0.50"}));
    // Of the 15 boxes only the two that were filled are stored, and the first count adds no rows.
    EXPECT_EQ(Rows("select FACE_VALUE, PIECES from CASH_UP_DENOMINATIONS order by FACE_VALUE desc"),
              QStringList({"1|2", "0.5|1"}));
    // An empty list shows that the drawer was counted exactly twice.
    EXPECT_TRUE(counts.isEmpty());
    EXPECT_EQ(reports.size(), 2) << "signing out counts and reports again";
}

} // namespace
