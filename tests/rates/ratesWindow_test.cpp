/*
 * Opens the rates window on two prepared groups and checks what it shows and how it reacts to
 * currency changes, recalculation and closing. Some tests open it through the main window's
 * command and others directly; Cell then reads the grid through fRates, so the window must be open
 * first. Changed settings reach it as a posted notice, which ChangeSettings delivers itself. The
 * last tests cover the rate editor, fEditRate, which shares the window's dsetRates and may hold an
 * unsaved change when a rewrite, a close or the program's end comes.
 */
#include "app/main.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageEvent.h"
#include "rates/editRate.h"
#include "rates/rates.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "tests/rates/RatesFixture.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

namespace {

class RatesWindowTest : public RatesFixture
{
protected:
    // Local prices are the euro prices times the rate, so at 1.5 Germany's 0.25 is stored as
    // 0.375. The groups differ in VAT and number of rates, which makes a switch between them
    // visible.
    void Prepare(double exchangeRate)
    {
        Configure("ABC", exchangeRate);
        AddGroup(1, "Standard", 20);
        AddGroup(2, "Night", 7.5);
        AddRate(1, "0049", "Germany", 0.25, 0.25 * exchangeRate);
        AddRate(1, "0044", "United Kingdom", 0.5, 0.5 * exchangeRate);
        AddRate(2, "0033", "France", 0.125, 0.125 * exchangeRate);
    }

    // The grid's text in the first row of the named column.
    QString Cell(const char* column)
    {
        const ui::GridView& view = *fRates->grdbtvRates;
        return view.model()->data(view.model()->index(0, view.columnIndex(column)), Qt::DisplayRole).toString();
    }

