#include "BoothsFixture.h"

#include "booths/depositDialog.h"
#include "history/Calls.h"
#include "history/Checkout.h"
#include "history/PaymentCorrection.h"
#include "history/Payments.h"
#include "journal/Journal.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/counterMoney.h"
#include "shop/sessionLedger.h"
#include "shop/shiftFigures.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

// What one try at a void or refund types before OK.
struct TTyped
{
    QVariant Amount;          // a refund's
    QString Reason;
    QString Password;         // typed for root, the administrator, by an operator
};

// A booth's session of one Berlin call of 60 s (3.12) paid at the checkout after its stop,
// then voided or refunded from the Payments window; ann is an operator, root the
// administrator.
class PaymentCorrections : public BoothsFixture
{
protected:
    void SetUp() override
    {
        BoothsFixture::SetUp();
        shop.addOperator("ann", "pw", false, "Ann", "Lee");
    }

    // Signs AUser in, with checkout on and deposits at each start when ADeposit is above 0.
    void OpenAs(const QString& AUser, double ADeposit)
    {
        TShop& context = shop.open(AUser, true);
        context.OptionsContainer->Checkout = true;
        context.OptionsContainer->PrepaidBooths = ADeposit > 0;
        deposit = ADeposit;
        Reopen();
    }

    // The dialogs of the run: the deposit, each checkout paying APaid (none: nothing typed),
    // each void or refund typed as the next of `tries`.
    void Answer()
    {
        ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            if (auto* asked = dynamic_cast<TfDeposit*>(&dialog)) {
                asked->edAmount->setValue(deposit);
                asked->accept();
                return asked->result();
            }
            if (auto* checkout = dynamic_cast<TfCheckout*>(&dialog)) {
                depositsShown.append(checkout->lbDeposit->text());
                if (!paid.isNull())
                    checkout->edPaid->setValue(paid);
                checkout->accept();
                return checkout->result();
            }
            if (auto* correction = dynamic_cast<TfPaymentCorrection*>(&dialog)) {
                while (!tries.isEmpty() && correction->result() != QDialog::Accepted) {
                    const TTyped typed = tries.takeFirst();
                    if (correction->edAmount)
                        correction->edAmount->setValue(typed.Amount);
                    correction->edReason->setText(typed.Reason);
                    if (correction->edPassword) {
                        correction->cbAdministrator->setCurrentText("root");
                        correction->edPassword->setText(typed.Password);
                    }
                    correction->accept();
                }
                return correction->result();
            }
            return int(QDialog::Rejected);
        });
    }

    void StopAPaidCall()
    {
        Click(0);
        Call(101, "4930123", 60);
        Click(0);
        ASSERT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"1"})) << Texts().toStdString();
        boxes.boxes.clear();
    }

    TfPayments& Payments()
    {
        payments = std::make_unique<TfPayments>(*shop.context());
        payments->show();
        payments->dsetPayments.setRecNo(0);
        return *payments;
    }

    double deposit = 0;
    QVariant paid;
    QList<TTyped> tries;
    QStringList depositsShown;
    std::unique_ptr<TfPayments> payments;
};

