/*
 * Drives the dialog that changes all rates of a group, from its opening state to the amounts
 * stored. Open writes two groups with the same rate and opens the rates window, which has to
 * happen before fRates is used. A test then queues answers made by Choosing and triggers the
 * action; each answer appends what it saw to the shown list and ends the dialog with OK or as
 * rejected. The checks compare that list, the message boxes and the stored rate.
 */
#include "platform/ui/MoneyEdit.h"
#include "rates/editRates.h"
#include "rates/rates.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "tests/rates/RatesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// One opening of the dialog. The texts and states of buttons and fields are taken before the test
// makes its choices, the two coefficients after them.
struct ShownRate
{
    QString local;
    bool localVisible = false;
    QStringList checked;
    QStringList enabled;
    // Texts of all four fields, disabled ones included, in the order selling price, margin, margin
    // percent, fee.
    QStringList values;
    double koefEuro = 0;
    double koefLocal = 0;
};

class EditRatesTest : public RatesFixture
{
protected:
    // Both groups hold the same rate, so a change that reached the wrong group shows up in group
    // 2. At an exchange rate of 4 the purchasing price is 0.25 euro and 1 local.
    void Open(double exchangeRate)
    {
        Configure("ABC", exchangeRate);
        AddGroup(1, "Standard", 20);
        AddRate(1, "0049", "Germany", 0.25, 0.25 * exchangeRate);
        AddGroup(2, "Other", 20);
        AddRate(2, "0049", "Germany", 0.25, 0.25 * exchangeRate);
        OpenRates();
    }

    // Records what the dialog shows, then makes the choices and ends it.
    Answer Choosing(std::function<void(TfEditRates&)> choose, bool ok)
    {
        // Captures by copy, as the answer runs long after Choosing has returned.
        return [=, this](QDialog& dialog) {
            auto& d = static_cast<TfEditRates&>(dialog);
            ShownRate s;
            s.local = d.rbLocal->text();
            // isHidden asks whether the button itself was hidden; isVisible would also depend on
            // the dialog being on screen.
            s.localVisible = !d.rbLocal->isHidden();
            const std::pair<const char*, QAbstractButton*> buttons[] = {
                {"EUR", d.rbEuro}, {"local", d.rbLocal}, {"selling", d.rbSellingPrice}, {"margin", d.rbMargin},
                {"percent", d.rbMarginPercent}, {"fee", d.cbConnectionFee}};
            for (const auto& [name, button] : buttons)
                if (button->isChecked())
                    s.checked.append(name);
            const std::pair<const char*, ui::MoneyEdit*> edits[] = {{"selling", d.edSellingPrice},
                                                                    {"margin", d.edMargin},
                                                                    {"percent", d.edMarginPercent},
                                                                    {"fee", d.edConnectionFee}};
            for (const auto& [name, edit] : edits) {
                if (edit->isEnabled())
                    s.enabled.append(name);
                s.values.append(edit->text());
            }
            choose(d);
            // Read after the choices because the coefficients follow the currency chosen in the
            // dialog.
            s.koefEuro = d.KoefEuro();
            s.koefLocal = d.KoefLocal();
            shown.append(s);
            if (!ok)
                return int(QDialog::Rejected);
            // OK can be refused by the dialog, so its own result is returned instead of assuming
            // it was accepted.
            d.btnOk->click();
            return d.result();
        };
    }

