/*
 * Sells extras by the piece, once in the checkout of a stopped booth and otherwise as a counter
 * sale without a booth, and follows the money into the stored payment, the journal, the receipt,
 * the Payments window and the shift's cash count. Each dialog is answered by a function installed
 * as the modal runner before the command that opens it, so the answer runs inside that command and
 * the checks after it read finished work. The tests share the two items that the setup inserts and
 * the same basket of 5.97.
 */
#include "BoothsFixture.h"

#include "history/CashUp.h"
#include "history/Checkout.h"
#include "history/CounterSale.h"
#include "history/Payments.h"
#include "history/extrasPicker.h"
#include "history/shiftReport.h"
#include "platform/ui/MoneyEdit.h"

#include <QAction>
#include <QRegularExpression>

namespace {

// Extras sold by the piece: a coffee of 1.00 + 20 % VAT is 1.20, a tea of 0.99 + 20 % is
// 1.19 each (1.188 in cents), so three teas are 3.57, not the 3.56 of 3 x 1.188.
class ExtrasSold : public BoothsFixture
{
protected:
    void SetUp() override
    {
        // The base setup runs first, before its shop's database is used. The items have to be
        // stored before a dialog lists them.
        BoothsFixture::SetUp();
        shop.database().isql("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (1, 'Coffee', 1.00, 20);"
                             "insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (2, 'Tea', 0.99, 20);"
                             "commit;");
    }

    // Two coffees and three teas with the shop's step of 0.10: 5.97 rounded up to 6.00.
    static void TakeTwoCoffeesAndThreeTeas(TExtrasPicker& APicker)
    {
        // The first argument is the item's row in the picker, counted from 0, not its
        // EXTRA_ITEM_ID: row 0 is the coffee with id 1.
        APicker.SetQuantity(0, 2);
        APicker.SetQuantity(1, 3);
    }

    // The counter sale through the booths window's command, answered by AAnswer.
    void Sell(std::function<int(TfCounterSale&)> AAnswer)
    {
        ui::ModalDialogs::setRunner([AAnswer](QDialog& dialog) {
            if (auto* sale = dynamic_cast<TfCounterSale*>(&dialog))
                return AAnswer(*sale);
            // The cast is needed because both returns of the lambda must deduce the same type, and
            // AAnswer gives an int. Any dialog other than the counter sale counts as cancelled.
            return int(QDialog::Rejected);
        });
        fBooths->aCounterSale->trigger();
    }

    // Returns nothing on purpose of the caller's check: whether the sale went through is read from
    // the dialog's result() afterwards.
    static void PayTen(TfCounterSale& ASale)
    {
        TakeTwoCoffeesAndThreeTeas(*ASale.grExtras);
        ASale.edPaid->setValue(10.00);
        ASale.accept();
    }