// The administrator voids the payment: all of it goes back, deposit and all; the session
// shows unpaid in the calls window and is paid there once more, with no deposit to set
// against it, and then no more.
TEST_F(PaymentCorrections, AVoidByAnAdministratorGivesAllBackAndTheSessionIsPaidOnceMore)
{
    OpenAs("root", 5.00);
    Answer();
    StopAPaidCall();   // 3.12 due, 1.88 of the 5.00 deposit given back
    TfPayments& window = Payments();
    ASSERT_TRUE(window.aVoid->isEnabled());
    tries = {{{}, "  ", {}}, {{}, "wrong booth", {}}};
    window.aVoid->trigger();
    EXPECT_EQ(boxes.texts(), QStringList({"Reason: say why the money is given back."}));
    EXPECT_TRUE(tries.isEmpty());
    EXPECT_EQ(Rows("select KIND, AMOUNT_LOCAL, CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTION_NO"
                   " from PAYMENT_CORRECTIONS"),
              QStringList({"1|3.12|EUR|wrong booth|1|1|1"}));
    EXPECT_EQ(window.dsetPayments.value(0, "VOIDED_LOCAL").toDouble(), 3.12) << "the window shows it at once";
    EXPECT_EQ(window.dsetPayments.value(0, "REASONS").toString(), "wrong booth");
    EXPECT_FALSE(window.aVoid->isEnabled());
    EXPECT_FALSE(window.aRefund->isEnabled()) << "a voided payment is done with";
    EXPECT_EQ(Rows("select SUBJECT, BEFORE_VALUE, AFTER_VALUE from JOURNAL where KIND = 'payment-void'"),
              QStringList({"SESSION_ID=1; PAYMENT_ID=1|PAID_LOCAL=3.12; GIVEN_BACK_LOCAL=0.00|AMOUNT_LOCAL=3.12;"
                           " GIVEN_BACK_LOCAL=3.12; CURRENCY_CODE=EUR; AUTHORISED_BY=1; REASON=wrong booth"}));

    TfCalls calls(*shop.context());
    calls.show();
    calls.btnRefreshClick();
    ASSERT_EQ(calls.dsetSessions.rowCount(), 1);
    EXPECT_EQ(calls.dsetSessions.value(0, "PAID").toInt(), 0) << "unpaid again";
    calls.dsetSessions.setRecNo(0);
    paid = 5.00;
    calls.aTakePayment->trigger();
    EXPECT_EQ(depositsShown.value(1), QString::fromUtf8("0.00 \u20AC")) << "the void gave the deposit back";
    EXPECT_EQ(Rows("select PAYMENT_NO, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL from PAYMENTS order by PAYMENT_ID"),
              QStringList({"1|5|0|0", "2|0|5|1.88"}));
    EXPECT_EQ(Rows("select PAYMENT_ID from LIVE_PAYMENTS"), QStringList({"2"}));
    boxes.boxes.clear();
    calls.dsetSessions.setRecNo(0);
    calls.aTakePayment->trigger();
    EXPECT_EQ(boxes.texts(), QStringList({"This session is paid already."}));

    // Another checkout of the session that was open all along is refused by the database.
    TPayment again;
    again.SessionID = 1;
    again.OperatorID = 1;
    again.PaidAt = QDateTime::currentDateTime();
    again.CurrencyCode = "EUR";
    EXPECT_FALSE(TSessionLedger(shop.context()->dbDialnook).Pay(again));
    EXPECT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"2"}));

    // The drawer: 5.00 deposit in, 1.88 back, 3.12 back by the void, 5.00 in, 1.88 back.
    const TShiftMoney shift =
        TShiftFigures::OfOpenShift(shop.context()->dbDialnook, 1, QDateTime::currentDateTime()).MoneyIn("EUR");
    EXPECT_EQ(shift.Voids, 1);
    EXPECT_DOUBLE_EQ(shift.VoidedLocal, 3.12);
    EXPECT_DOUBLE_EQ(shift.ExpectedLocal, 3.12);
    EXPECT_EQ(Journal::Verify(shop.context()->dbDialnook).Result, TJournalCheck::Holds);
}

// ann refunds part of a payment with root's password typed at her counter: a wrong
// password and an amount above what is left are refused and store nothing; the refund
// counts in ann's drawer.
TEST_F(PaymentCorrections, ARefundAtTheCounterTakesAnAdministratorsPasswordAndWhatIsLeftAtMost)
{
    OpenAs("ann", 0);
    paid = 5.00;
    Answer();
    StopAPaidCall();   // 3.12 due, 5.00 paid, 1.88 change
    TfPayments& window = Payments();
    ASSERT_TRUE(window.aRefund->isEnabled());
    tries = {{4.00, "line dropped", "pw"}, {1.00, "line dropped", "wrong"}, {1.00, "line dropped", "pw"}};
    window.aRefund->trigger();
    EXPECT_EQ(boxes.texts(),
              QStringList({QString::fromUtf8("Amount to refund: type an amount above 0, at most the 3.12 \u20AC left of"
                                             " the payment."),
                           "The password of root is wrong. Nothing was given back."}));
    EXPECT_EQ(Rows("select KIND, AMOUNT_LOCAL, CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY from PAYMENT_CORRECTIONS"),
              QStringList({"2|1|EUR|line dropped|2|1"}));
    EXPECT_EQ(window.dsetPayments.value(0, "REFUNDED_LOCAL").toDouble(), 1.0);
    EXPECT_EQ(Rows("select count(*) from LIVE_PAYMENTS"), QStringList({"1"})) << "a refund leaves the session paid";

    boxes.boxes.clear();
    tries = {{2.50, "line dropped", "pw"}};
    window.aRefund->trigger();
    EXPECT_EQ(boxes.texts(), QStringList({QString::fromUtf8("Amount to refund: type an amount above 0, at most the 2.12"
                                                            " \u20AC left of the payment.")}));
    EXPECT_EQ(Rows("select count(*) from PAYMENT_CORRECTIONS"), QStringList({"1"}));

    EXPECT_EQ(Rows("select OPERATOR_ID, AFTER_VALUE from JOURNAL where KIND = 'payment-refund'"),
              QStringList({"2|AMOUNT_LOCAL=1.00; GIVEN_BACK_LOCAL=1.00; CURRENCY_CODE=EUR; AUTHORISED_BY=1;"
                           " REASON=line dropped"}));
    const TShiftMoney shift =
        TShiftFigures::OfOpenShift(shop.context()->dbDialnook, 2, QDateTime::currentDateTime()).MoneyIn("EUR");
    EXPECT_EQ(shift.Refunds, 1);
    EXPECT_DOUBLE_EQ(shift.ExpectedLocal, 2.12);
    EXPECT_EQ(Journal::Verify(shop.context()->dbDialnook).Result, TJournalCheck::Holds);
}

} // namespace
