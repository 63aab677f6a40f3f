/*
 * Runs the bulk changes of a rate group (fetch, change all, delete, recalculate) and their undo
 * through the actions of the rates window, then judges them by what the database holds. SetUp
 * writes two groups before the shop opens, OpenPriced opens the window and gives the rates of
 * group 1 their margins, and Group reads a group back for comparison before and after a change.
 * Dialogs and message boxes are answered inside trigger(), so a test queues its answers first and
 * can check the outcome on the next line.
 */
#include "journal/Journal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/MoneyEdit.h"
#include "rates/RecalculateRates.h"
#include "rates/editRates.h"
#include "rates/rates.h"
#include "rates/ratesGroupAddEdit.h"
#include "shop/Operator.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "tests/rates/RatesFixture.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Group 1 holds three priced rates, two of them at 10 %, one at 20 %; group 2 one rate.
class BulkChangesTest : public RatesFixture
{
protected:
    // The base SetUp comes first, as it starts the simulator. The groups and rates have to be
    // written before OpenRates opens the shop. Local prices are the euro ones at the configured
    // 1.5, so 0.25 becomes 0.375.
    void SetUp() override
    {
        RatesFixture::SetUp();
        Configure("ABC", 1.5);
        AddGroup(1, "Standard", 20);
        AddGroup(2, "Night", 7);
        AddRate(1, "0049", "Germany", 0.25, 0.375);
        AddRate(1, "0044", "United Kingdom", 0.5, 0.75);
        // A route the service does not list: a fetch drops it, which the test of kept margins
        // relies on.
        AddRate(1, "9999999", "Nowhere", 1, 1.5);
        AddRate(2, "0033", "France", 0.2, 0.3);
    }

    // Prices one rate through the window's own data set, as a single edit that post() stores and
    // journals. The margin is taken on the purchasing price in both currencies: 0049 at 20 % costs
    // 0.25 and sells at 0.30 euro, and costs 0.375 and sells at 0.45 local. The route has to be in
    // the group on show.
    void Price(TfRates& rates, const QString& route, double percent)
    {
        rates.dsetRates.locate("ROUTE", route);
        const double purchasing = rates.dsetRates.value("PURCHASING_PRICE_EURO").toDouble();
        const double purchasingLocal = rates.dsetRates.value("PURCHASING_PRICE_LOCAL").toDouble();
        rates.dsetRates.setValue("MARGIN_PERCENT", percent);
        rates.dsetRates.setValue("SELLING_PRICE_EURO", purchasing * (1 + percent / 100));
        rates.dsetRates.setValue("MARGIN_EURO", purchasing * percent / 100);
        rates.dsetRates.setValue("SELLING_PRICE_LOCAL", purchasingLocal * (1 + percent / 100));
        rates.dsetRates.setValue("MARGIN_LOCAL", purchasingLocal * percent / 100);
        rates.dsetRates.setValue("CONNECTION_FEE_EURO", 0.02);
        rates.dsetRates.post();
    }

    // The margins are chosen so that 10 % is the commonest in the group, which is what a fetch
    // gives to new routes. The three edits also leave three rate-edit entries at the head of the
    // journal.
    TfRates& OpenPriced()
    {
        TfRates& rates = OpenRates();
        Price(rates, "0049", 20);
        Price(rates, "0044", 10);
        Price(rates, "9999999", 10);
        return rates;
    }

    // The group and its rates, every column, keys included.
    QList<QVariantMap> Group(int group)
    {
        // The group's own row is included so that a deleted group that came back without it, or
        // with other values, compares unequal. A group that is gone gives an empty list.
        QList<QVariantMap> rows =
            Rows(QString("select * from RATES_GROUPS where RATES_GROUP_ID = %1").arg(group));
        // RATE_ID is among the columns compared, so rates put back under new keys would not pass
        // as restored. Ordering by it makes two reads comparable as lists.
        rows += Rows(QString("select * from RATES where RATES_GROUP_ID = %1 order by RATE_ID").arg(group));
        return rows;
    }
};