    static void Type(ui::MoneyEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A rate that is not there gives an empty map, whose amounts read as 0.
    QVariantMap Stored(int group = 1) { return StoredRates(group)["0049"]; }

    QList<ShownRate> shown;
};

TEST_F(EditRatesTest, EveryOpeningStartsFromTheDefaultsAndCancelRunsNothing)
{
    Open(4);
    // The first answer changes currency, kind of change, fee and amount before it cancels; the
    // second touches nothing and records what the next opening shows.
    answers = {Choosing([](TfEditRates& d) {
                   d.rbLocal->click();
                   d.rbSellingPrice->click();
                   d.cbConnectionFee->click();
                   Type(d.edSellingPrice, "9");
               }, false),
               Choosing([](TfEditRates&) {}, false)};
    fRates->aRatesChangeAll->trigger();
    // With local chosen at a rate of 4, a typed amount counts 1 / 4 = 0.25 in euro and 1 in local.
    // With euro chosen, as in the second opening, it counts 1 and 4.
    EXPECT_EQ(shown[0].koefEuro, 0.25);
    EXPECT_EQ(shown[0].koefLocal, 1);
    fRates->aRatesChangeAll->trigger();
    ASSERT_EQ(shown.size(), 2);
    // Both openings must look the same, which proves that nothing of the cancelled choices was
    // carried over.
    for (const ShownRate& s : shown) {
        EXPECT_EQ(s.local, "ABC");
        EXPECT_TRUE(s.localVisible);
        EXPECT_EQ(s.checked, (QStringList{"EUR", "margin"}));
        EXPECT_EQ(s.enabled, QStringList{"margin"});
        EXPECT_EQ(s.values, (QStringList{"0.0000", "0.0000", "0", "0.0000"}));
    }
    EXPECT_EQ(shown[1].koefEuro, 1);
    EXPECT_EQ(shown[1].koefLocal, 4);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_DOUBLE_EQ(Stored()["SELLING_PRICE_EURO"].toDouble(), 0.25);
}

TEST_F(EditRatesTest, FiguresTypedInEitherCurrencyReachBothColumnsOfTheSelectedGroup)
{
    Open(4);
    // A choice in the dialog, the amounts expected in the stored rate afterwards, and the first
    // paragraph of the question asked.
    struct Case
    {
        const char* name;
        std::function<void(TfEditRates&)> choose;
        double sellingEuro, sellingLocal, marginPercent, feeEuro, feeLocal;
        const char* question;
    };
    // The cases run in this order on the same rate. The selling price always starts from the
    // purchasing price of 0.25 euro or 1 local, but the fee stays from one case to the next, and
    // the last case relies on that.
    const Case cases[] = {
        {"margin in local, fee unchecked",
         [](TfEditRates& d) {
             // 0.4 local is 0.1 euro: 0.25 + 0.1 = 0.35 euro, 1 + 0.4 = 1.4 local, and 0.1 on 0.25
             // is 40 %. The 3 typed as a fee must have no effect while its box is unchecked.
             d.rbLocal->click();
             Type(d.edMargin, "0.4");
             Type(d.edConnectionFee, "3");
         },
         0.35, 1.4, 40, 0, 0, "Set a margin of 0.4 ABC on 1 route of Standard?"},
        {"selling price in euro with a fee",
         [](TfEditRates& d) {
             // 0.5 euro is 2 local and twice the purchasing price, so a margin of 100 %. The fee
             // of 0.1 euro becomes 0.4 local.
             d.rbSellingPrice->click();
             Type(d.edSellingPrice, "0.5");
             d.cbConnectionFee->click();
             Type(d.edConnectionFee, "0.1");
         },
         0.5, 2, 100, 0.1, 0.4,
         "Set a selling price of 0.5 EUR on 1 route of Standard? The connection fee becomes 0.1 EUR."},
        {"margin percent, fee -1 means no change",
         [](TfEditRates& d) {
             // 20 % on 0.25 and on 1 gives 0.3 and 1.2. The fee of -1 keeps the 0.1 and 0.4 stored
             // by the case before, and the question does not mention it.
             d.rbMarginPercent->click();
             Type(d.edMarginPercent, "20");
             d.cbConnectionFee->click();
             Type(d.edConnectionFee, "-1");
         },
         0.3, 1.2, 20, 0.1, 0.4, "Set a margin of 20 % on 1 route of Standard?"},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        answers = {Choosing(c.choose, true)};
        fRates->aRatesChangeAll->trigger();
        // The question and the closing message.
        ASSERT_EQ(boxes.texts().size(), 2) << c.name;
        EXPECT_EQ(boxes.texts()[0].section("\n\n", 0, 0), c.question) << c.name;
        EXPECT_TRUE(boxes.boxes[0].safeDefault) << c.name;
        EXPECT_EQ(boxes.texts()[1], "Done. Every rate of the group is changed.") << c.name;
        const QVariantMap r = Stored();
        EXPECT_NEAR(r["SELLING_PRICE_EURO"].toDouble(), c.sellingEuro, 1e-12) << c.name;
        EXPECT_NEAR(r["SELLING_PRICE_LOCAL"].toDouble(), c.sellingLocal, 1e-12) << c.name;
        EXPECT_NEAR(r["MARGIN_PERCENT"].toDouble(), c.marginPercent, 1e-12) << c.name;
        EXPECT_NEAR(r["CONNECTION_FEE_EURO"].toDouble(), c.feeEuro, 1e-12) << c.name;
        EXPECT_NEAR(r["CONNECTION_FEE_LOCAL"].toDouble(), c.feeLocal, 1e-12) << c.name;
        // The window shows what is stored.
        EXPECT_NEAR(fRates->dsetRates.value("SELLING_PRICE_LOCAL").toDouble(), c.sellingLocal, 1e-12) << c.name;
    }
    EXPECT_DOUBLE_EQ(Stored(2)["SELLING_PRICE_EURO"].toDouble(), 0.25);
}

TEST_F(EditRatesTest, EuroOnlyShopHasNoLocalChoiceAndCoefficientsOfOne)
{
    Open(1);
    answers = {Choosing([](TfEditRates&) {}, false)};
    fRates->aRatesChangeAll->trigger();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].localVisible);
    EXPECT_EQ(shown[0].koefEuro, 1);
    EXPECT_EQ(shown[0].koefLocal, 1);
}

// 0.1545 x 1.1 and 0.1545 + 10 % are 0.16995 exactly, held as doubles a hair away from it:
// each is a tie, and goes to the even 0.1700.
TEST_F(EditRatesTest, HalfWayAmountsRoundOnTheirDecimalValue)
{
    // Open is not used here: the local purchasing price is set equal to the euro one, so that 10 %
    // on it meets the same tie in the local column.
    Configure("ABC", 1.1);
    AddGroup(1, "Standard", 20);
    AddRate(1, "0049", "Germany", 0.1545, 0.1545);
    OpenRates();
    struct Case
    {
        const char* name;
        std::function<void(TfEditRates&)> choose;
        const char* column;
    };
    const Case cases[] = {
        {"selling price in euro, its local one", [](TfEditRates& d) {
             d.rbSellingPrice->click();
             Type(d.edSellingPrice, "0.1545");
         }, "SELLING_PRICE_LOCAL"},
        {"margin percent, the euro selling price", [](TfEditRates& d) {
             d.rbMarginPercent->click();
             Type(d.edMarginPercent, "10");
         }, "SELLING_PRICE_EURO"},
        {"margin percent, the local selling price", [](TfEditRates& d) {
             d.rbMarginPercent->click();
             Type(d.edMarginPercent, "10");
         }, "SELLING_PRICE_LOCAL"},
    };
    for (const Case& c : cases) {
        answers = {Choosing(c.choose, true)};
        fRates->aRatesChangeAll->trigger();
        // Plain rounding of the double could fall to 0.1699, which this comparison does not accept
        // as 0.17.
        EXPECT_DOUBLE_EQ(Stored()[c.column].toDouble(), 0.17) << c.name;
    }
}

} // namespace
