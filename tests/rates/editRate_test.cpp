/*
 * Types into the boxes of the single rate editor and checks what reaches the data set and the
 * database. The editor works on the current row of the rates window's data set: typing puts that
 * row into the Edit state and fills the dependent columns, while saving, moving on or closing
 * decides whether they are stored. Field therefore shows the pending value and StoredRates the
 * committed one, and many tests compare the two. The exchange rate given at start-up fixes the
 * expected local figures.
 */
#include "platform/db/DataSet.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbMoneyEdit.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageEvent.h"
#include "rates/editRate.h"
#include "rates/rates.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "tests/rates/RatesFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

// Route names order the grid: "A" is the first row, "B" the second.
class EditRateTest : public RatesFixture
{
protected:
    // Opens the editor on route 0049, the first row. Only that row's prices are parameters; 0044
    // costs 0.5. A failed ASSERT here leaves this helper but not the calling test, which would run
    // on.
    void Open(double exchangeRate, double purchasingEuro, double purchasingLocal)
    {
        Configure("ABC", exchangeRate);
        AddGroup(1, "Standard", 20);
        AddRate(1, "0049", "A", purchasingEuro, purchasingLocal);
        AddRate(1, "0044", "B", 0.5, 0.5 * exchangeRate);
        TfRates& rates = OpenRates();
        rates.aRatesChangeSingle->trigger();
        ASSERT_TRUE(fEditRate->isVisible());
    }

    db::DataSet& Rates() { return fRates->dsetRates; }
    // Reads the pending value of the current row. An empty field also comes back as 0, so tests
    // about emptiness look at the box's text or the stored variant instead.
    double Field(const char* name) { return Rates().value(name).toDouble(); }