TEST_F(BulkChangesTest, UndoPutsTheGroupBackExactlyAfterEachBulkChange)
{
    struct Case
    {
        // Labels the failures, and also picks out the recalculation in the loop below, so that
        // text has to be the same in both places.
        const char* name;
        std::function<void(TfRates&)> change;
    };
    const Case cases[] = {
        {"fetch at cost",
         [this](TfRates& rates) {
             // No is the "At cost" button of the fetch question: the margins of 20 and 10 % are
             // lost, which Undo then has to bring back.
             boxes.answers = {ui::MessageBoxes::Answer::No};
             rates.aRatesChangeFetch->trigger();
         }},
        {"change all to a 0 % margin",
         [this](TfRates& rates) {
             answers = {[](QDialog& dialog) {
                 auto& d = static_cast<TfEditRates&>(dialog);
                 d.rbMarginPercent->click();
                 // Selecting the text first makes the typed figure replace what the field holds
                 // instead of being added to it.
                 d.edMarginPercent->selectAll();
                 QTest::keyClicks(d.edMarginPercent, "0");
                 d.btnOk->click();
                 return d.result();
             }};
             rates.aRatesChangeAll->trigger();
         }},
        {"delete the group",
         [this](TfRates& rates) {
             answers = {[](QDialog&) { return int(QDialog::Accepted); }};
             rates.aRatesGroupDelete->trigger();
         }},
        {"recalculate for a new exchange rate",
         [this](TfRates& rates) {
             // The stored local prices were made at 1.5, so another rate gives the recalculation
             // something to change.
             shop.context()->OptionsContainer->ExchangeRate = 3;
             answers = {[](QDialog&) { return int(QDialog::Accepted); }};
             rates.aRatesRecalculate->trigger();
         }},
    };
    // One shop for every case: each undo leaves it as the next case expects it. The
    // recalculation comes last, as it changes the other group too.
    TfRates& rates = OpenPriced();
    for (const Case& c : cases) {
        const QList<QVariantMap> before = Group(1);
        const QList<QVariantMap> other = Group(2);
        // Holds for the first case because editing single rates offers no undo, and for the later
        // ones because the previous undo used up the change.
        EXPECT_FALSE(rates.aRatesUndo->isEnabled()) << c.name;

        c.change(rates);
        // Without this check an action that did nothing would pass, as the group would equal its
        // old state after the undo anyway.
        EXPECT_NE(Group(1), before) << c.name;
        EXPECT_TRUE(rates.aRatesUndo->isEnabled()) << c.name;

        // Drops the boxes shown by the change itself, so that box 0 below is the question Undo
        // asks.
        boxes.boxes.clear();
        boxes.answers = {ui::MessageBoxes::Answer::Yes};
        rates.aRatesUndo->trigger();
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
        EXPECT_TRUE(boxes.boxes[0].safeDefault) << c.name;
        EXPECT_TRUE(boxes.texts()[0].contains("of Standard made")) << c.name << ": " << boxes.texts()[0].toStdString();
        EXPECT_EQ(Group(1), before) << c.name;
        // The window has to follow the database: after the deletion in particular, the group must
        // be chosen again and its three rates listed.
        EXPECT_EQ(rates.lcbRatesGroup->currentText(), "Standard") << c.name;
        EXPECT_EQ(rates.dsetRates.rowCount(), 3) << c.name;
        EXPECT_FALSE(rates.aRatesUndo->isEnabled()) << c.name << ": only the last change is kept";
        if (std::string(c.name) != "recalculate for a new exchange rate") {
            EXPECT_EQ(Group(2), other) << c.name;
        }
    }
}

