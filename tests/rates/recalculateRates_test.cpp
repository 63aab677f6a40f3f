/*
 * Runs fRecalculateRates on a single stored rate and checks which currency is kept and which is
 * worked out from the exchange rate. Each test changes the rate in the options, calls Recalculate
 * with or without asking, and reads both prices back from the database. Choosing plays the user in
 * the dialog by picking a method and returning a result.
 */
#include "rates/RecalculateRates.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/FailureOf.h"
#include "support/QtPrinters.h"
#include "tests/rates/RatesFixture.h"

#include <QRadioButton>

namespace {

class RecalculateRatesTest : public RatesFixture
{
protected:
    void SetUp() override
    {
        RatesFixture::SetUp();
        Configure("ABC", 2);
        AddGroup(1, "Standard", 20);
        AddRate(1, "0049", "Germany", 0.25, 0.5);
        Start();
    }

    // The fixture stores one rate, so the first row is the one meant; with no row the value would
    // read as 0.
    double Local() { return Rows("select PURCHASING_PRICE_LOCAL from RATES").value(0).value("PURCHASING_PRICE_LOCAL").toDouble(); }
    double Euro() { return Rows("select PURCHASING_PRICE_EURO from RATES").value(0).value("PURCHASING_PRICE_EURO").toDouble(); }

    static Answer Choosing(bool keepLocal, int result)
    {
        return [=](QDialog& dialog) {
            auto& recalculate = static_cast<TfRecalculateRates&>(dialog);
            (keepLocal ? recalculate.rbKeepLocal : recalculate.rbKeepEuro)->setChecked(true);
            return result;
        };
    }
};

TEST_F(RecalculateRatesTest, WithoutAskingKeepsEuroSilently)
{
    shop.context()->OptionsContainer->ExchangeRate = 3;
    fRecalculateRates->Recalculate(false);
    EXPECT_TRUE(dialogsShown.isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_DOUBLE_EQ(Euro(), 0.25);
    // The euro price stays and the local one follows: 0.25 times 3 is 0.75.
    EXPECT_DOUBLE_EQ(Local(), 0.75);
}

TEST_F(RecalculateRatesTest, AskingRunsTheChosenMethodHoweverClosedAndOffersItAgain)
{
    shop.context()->OptionsContainer->ExchangeRate = 4;
    // Closed by its close box: the choice made still runs.
    answers = {Choosing(true, QDialog::Rejected)};
    fRecalculateRates->Recalculate(true);
    EXPECT_EQ(dialogsShown, QStringList{"TfRecalculateRates"});
    EXPECT_EQ(boxes.texts(), QStringList{"Done. Every rate's prices now follow the new exchange rate."});
    EXPECT_DOUBLE_EQ(Local(), 0.5);
    // Local is kept this time, so the euro price is 0.5 divided by 4.
    EXPECT_DOUBLE_EQ(Euro(), 0.125);

    bool offeredLocal = false;
    answers = {[&](QDialog& dialog) {
        // This handler picks nothing, so the check shows the method offered from the last run, and
        // that same method then runs: 0.5 divided by 2 gives 0.25.
        offeredLocal = static_cast<TfRecalculateRates&>(dialog).rbKeepLocal->isChecked();
        return int(QDialog::Accepted);
    }};
    shop.context()->OptionsContainer->ExchangeRate = 2;
    fRecalculateRates->Recalculate(true);
    EXPECT_TRUE(offeredLocal);
    EXPECT_DOUBLE_EQ(Euro(), 0.25);

    answers = {Choosing(false, QDialog::Accepted)};
    shop.context()->OptionsContainer->ExchangeRate = 8;
    fRecalculateRates->Recalculate(true);
    EXPECT_DOUBLE_EQ(Euro(), 0.25);
    // Back to keeping euro: 0.25 times 8 is 2.
    EXPECT_DOUBLE_EQ(Local(), 2);
}

TEST_F(RecalculateRatesTest, FailureThrowsChangesNothingAndSaysNoDone)
{
    // A rate of 0 cannot convert prices, so the call must fail before either stored price changes.
    shop.context()->OptionsContainer->ExchangeRate = 0;
    answers = {Choosing(false, QDialog::Accepted)};
    const QString failure = FailureOf([] { fRecalculateRates->Recalculate(true); });
    EXPECT_TRUE(failure.contains("exchange rate must be above 0")) << failure.toStdString();
    // The failure is left to the caller as an exception; no box appears, above all not the one
    // that says Done.
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_DOUBLE_EQ(Local(), 0.5);
    EXPECT_DOUBLE_EQ(Euro(), 0.25);
}

} // namespace