    static void Type(ui::DbMoneyEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        // Typing an empty text sends no key at all, so the selected content has to be deleted with
        // Backspace to empty the box.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }
};

TEST_F(EditRateTest, WorkedExamplesWriteEveryDependentBox)
{
    struct Case
    {
        const char* name;
        const char* route;
        bool percentBox;
        const char* typed;
        double selling, margin, percent, sellingLocal, marginLocal;
    };
    // With a rate of 2, 0.375 over 0.25 gives a margin of 0.125, or 50 %, and 0.75 locally, 0.25
    // above the cost of 0.5. In the second case 0.1234 * 1.125 = 0.138825 is rounded to 0.1388,
    // which leaves a margin of 0.0154. The percentage stays at the typed 12.5, although 0.0154 /
    // 0.1234 is nearer 12.48, and the local price is the rounded one doubled: 0.2776, less 0.2468,
    // is 0.0308.
    const Case cases[] = {
        {"0.375 into the euro selling price over 0.25", "0049", false, "0.375", 0.375, 0.125, 50.0, 0.75, 0.25},
        {"12.5 % over 0.1234", "0044", true, "12.5", 0.1388, 0.0154, 12.5, 0.2776, 0.0308},
    };
    Configure("ABC", 2);
    AddGroup(1, "Standard", 20);
    AddRate(1, "0049", "A", 0.25, 0.5);
    AddRate(1, "0044", "B", 0.1234, 0.2468);
    OpenRates();
    for (const Case& c : cases) {
        // The editor follows the current row, so the row is chosen before the command opens it.
        Rates().locate("ROUTE", c.route);
        fRates->aRatesChangeSingle->trigger();
        Type(c.percentBox ? fEditRate->dbedMarginPercent : fEditRate->dbedSellingPriceEuro, c.typed);
        // The figures below are still pending at this point; only the click on Save stores them.
        EXPECT_EQ(Rates().state(), db::DataSet::Edit) << c.name;
        EXPECT_NEAR(Field("selling_price_euro"), c.selling, 1e-12) << c.name;
        EXPECT_NEAR(Field("margin_euro"), c.margin, 1e-12) << c.name;
        EXPECT_NEAR(Field("margin_percent"), c.percent, 1e-12) << c.name;
        EXPECT_NEAR(Field("selling_price_local"), c.sellingLocal, 1e-12) << c.name;
        EXPECT_NEAR(Field("margin_local"), c.marginLocal, 1e-12) << c.name;
        EXPECT_EQ(Field("connection_fee_euro"), 0) << c.name;
        fEditRate->btnSave->click();
        EXPECT_NEAR(StoredRates(1)[c.route]["SELLING_PRICE_LOCAL"].toDouble(), c.sellingLocal, 1e-12) << c.name;
    }
}

TEST_F(EditRateTest, FeeBoxesConvertOnlyEachOther)
{
    Open(2, 0.25, 0.5);
    Type(fEditRate->dbedConnectionFeeEuro, "0.1");
    // 0.1 * 2 = 0.2 goes to the local box. Then 0.3 / 2 = 0.15 replaces the 0.1 typed first, so
    // the conversion works in both directions while prices and margins stay as they were.
    EXPECT_DOUBLE_EQ(Field("connection_fee_local"), 0.2);
    Type(fEditRate->dbedConnectionFeeLocal, "0.3");
    EXPECT_DOUBLE_EQ(Field("connection_fee_euro"), 0.15);
    EXPECT_DOUBLE_EQ(Field("selling_price_euro"), 0.25);
    EXPECT_DOUBLE_EQ(Field("selling_price_local"), 0.5);
    EXPECT_DOUBLE_EQ(Field("margin_euro"), 0);
    EXPECT_DOUBLE_EQ(Field("margin_percent"), 0);
}

TEST_F(EditRateTest, FreeRouteLeavesThePercentEmptyAndEmptyBoxesSaveAsZero)
{
    Open(2, 0, 0);
    Type(fEditRate->dbedSellingPriceEuro, "0.1");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("; ").toStdString();
    // A margin over a purchasing price of 0 has no percentage, as it would mean dividing by zero.
    // The box stays empty and no message appears, while the margin itself is the full 0.1.
    EXPECT_TRUE(fEditRate->dbedMarginPercent->text().isEmpty());
    EXPECT_DOUBLE_EQ(Field("margin_euro"), 0.1);
    Type(fEditRate->dbedConnectionFeeEuro, "");
    fEditRate->btnSave->click();
    const QVariantMap stored = StoredRates(1)["0049"];
    EXPECT_EQ(stored["MARGIN_PERCENT"], QVariant(0.0));
    EXPECT_EQ(stored["CONNECTION_FEE_EURO"], QVariant(0.0));
    EXPECT_DOUBLE_EQ(stored["SELLING_PRICE_LOCAL"].toDouble(), 0.2);
}

TEST_F(EditRateTest, NextSavesFirstAndShowsTheNextRowUnchanged)
{
    Open(2, 0.25, 0.5);
    Type(fEditRate->dbedMarginEuro, "0.05");
    fEditRate->btnNext->click();
    // The margin of 0.05 on a cost of 0.25 makes 0.3, already stored when the next row appears.
    EXPECT_NEAR(StoredRates(1)["0049"]["SELLING_PRICE_EURO"].toDouble(), 0.3, 1e-12);
    EXPECT_EQ(Rates().value("ROUTE"), QVariant("0044"));
    // Filling the boxes for the new row must not count as typing, or merely paging through the
    // list would leave changes pending.
    EXPECT_EQ(Rates().state(), db::DataSet::Browse);
    EXPECT_EQ(fEditRate->dbedRoute->text(), "0044");
    // On the last row ">" saves and stays.
    Type(fEditRate->dbedSellingPriceEuro, "0.6");
    fEditRate->btnNext->click();
    EXPECT_EQ(Rates().value("ROUTE"), QVariant("0044"));
    // 0.6 less the cost of 0.5: the click stored the row although there was none to move to.
    EXPECT_DOUBLE_EQ(StoredRates(1)["0044"]["MARGIN_EURO"].toDouble(), 0.1);
    fEditRate->btnPrev->click();
    EXPECT_EQ(Rates().value("ROUTE"), QVariant("0049"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("; ").toStdString();
}

// The range Change all takes; each way of saving refuses a margin outside it, names the
// field and keeps the row as typed.
TEST_F(EditRateTest, AMarginPercentOutsideTheRangeIsRefusedByEveryWayOfSaving)
{
    Open(2, 0.25, 0.5);
    struct Case { const char* name; const char* typed; std::function<void()> save; };
    const Case cases[] = {
        {"Save", "1500", [] { fEditRate->btnSave->click(); }},
        {">", "-150", [] { fEditRate->btnNext->click(); }},
        {"Close, answering Yes", "1000.5", [] { fEditRate->btnClose->click(); }},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        Type(fEditRate->dbedMarginPercent, c.typed);
        // click() doesn't move the focus as a mouse click would, so the box is made to lose it
        // first, the way it happens for a user.
        fEditRate->btnSave->setFocus();
        c.save();
        // The last message is the one compared, because Close asks about saving before the margin
        // is refused. value() yields an empty text if no message came, so the check fails instead
        // of crashing.
        EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), "Margin (%): type a percentage from -100 to 1000.")
            << c.name << ": " << boxes.texts().join("; ").toStdString();
        EXPECT_EQ(boxes.boxes.back().kind, ui::MessageBoxes::Kind::Warning) << c.name;
        EXPECT_TRUE(fEditRate->isVisible()) << c.name;
        EXPECT_EQ(Rates().state(), db::DataSet::Edit) << c.name;
        EXPECT_EQ(Rates().value("ROUTE"), QVariant("0049")) << c.name;
        // The refused text stays in the box for the user to correct, and the next case types over
        // it in the same pending row.
        EXPECT_EQ(fEditRate->dbedMarginPercent->text(), c.typed) << c.name;
        EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_EURO"].toDouble(), 0.25) << c.name;
    }
    boxes.boxes.clear();
    // The limit itself is allowed: 0.25 * (1 + 1000 / 100) = 2.75.
    Type(fEditRate->dbedMarginPercent, "1000");
    fEditRate->btnSave->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("; ").toStdString();
    EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_EURO"].toDouble(), 2.75);
}

TEST_F(EditRateTest, ClosingAsksOnlyAboutAPendingChange)
{
    Open(2, 0.25, 0.5);
    fEditRate->btnClose->click();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_FALSE(fEditRate->isVisible());

    struct Case
    {
        const char* name;
        ui::MessageBoxes::Answer answer;
        double stored;
    };
    // The order matters: No leaves 0.25 in the database. Were Yes first, 0.4 would be stored
    // already and the check for No would find the wrong price.
    const Case cases[] = {{"No discards", ui::MessageBoxes::Answer::No, 0.25},
                          {"Yes saves", ui::MessageBoxes::Answer::Yes, 0.4}};
    for (const Case& c : cases) {
        fRates->aRatesChangeSingle->trigger();
        Type(fEditRate->dbedSellingPriceEuro, "0.4");
        boxes.boxes.clear();
        boxes.answers = {c.answer};
        fEditRate->btnClose->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Save changes?"}) << c.name;
        EXPECT_FALSE(fEditRate->isVisible()) << c.name;
        // Both answers end the edit, one by dropping the change and the other by storing it.
        EXPECT_EQ(Rates().state(), db::DataSet::Browse) << c.name;
        EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_EURO"].toDouble(), c.stored) << c.name;
        // Closed, it no longer reacts to the list: typing in the grid's data changes nothing.
        EXPECT_TRUE(fEditRate->dbedSellingPriceEuro->text().isEmpty()) << c.name;
    }
}

TEST_F(EditRateTest, NewExchangeRateIsTakenAfterTheChangeMadeWithTheOldOne)
{
    Open(2, 0.25, 0.5);
    Type(fEditRate->dbedSellingPriceEuro, "0.3");
    EXPECT_DOUBLE_EQ(Field("selling_price_local"), 0.6);
    shop.context()->OptionsContainer->ExchangeRate = 4;
    shop.context()->OptionsContainer->CurrencyCode = "XYZ";
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    // Post only queues the notice, and the editor learns of the new rate when the events are
    // delivered below.
    shop.context()->Notices.Post(WM_CURRENCY_CHANGED);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"Save changes?"});
    // The pending change belongs to the old rate, so 0.3 * 2 = 0.6 is stored and not 0.3 * 4 =
    // 1.2.
    EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_LOCAL"].toDouble(), 0.6);
    EXPECT_EQ(fEditRate->lbLocal->text(), "XYZ");
    Type(fEditRate->dbedSellingPriceEuro, "0.5");
    // From here on the new rate counts: 0.5 * 4 = 2, and a local fee of 1 is 1 / 4 = 0.25 in euro.
    EXPECT_DOUBLE_EQ(Field("selling_price_local"), 2.0);
    Type(fEditRate->dbedConnectionFeeLocal, "1");
    EXPECT_DOUBLE_EQ(Field("connection_fee_euro"), 0.25);
}