// Every change of prices is journaled, by the administrator, with its group and what it
// changed, and the chain holds after them all.
TEST_F(BulkChangesTest, EachChangeOfPricesIsJournaledWithItsGroup)
{
    // The steps run in one shop and build on each other, and the journal is read once at the end.
    TfRates& rates = OpenPriced();
    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesChangeFetch->trigger();
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    // The undo brings back the three priced routes, so the change of all rates below works on 3
    // routes again, and it is journaled as an entry of its own.
    rates.aRatesUndo->trigger();
    answers = {[](QDialog& dialog) {
        auto& d = static_cast<TfEditRates&>(dialog);
        d.rbMarginPercent->click();
        d.edMarginPercent->selectAll();
        QTest::keyClicks(d.edMarginPercent, "5");
        d.btnOk->click();
        return d.result();
    }};
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    rates.aRatesChangeAll->trigger();
    answers = {[](QDialog&) { return int(QDialog::Accepted); }};
    rates.aRatesGroupDelete->trigger();
    // Standard is deleted by now, so the recalculation runs with the Night group alone.
    shop.context()->OptionsContainer->ExchangeRate = 3;
    answers = {[](QDialog&) { return int(QDialog::Accepted); }};
    rates.aRatesRecalculate->trigger();

    const QList<QVariantMap> entries =
        Rows("select OPERATOR_ID, KIND, SUBJECT, BEFORE_VALUE, AFTER_VALUE from JOURNAL order by ENTRY_NO");
    QStringList kinds;
    for (const QVariantMap& entry : entries) {
        kinds.append(entry.value("KIND").toString());
        EXPECT_EQ(entry.value("OPERATOR_ID").toInt(), shop.context()->CurrentOperator->OperatorId);
    }
    // Comparing the whole list catches a missing entry, an extra one and a wrong order alike.
    EXPECT_EQ(kinds, QStringList({"rate-edit", "rate-edit", "rate-edit", "rates-fetch", "rates-undo", "rates-change-all",
                                  "group-delete", "rates-recalculate"}));
    // Stops the test here if the count is off, as the entries are read by index below.
    ASSERT_EQ(entries.size(), 8);
    // The eighth entry is left out: the recalculation belongs to no single group and is checked by
    // its exchange rate instead.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(entries[i].value("SUBJECT").toString().startsWith("Standard")) << i;
    EXPECT_EQ(entries[7].value("AFTER_VALUE"), QVariant("exchange_rate=3"));
    // Entry 0 is the first edit OpenPriced makes, 0049 going from no margin to 20 %.
    EXPECT_EQ(entries[0].value("SUBJECT"), QVariant("Standard: 0049 Germany"));
    EXPECT_TRUE(entries[0].value("BEFORE_VALUE").toString().contains("MARGIN_PERCENT=0")) << entries[0].value("BEFORE_VALUE").toString().toStdString();
    EXPECT_TRUE(entries[0].value("AFTER_VALUE").toString().contains("MARGIN_PERCENT=20"))
        << entries[0].value("AFTER_VALUE").toString().toStdString();
    EXPECT_EQ(entries[3].value("BEFORE_VALUE"), QVariant("3 routes"));
    EXPECT_TRUE(entries[5].value("AFTER_VALUE").toString().startsWith("Set a margin of 5 % on 3 routes of Standard"))
        << entries[5].value("AFTER_VALUE").toString().toStdString();
    EXPECT_EQ(entries[6].value("BEFORE_VALUE"), QVariant("3 routes"));
    EXPECT_EQ(Journal::Verify(shop.context()->dbDialnook).Result, TJournalCheck::Holds);
}

TEST_F(BulkChangesTest, NoToTheQuestionChangesNothingAndLeavesTheDialogAsTyped)
{
    TfRates& rates = OpenPriced();
    const QList<QVariantMap> before = Group(1);
    QString kept;
    boxes.answers = {ui::MessageBoxes::Answer::No};
    // The answer writes to a local variable, which is sound because it runs before trigger()
    // returns.
    answers = {[&kept](QDialog& dialog) {
        auto& d = static_cast<TfEditRates&>(dialog);
        d.rbMarginPercent->click();
        d.edMarginPercent->selectAll();
        QTest::keyClicks(d.edMarginPercent, "0");
        d.btnOk->click();
        // Read after OK was pressed and the question declined, to show that the typed figure is
        // still in the field.
        kept = d.edMarginPercent->text();
        return d.result() == QDialog::Accepted ? d.result() : int(QDialog::Rejected);
    }};
    rates.aRatesChangeAll->trigger();
    // One box means the question alone, with no message of a finished change after it.
    ASSERT_EQ(boxes.texts().size(), 1);
    // The part before the first blank line is the question itself; the text after it is not
    // compared.
    EXPECT_EQ(boxes.texts()[0].section("\n\n", 0, 0), "Set a margin of 0 % on 3 routes of Standard?");
    EXPECT_EQ(kept, "0");
    EXPECT_EQ(Group(1), before);
    EXPECT_FALSE(rates.aRatesUndo->isEnabled());

    // A margin far off any shop's is refused before the question, naming the field.
    boxes.boxes.clear();
    answers = {[&kept](QDialog& dialog) {
        auto& d = static_cast<TfEditRates&>(dialog);
        d.rbMarginPercent->click();
        d.edMarginPercent->selectAll();
        QTest::keyClicks(d.edMarginPercent, "5000");
        d.btnOk->click();
        kept = d.edMarginPercent->text();
        return d.result() == QDialog::Accepted ? d.result() : int(QDialog::Rejected);
    }};
    rates.aRatesChangeAll->trigger();
    // The whole list is compared, so this also shows that no question followed the refusal.
    EXPECT_EQ(boxes.texts(), QStringList{"Margin (%): type a percentage from -100 to 1000."});
    EXPECT_EQ(kept, "5000");
    EXPECT_EQ(Group(1), before);
}