    // The options are set before the notice goes out, so that receivers read the new values. The
    // notice is posted and no event loop runs in the test, hence the sending by hand.
    void ChangeSettings(double exchangeRate, const QString& code)
    {
        shop.context()->OptionsContainer->ExchangeRate = exchangeRate;
        shop.context()->OptionsContainer->CurrencyCode = code;
        shop.context()->Notices.Post(WM_CURRENCY_CHANGED);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(RatesWindowTest, OpensOnTheFirstGroupAndShowsEitherCurrency)
{
    Prepare(1.5);
    TfRates& rates = OpenThroughCommand();
    EXPECT_EQ(rates.windowTitle(), "Rates");
    EXPECT_EQ(rates.lcbRatesGroup->currentText(), "Standard");
    EXPECT_EQ(rates.dblbVAT->text(), "20");
    EXPECT_EQ(rates.rbLocal->text(), "ABC");
    EXPECT_EQ(rates.lbExchangeRate->text(), "1 EUR = 1.5 ABC");
    EXPECT_TRUE(rates.rbEUR->isChecked());
    EXPECT_EQ(rates.grdbtvRates->footerText(0), "Total: 2");
    EXPECT_EQ(Cell("colRouteName"), "Germany");
    EXPECT_EQ(Cell("colSellingPrice"), "0.2500");

    rates.rbLocal->click();
    // 0.25 EUR at 1.5 is 0.375, shown with four decimals.
    EXPECT_EQ(Cell("colPurchasingPrice"), "0.3750");
    EXPECT_EQ(Cell("colSellingPrice"), "0.3750");
    rates.rbEUR->click();
    EXPECT_EQ(Cell("colPurchasingPrice"), "0.2500");

    // The value is the group's id, so 2 selects Night with its single rate.
    rates.lcbRatesGroup->setValue(2);
    EXPECT_EQ(rates.dblbVAT->text(), "7.5");
    EXPECT_EQ(rates.grdbtvRates->footerText(0), "Total: 1");
    EXPECT_EQ(Cell("colRoute"), "0033");

    // The command brings the open window forward rather than opening another.
    shop.main()->aDialnookAdminRates->trigger();
    // One subwindow and an unchanged fRates together show that the same window was reused.
    EXPECT_EQ(shop.main()->MdiArea->subWindowList().size(), 1);
    EXPECT_EQ(fRates, &rates);
}

TEST_F(RatesWindowTest, ExchangeRateOfOneHidesTheLocalChoicesAndShowsEuro)
{
    Prepare(1);
    TfRates& rates = OpenRates();
    for (QWidget* w : std::initializer_list<QWidget*>{rates.rbEUR, rates.rbLocal, rates.lbExchangeRate,
                                                      rates.lbCurrencyLegend})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    ChangeSettings(2, "XYZ");
    EXPECT_FALSE(rates.rbLocal->isHidden());
    EXPECT_EQ(rates.rbLocal->text(), "XYZ");
    EXPECT_EQ(rates.lbExchangeRate->text(), "1 EUR = 2 XYZ");
    rates.rbLocal->click();
    rates.dsetRates.first();
    // Prepare(1) stored 0.25 in both currencies. A local price of 0.6 sets them apart, so the
    // 0.2500 at the end can only be the euro price.
    rates.dsetRates.setValue("SELLING_PRICE_LOCAL", 0.6);
    rates.dsetRates.post();
    EXPECT_EQ(Cell("colSellingPrice"), "0.6000");

    // The local choice is still checked at this point. Once its button is hidden the user could
    // not switch back, so the window has to return to euro by itself.
    ChangeSettings(1, "XYZ");
    EXPECT_TRUE(rates.rbLocal->isHidden());
    EXPECT_TRUE(rates.rbEUR->isChecked());
    EXPECT_EQ(Cell("colSellingPrice"), "0.2500");
}

TEST_F(RatesWindowTest, RecalculateInAEuroOnlyShopKeepsEuroWithoutAsking)
{
    Configure("EUR", 1);
    AddGroup(1, "Standard", 20);
    // The local price is wrong on purpose: at a rate of 1 it must become the euro price, 0.25,
    // whereas keeping local would leave 0.99.
    AddRate(1, "0049", "Germany", 0.25, 0.99);
    TfRates& rates = OpenRates();
    rates.aRatesRecalculate->trigger();
    EXPECT_TRUE(dialogsShown.isEmpty());
    // An assertion, because the next line reads the first text and must not run on an empty list.
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Recalculate the prices of 1 route in every group")) << boxes.texts()[0].toStdString();
    EXPECT_DOUBLE_EQ(rates.dsetRates.value("PURCHASING_PRICE_LOCAL").toDouble(), 0.25);
}

TEST_F(RatesWindowTest, RecalculateWithALocalCurrencyAsksAndCoversEveryGroup)
{
    Prepare(1.5);
    TfRates& rates = OpenRates();
    shop.context()->OptionsContainer->ExchangeRate = 3;
    rates.aRatesRecalculate->trigger();
    EXPECT_EQ(dialogsShown, QStringList{"TfRecalculateRates"});
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Recalculate the prices of 3 routes in every group for 1 EUR = 1.5 ABC?"))
        << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.boxes[0].safeDefault);
    EXPECT_EQ(boxes.texts()[1], "Done. Every rate's prices now follow the new exchange rate.");
    // Germany is in the open group: 0.25 times 3 is 0.75.
    EXPECT_DOUBLE_EQ(rates.dsetRates.value("PURCHASING_PRICE_LOCAL").toDouble(), 0.75);
    // France belongs to Night, which is not the open group, and still follows: 0.125 times 3 is
    // 0.375.
    EXPECT_DOUBLE_EQ(StoredRates(2)["0033"]["PURCHASING_PRICE_LOCAL"].toDouble(), 0.375);
}

TEST_F(RatesWindowTest, RewritesCloseTheEditorFirstAndClosingTheWindowAsksAboutItsChange)
{
    Prepare(2);
    TfRates& rates = OpenThroughCommand();
    emit rates.grdbtvRates->rowDoubleClicked(0);
    ASSERT_TRUE(fEditRate->isVisible());
    // Leaves an unsaved change in the editor, which the recalculation must settle before it
    // rewrites the rates.
    rates.dsetRates.setValue("SELLING_PRICE_EURO", 0.3);
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    rates.aRatesRecalculate->trigger();
    EXPECT_FALSE(fEditRate->isVisible());
    // The editor's question, the recalculation's question and the final message, in that order.
    ASSERT_EQ(boxes.texts().size(), 3);
    EXPECT_EQ(boxes.texts()[0], "Save changes?");
    EXPECT_EQ(boxes.texts()[2], "Done. Every rate's prices now follow the new exchange rate.");
    // Twice the saved 0.3. Had the change been dropped, the old 0.25 would have given 0.5.
    EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_LOCAL"].toDouble(), 0.6);

    rates.aRatesChangeSingle->trigger();
    ASSERT_TRUE(fEditRate->isVisible());
    rates.dsetRates.setValue("SELLING_PRICE_EURO", 0.4);
    boxes.boxes.clear();
    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesClose->trigger();
    // A deferred delete normally waits for the event loop, so it is sent by hand before fRates is
    // expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.texts(), QStringList{"Save changes?"});
    EXPECT_FALSE(fEditRate->isVisible());
    EXPECT_EQ(fRates, nullptr);
    // No dropped the 0.4, so the price saved before the recalculation is still there.
    EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_EURO"].toDouble(), 0.3);
}

} // namespace

namespace {

TEST_F(RatesWindowTest, ProgramEndingWithTheEditorOpenLeavesNoWindowBehind)
{
    Prepare(2);
    OpenThroughCommand().aRatesChangeSingle->trigger();
    ASSERT_TRUE(fEditRate->isVisible());
    // With this attribute set, an open editor would count among the windows that keep the
    // application from quitting when the last one closes.
    EXPECT_FALSE(fEditRate->testAttribute(Qt::WA_QuitOnClose));
    shop.stop();
    // The editor is still used after the stop, so it must outlive it, hidden and with its boxes
    // emptied.
    EXPECT_FALSE(fEditRate->isVisible());
    EXPECT_TRUE(fEditRate->dbedRoute->text().isEmpty());
}

} // namespace
