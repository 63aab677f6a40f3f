/*
 * Checks that an amount typed on the keyboard arrives unchanged, first in the deposit dialog alone
 * and then through a whole prepaid rental. Type sends real key events to the widget that has the
 * focus, so a dialog that opens with the focus in the wrong place fails here, which setting the
 * value from code would not reveal. The second test uses Type as the answer to the shop's own
 * dialog and follows the amount to the tile, the database and the checkout.
 */
#include "BoothsFixture.h"

#include "booths/depositDialog.h"
#include "history/Checkout.h"
#include "platform/ui/MoneyEdit.h"

#include <QApplication>
#include <QLabel>

namespace {

// The deposit box as the cashier meets it: shown, keys typed into whatever has the focus,
// Enter to take it.
class DepositTyped : public BoothsFixture
{
protected:
    // Returns the dialog's result, or -1 if its window never became active and -2 if nothing had
    // the focus; neither can be mistaken for Rejected (0) or Accepted (1). The window must be
    // active before the focus is asked for, as there is no focus widget otherwise.
    static int Type(QDialog& ADialog, const QString& AKeys)
    {
        ADialog.show();
        QApplication::setActiveWindow(&ADialog);
        if (!QTest::qWaitForWindowActive(&ADialog))
            return -1;
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return -2;
        QTest::keyClicks(focus, AKeys);
        QTest::keyClick(focus, Qt::Key_Return);
        return ADialog.result();
    }
};

TEST_F(DepositTyped, WhatIsTypedIsWhatTheDialogTakes)
{
    const struct
    {
        TDepositMoment moment;
        const char* keys;
        double amount;
    } cases[] = {
        {TDepositMoment::Start, "10", 10.0},
        {TDepositMoment::Start, "2.5", 2.5},
        {TDepositMoment::Start, "", 0.0},   // Enter alone: no deposit
        {TDepositMoment::TopUp, "3", 3.0},
    };
    for (const auto& c : cases) {
        TfDeposit dialog("booth01", "\u20AC", c.moment);
        EXPECT_EQ(Type(dialog, c.keys), int(QDialog::Accepted)) << c.keys;
        EXPECT_EQ(dialog.Amount(), c.amount) << c.keys;
    }
}

TEST_F(DepositTyped, TheTileTheStoredDepositAndTheCheckoutSeeWhatWasTyped)
{
    Open([](TOptionsContainer& AOptions) {
        AOptions.PrepaidBooths = true;
        AOptions.Checkout = true;
    });
    // Starts at a value no deposit can have, so a checkout that never opened is told from one that
    // saw a deposit of 0.
    double setAgainst = -1;
    ui::ModalDialogs::setRunner([&setAgainst](QDialog& ADialog) {
        if (dynamic_cast<TfDeposit*>(&ADialog))
            return Type(ADialog, "10");
        if (auto* checkout = dynamic_cast<TfCheckout*>(&ADialog)) {
            setAgainst = checkout->Totals().DepositLocal;
            // Accepted with nothing typed as paid: the deposit of 10.00 covers the 3.12, and the
            // 6.88 left over is the refund expected in PAYMENTS.
            checkout->accept();
            return checkout->result();
        }
        return int(QDialog::Rejected);
    });
    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    EXPECT_EQ(Tile(0).lbDeposit->text(), QString::fromUtf8("Left: 10.00 \u20AC"));
    EXPECT_EQ(Rows("select AMOUNT_LOCAL from SESSION_DEPOSITS"), QStringList({"10"}));
    Call(101, "4930123", 60);   // 3.12
    Click(0);
    EXPECT_EQ(setAgainst, 10.0);
    EXPECT_EQ(Rows("select DEPOSIT_LOCAL, REFUND_LOCAL from PAYMENTS"), QStringList({"10|6.88"}));
    EXPECT_TRUE(Texts().isEmpty()) << Texts().toStdString();
}

} // namespace