// A real box runs the event loop, so the rates window's own notice arrives while "Save
// changes?" is open and reads the list again.
TEST_F(EditRateTest, YesSavesThePendingChangeWhenTheListIsReadAgainWhileTheQuestionIsOpen)
{
    Open(2, 0.25, 0.5);
    Type(fEditRate->dbedSellingPriceEuro, "0.3");
    shop.context()->OptionsContainer->ExchangeRate = 4;
    QStringList asked;
    // This presenter takes the recorder's place, so the texts are collected in asked. Delivering
    // posted events before it answers imitates the event loop of an open box, and Yes then has to
    // save a row whose list may have been read again.
    const auto previous = ui::MessageBoxes::setPresenter([&](const ui::MessageBoxes::Box& box) {
        asked.append(box.text);
        QCoreApplication::sendPostedEvents();
        return ui::MessageBoxes::Answer::Yes;
    });
    shop.context()->Notices.Post(WM_CURRENCY_CHANGED);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    // The presenter refers to local variables of this test and must not outlive them.
    ui::MessageBoxes::setPresenter(previous);
    EXPECT_EQ(asked, QStringList{"Save changes?"});
    EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_EURO"].toDouble(), 0.3);
    // Still converted with the old rate of 2, though 4 was already set when the question came up.
    EXPECT_DOUBLE_EQ(StoredRates(1)["0049"]["SELLING_PRICE_LOCAL"].toDouble(), 0.6);
    EXPECT_EQ(Rates().state(), db::DataSet::Browse);
}