TEST_F(BulkChangesTest, AFetchKeepingMarginsSellsEachRouteAtItsMarginAndNewOnesAtTheCommonOne)
{
    TfRates& rates = OpenPriced();
    // Yes is the "Keep margins" button of the fetch question.
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    rates.aRatesChangeFetch->trigger();
    const QMap<QString, QVariantMap> stored = StoredRates(1);
    ASSERT_GT(stored.size(), 6000);
    EXPECT_FALSE(stored.contains("9999999"));
    // 0049 and 0044 keep their own margins. 001 is new to the group and gets 10 %, the margin two
    // of the three old rates had.
    const struct { const char* route; double percent; } expected[] = {{"0049", 20}, {"0044", 10}, {"001", 10}};
    for (const auto& e : expected) {
        // A route missing from the map would read as an empty row with a margin of 0, and so fail
        // the first check below.
        const QVariantMap& r = stored[e.route];
        const double purchasing = r["PURCHASING_PRICE_EURO"].toDouble();
        EXPECT_DOUBLE_EQ(r["MARGIN_PERCENT"].toDouble(), e.percent) << e.route;
        // Half a unit of the fourth decimal is allowed, as the selling price is rounded there:
        // 0.1562 at 10 % is 0.17182 and is stored as 0.1718.
        EXPECT_NEAR(r["SELLING_PRICE_EURO"].toDouble(), purchasing * (1 + e.percent / 100), 0.00005) << e.route;
        // The margin is the rounded selling price less the purchasing price, hence the much finer
        // tolerance: 0.1718 less 0.1562 gives 0.0156, not 0.01562.
        EXPECT_NEAR(r["MARGIN_EURO"].toDouble(), r["SELLING_PRICE_EURO"].toDouble() - purchasing, 1e-12) << e.route;
        EXPECT_NEAR(r["SELLING_PRICE_LOCAL"].toDouble(), r["PURCHASING_PRICE_LOCAL"].toDouble() * (1 + e.percent / 100),
                    0.00005)
            << e.route;
    }
}

// The second change's snapshot is made from the first one's in place: a rate changed
// since is rewritten in it, a rate deleted since leaves it, so Undo brings back the group
// as the second change found it, not as the first did.
TEST_F(BulkChangesTest, UndoAfterTwoChangesBringsBackTheGroupAsTheSecondFoundIt)
{
    TfRates& rates = OpenPriced();
    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesChangeFetch->trigger();
    {
        TShop& context = *shop.context();
        db::Transaction change(context.dbDialnook, db::Transaction::WriteSnapshot);
        db::Query query(context.dbDialnook, change);
        // Written straight to the table, past the window, so that the group differs from what the
        // first fetch left in both ways: one rate gone, one changed.
        for (const char* sql : {"delete from RATES where RATES_GROUP_ID = 1 and ROUTE = '0044'",
                                "update RATES set SELLING_PRICE_EURO = 9, MARGIN_PERCENT = 5"
                                " where RATES_GROUP_ID = 1 and ROUTE = '0049'"}) {
            query.setSql(sql);
            query.exec();
            query.close();
        }
        change.commit();
    }
    // Taken after the commit, so it holds the group without 0044 and with 0049 at 9, the state
    // Undo must return to.
    const QList<QVariantMap> before = Group(1);

    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesChangeFetch->trigger();
    // The second fetch stores 0044 anew and puts 0049 back at cost, so there is something to undo.
    EXPECT_NE(Group(1), before);
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    rates.aRatesUndo->trigger();
    EXPECT_EQ(Group(1), before);
}

} // namespace