    void ExpectInvoiceLines(const QStringList& ALines) const
    {
        // The ASSERT keeps invoices[0] from being read in an empty list. It leaves this helper
        // only; the calling test goes on.
        ASSERT_EQ(invoices.size(), 1) << Texts().toStdString();
        for (const QString& line : ALines)
            EXPECT_TRUE(invoices[0].contains(line)) << line.toStdString() << "\n" << invoices[0].toStdString();
    }
};

TEST_F(ExtrasSold, TheCheckoutPricesEachItemsQuantityAndStoresAndPrintsIt)
{
    Open([](TOptionsContainer& AOptions) {
        AOptions.Checkout = true;
        AOptions.RoundingStep = 0.10;
    });
    ui::ModalDialogs::setRunner([](QDialog& dialog) {
        auto* checkout = dynamic_cast<TfCheckout*>(&dialog);
        if (!checkout)
            return int(QDialog::Rejected);
        TakeTwoCoffeesAndThreeTeas(*checkout->grExtras);
        EXPECT_EQ(checkout->lbExtras->text(), QString::fromUtf8("5.97 \u20AC"));
        // 3.12 + 5.97 = 9.09, which the step of 0.10 lifts to 9.10; the 0.01 between them is
        // stored as the rounding.
        EXPECT_EQ(checkout->lbDue->text(), QString::fromUtf8("9.10 \u20AC")) << "3.12 of calls and 5.97, rounded up";
        checkout->grExtras->SetQuantity(1, 0);
        EXPECT_EQ(checkout->lbExtras->text(), QString::fromUtf8("2.40 \u20AC")) << "a quantity back to 0 sells none";
        // The teas are put back before paying, because the stored rows and the invoice below
        // expect three of them.
        checkout->grExtras->SetQuantity(1, 3);
        checkout->edPaid->setValue(10.00);
        checkout->accept();
        return checkout->result();
    });
    // The first click rents the booth, the second stops it and so opens the checkout. The call
    // lies between them: (2.40 + 0.20) x 1.2 = 3.12.
    Click(0);
    Call(101, "4930123", 60);   // 3.12
    Click(0);
    EXPECT_EQ(Texts(), QString());
    EXPECT_EQ(Rows("select CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL, DUE_LOCAL, CHANGE_LOCAL from PAYMENTS"),
              QStringList({"3.12|5.97|0.01|9.1|0.9"}));
    // The price is stored net, the total with VAT from the rounded piece price: 0.99 x 1.2 =
    // 1.188, so 1.19 a tea and 3.57 for three.
    EXPECT_EQ(Rows("select NAME, QUANTITY, PRICE_LOCAL, VAT, TOTAL_LOCAL from PAYMENT_EXTRAS order by PAYMENT_EXTRA_ID"),
              QStringList({"Coffee|2|1|20|2.4", "Tea|3|0.99|20|3.57"}));
    ExpectInvoiceLines({"Coffee, 2 x 1.20: 2.40", "Tea, 3 x 1.19: 3.57", "Total due: 9.10"});
}

TEST_F(ExtrasSold, ACounterSaleIsRefusedUntilSomethingIsSoldAndPaidThenStoredOnceJournaledAndItsReceiptPrinted)
{
    Open([](TOptionsContainer& AOptions) { AOptions.RoundingStep = 0.10; });
    // Three attempts in one dialog: with nothing sold, with 5.00 against 6.00 due, and with 10.00.
    // A QDialog that was not closed still has the result Rejected, which is how the refusals are
    // told from the sale.
    Sell([](TfCounterSale& ASale) {
        ASale.accept();
        TakeTwoCoffeesAndThreeTeas(*ASale.grExtras);
        EXPECT_EQ(ASale.lbDue->text(), QString::fromUtf8("6.00 \u20AC"));
        ASale.edPaid->setValue(5.00);
        ASale.accept();
        EXPECT_EQ(ASale.result(), int(QDialog::Rejected)) << "the dialog stays";
        ASale.edPaid->setValue(10.00);
        ASale.accept();
        return ASale.result();
    });
    EXPECT_EQ(boxes.texts(), QStringList({"Nothing is sold yet: set how many of an item the customer takes.",
                                          QString::fromUtf8("Amount paid is below the 6.00 \u20AC to pay.")}));
    // A counter sale has no session, so its null SESSION_ID is turned into 0 for the comparison.
    // The sums: 5.97 + 0.03 = 6.00 due, and 10.00 - 6.00 = 4.00 change.
    EXPECT_EQ(Rows("select coalesce(SESSION_ID, 0), OPERATOR_ID, CURRENCY_CODE, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
                   " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL from PAYMENTS"),
              QStringList({"0|1|EUR|0|5.97|0.03|6|0|10|4|0"}));
    EXPECT_EQ(Rows("select NAME, QUANTITY, TOTAL_LOCAL from PAYMENT_EXTRAS order by PAYMENT_EXTRA_ID"),
              QStringList({"Coffee|2|2.4", "Tea|3|3.57"}));
    EXPECT_EQ(Rows("select count(*) from SESSIONS"), QStringList({"0"})) << "no booth session is made for it";
    // The payment's id is read back from its table, so the test does not depend on the number it
    // was given. Nothing existed before the sale, hence the empty BEFORE_VALUE between the two
    // bars.
    EXPECT_EQ(Rows("select OPERATOR_ID, SUBJECT, BEFORE_VALUE, AFTER_VALUE from JOURNAL where KIND = 'counter-sale'"),
              QStringList({"1|PAYMENT_ID=" + Rows("select PAYMENT_ID from PAYMENTS").value(0)
                           + "||CALLS_LOCAL=0.00; EXTRAS_LOCAL=5.97; DISCOUNT_LOCAL=0.00; ROUNDING_LOCAL=0.03;"
                             " DUE_LOCAL=6.00; PAID_LOCAL=10.00; CHANGE_LOCAL=4.00; REFUND_LOCAL=0.00; CURRENCY_CODE=EUR;"
                             " EXTRAS=Coffee 2 x 1.20, Tea 3 x 1.19"}));
    ExpectInvoiceLines({"Counter sale", "Coffee, 2 x 1.20: 2.40", "Tea, 3 x 1.19: 3.57", "Rounding: 0.03",
                        "Total due: 6.00", "Paid: 10.00", "Change: 4.00"});

    // Cancelled: nothing stored, nothing printed.
    Sell([](TfCounterSale& ASale) {
        TakeTwoCoffeesAndThreeTeas(*ASale.grExtras);
        // The basket is filled before the cancel, so there is a sale that could have been stored
        // by mistake.
        ASale.reject();
        return ASale.result();
    });
    EXPECT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"1"}));
    EXPECT_EQ(invoices.size(), 1);
}