TEST_F(EditRateTest, EuroOnlyShopSeesOneColumnAndStillWritesTheLocalOne)
{
    Open(1, 0.25, 0.25);
    EXPECT_FALSE(fEditRate->lbLocal->isVisible());
    EXPECT_FALSE(fEditRate->dbedSellingPriceLocal->isVisible());
    EXPECT_TRUE(fEditRate->dbedSellingPriceEuro->isVisible());
    Type(fEditRate->dbedSellingPriceEuro, "0.3");
    // With a rate of 1 the hidden local columns equal the euro ones, so they are filled even
    // though nobody sees them.
    EXPECT_DOUBLE_EQ(Field("selling_price_local"), 0.3);
    EXPECT_NEAR(Field("margin_local"), 0.05, 1e-12);
}

TEST_F(EditRateTest, EnterOnARowOpensItAndEscapeClosesAskingAboutTheChange)
{
    Open(2, 0.25, 0.5);
    TfRates& rates = *fRates;
    // Open has already shown the editor; it is closed so that its return can only come from the
    // Enter key.
    fEditRate->close();
    ASSERT_FALSE(fEditRate->isVisible());
    QTableView* grid = rates.grdbtvRates->tableView();
    EXPECT_EQ(grid->accessibleName(), "Rates");
    // Row 1 is "B", route 0044, and not the row the editor was on before, so the test also shows
    // that Enter opens the selected rate.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(fEditRate->isVisible()) << "Enter opens the rate in the editor";
    EXPECT_EQ(Rates().value("ROUTE").toString(), "0044");

    Type(fEditRate->dbedSellingPriceEuro, "0.6");
    boxes.answers = {ui::MessageBoxes::Answer::No};
    QTest::keyClick(fEditRate, Qt::Key_Escape);
    EXPECT_FALSE(fEditRate->isVisible());
    EXPECT_EQ(boxes.texts(), QStringList({"Save changes?"}));
    EXPECT_DOUBLE_EQ(StoredRates(1)["0044"]["SELLING_PRICE_EURO"].toDouble(), 0.5) << "No drops the change";
}

} // namespace