TEST_F(ExtrasSold, ARefusedStoreLeavesTheSaleOpenAndNothingStored)
{
    // The trigger makes the database refuse each insert into PAYMENTS. isql's terminator is
    // switched to ^ meanwhile, or the semicolons inside the trigger's body would end the statement
    // too early.
    shop.database().isql("create exception E_TEST_NO_SALE 'The test refuses this sale.';"
                         "set term ^ ;"
                         "create trigger TEST_REFUSE_SALES for PAYMENTS before insert as begin"
                         " exception E_TEST_NO_SALE; end^"
                         "set term ; ^"
                         "commit;");
    Open();
    Sell([](TfCounterSale& ASale) {
        PayTen(ASale);
        EXPECT_EQ(ASale.result(), int(QDialog::Rejected)) << "the dialog stays";
        return ASale.result();
    });
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("The sale was not stored:")) << Texts().toStdString();
    EXPECT_TRUE(boxes.texts()[0].contains("The test refuses this sale.")) << Texts().toStdString();
    // The trigger refuses the payment alone, yet neither its extras nor its journal entry may
    // remain: a sale is stored whole or not at all.
    EXPECT_EQ(Rows("select count(*) from PAYMENT_EXTRAS"), QStringList({"0"}));
    EXPECT_EQ(Rows("select count(*) from JOURNAL where KIND = 'counter-sale'"), QStringList({"0"}));
    EXPECT_TRUE(invoices.isEmpty());
}

// The sale's cash is the operator's: the Payments window lists it as a counter sale and
// the shift's count expects it.
TEST_F(ExtrasSold, ACounterSaleShowsInPaymentsAndInTheShiftsExpectedCash)
{
    Open([](TOptionsContainer& AOptions) { AOptions.RoundingStep = 0.10; });
    Sell([](TfCounterSale& ASale) {
        PayTen(ASale);
        return ASale.result();
    });
    // The windows below read this payment from the database, so the test ends here if it was not
    // stored.
    ASSERT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"1"})) << Texts().toStdString();

    TfPayments payments(*shop.context());
    ASSERT_TRUE(payments.Opened());
    ASSERT_EQ(payments.dsetPayments.rowCount(), 1);
    EXPECT_EQ(payments.dsetPayments.value(0, "BOOTH_NUM").toString(), "Counter sale");
    EXPECT_EQ(payments.dsetPayments.value(0, "USERNAME").toString(), "root");
    EXPECT_EQ(payments.dsetPayments.value(0, "EXTRAS_LOCAL").toDouble(), 5.97);

    TfCashUp count(*shop.context());
    count.edCounted->setValue(6.00);
    count.accept();
    ASSERT_EQ(count.result(), int(QDialog::Accepted)) << Texts().toStdString();
    EXPECT_EQ(count.Result().ExpectedLocal, 6.00) << "10.00 paid less 4.00 change";
    EXPECT_EQ(count.Result().DifferenceLocal, 0.0);
    TShiftReport report;
    // The figures are loaded by the id of the stored count, so the count must have been accepted
    // before.
    report.Shifts = {TShiftFigures::OfCashUp(shop.context()->dbDialnook, count.Result().CashUpId)};
    // The report's rows, the value against the roll's edge.
    const QStringList roll = report.RollLines(48);
    // Each pattern wants a line of two spaces, the caption, at least one space and the value at
    // the line's end, and exactly one such line. Naming std::pair for the first entry gives the
    // list its type; the second follows it.
    for (const auto& [caption, value] : {std::pair{"Counter sales without a booth", " 1"}, {"Extras", " 5.97 \u20AC"}})
        EXPECT_EQ(roll.filter(QRegularExpression(QStringLiteral("^  %1 +%2$").arg(caption, QString::fromUtf8(value).trimmed()))).size(), 1)
            << caption << " in\n" << roll.join('\n').toStdString();
}

} // namespace
