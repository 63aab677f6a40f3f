/*
 * Exercises the counter page, the credit warning and the extra-items list against a real shop
 * database. The settings tests press OK inside the options dialog and then compare two results:
 * the values in the running context and the text stored under each key. The list tests build the
 * extra-items dialog directly on the shop's database and read the tables back through separate
 * transactions. Start comes before anything that touches the context, and Config rows have to be
 * written before Start to count at start-up.
 */
#include "options/OptionsFixture.h"

#include "options/counterOptions.h"
#include "options/creditWarningOptions.h"
#include "platform/ui/MoneyEdit.h"
#include "options/extraItems.h"
#include "platform/db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class CounterOptionsTest : public OptionsTest
{
protected:
    // Reads the stored text rather than the container's loaded field, so a test can tell a setting
    // that was saved from one that only changed in memory.
    QString Key(const char* AKey) { return Store().ReadValue(AKey); }

    // Gives each row as "name|price|VAT". The numbers pass through double, so a price typed as
    // "1.00" reads back as "1". Sorting by name makes the result independent of the order of
    // insertion.
    QStringList ExtraItems()
    {
        db::Database& database = shop.context()->dbDialnook;
        // A transaction of its own sees just what the list has committed; rows the dialog left
        // uncommitted would be absent here.
        db::Transaction read(database, db::Transaction::ReadCommitted);
        db::Query query(database, read);
        query.setSql("select NAME, PRICE_LOCAL, VAT from EXTRA_ITEMS order by NAME");
        query.exec();
        QStringList rows;
        while (query.next())
            rows.append(QStringLiteral("%1|%2|%3").arg(query.value(0).toString()).arg(query.value(1).toDouble()).arg(query.value(2).toDouble()));
        query.close();
        read.commit();
        return rows;
    }

    // Gives each entry as "operator|kind|subject|before|after" in the order written. An addition
    // has no before value and so shows "||" after its subject, while a removal ends in a bare "|".
    // The kind prefix keeps other journal entries out of the count.
    QStringList JournalEntries()
    {
        db::Database& database = shop.context()->dbDialnook;
        db::Transaction read(database, db::Transaction::ReadCommitted);
        db::Query query(database, read);
        query.setSql("select OPERATOR_ID, KIND, SUBJECT, BEFORE_VALUE, AFTER_VALUE from JOURNAL"
                     " where KIND starting with 'extra-item' order by ENTRY_NO");
        query.exec();
        QStringList rows;
        while (query.next())
            rows.append(QStringLiteral("%1|%2|%3|%4|%5").arg(query.value(0).toString(), query.value(1).toString(),
                                                             query.value(2).toString(), query.value(3).toString(),
                                                             query.value(4).toString()));
        query.close();
        read.commit();
        return rows;
    }
};

TEST_F(CounterOptionsTest, TheCountersSettingsAreOffInANewShopCheckedAndStored)
{
    Start();
    EXPECT_FALSE(Store().PrepaidBooths || Store().PrepaidAutoStop || Store().Checkout || Store().BoothsAtSignIn
                 || Store().StopFlaggedCalls);
    EXPECT_EQ(Store().RoundingStep, 0.0);

    Open([](TfOptions& d) {
        // Enabled by hand, so that the forbidden combination can be reached while prepaid booths
        // are still off.
        d.gbCounter->cbPrepaidAutoStop->setEnabled(true);
        d.gbCounter->cbPrepaidAutoStop->setChecked(true);   // without prepaid booths: refused
        d.btnOk->click();
        EXPECT_EQ(d.result(), 0);
        // The auto-stop box is still checked from the refused attempt; adding prepaid booths is
        // what makes the second OK pass.
        d.gbCounter->cbPrepaidBooths->setChecked(true);
        d.gbCounter->cbCheckout->setChecked(true);
        d.gbCounter->cbBoothsAtSignIn->setChecked(true);
        d.gbCounter->cbStopFlaggedCalls->setChecked(true);
        // findText gives -1 for a step that is not in the list, which would clear the choice and
        // fail the 0.5 checks below.
        d.gbCounter->cbRoundingStep->setCurrentIndex(d.gbCounter->cbRoundingStep->findText("0.50"));
        d.btnOk->click();
        return d.result();
    });
    EXPECT_EQ(lastResult, QDialog::Accepted);
    EXPECT_EQ(boxes.texts(), QStringList({"Stopping a booth when its deposit is used up needs prepaid booths."}));
    EXPECT_TRUE(Store().PrepaidBooths && Store().PrepaidAutoStop && Store().Checkout && Store().BoothsAtSignIn
                && Store().StopFlaggedCalls);
    EXPECT_EQ(Store().RoundingStep, 0.5);
    // A switched-on flag is stored as "-1", not "1".
    EXPECT_EQ(Key("checkout"), "-1");
    // Compared as a number, so it does not matter whether the text is "0.5" or "0.50".
    EXPECT_EQ(Key("rounding_step").toDouble(), 0.5);
    EXPECT_EQ(Key("prepaid_auto_stop"), "-1");
    EXPECT_EQ(Key("stop_flagged_calls"), "-1");
}

// The money limits: the largest discount at the checkout (counter page) and the credit
// left that warns (account page); each refused out of range, naming its field.
TEST_F(CounterOptionsTest, TheDiscountLimitAndTheCreditWarningAreCheckedAndStored)
{
    Start();
    EXPECT_EQ(Store().DiscountLimit, 0.0) << "a new shop allows no discount";
    Open([](TfOptions& d) {
        // 150 is above the limit of 100, so the first OK is refused and the dialog stays open for
        // the next attempt.
        d.gbCounter->edDiscountLimit->setValue(150);
        d.btnOk->click();
        d.gbCounter->edDiscountLimit->setValue(12.5);
        // The discount is valid by now, so the second refusal can come from the credit warning
        // alone.
        d.gbCreditWarning->edCreditWarning->setValue(-1);
        d.btnOk->click();
        EXPECT_EQ(d.pgOptions->currentWidget(), d.pgOptions->widget(1)) << "the refused field's page in front";
        d.gbCreditWarning->edCreditWarning->setValue(25);
        d.btnOk->click();
        return d.result();
    });
    EXPECT_EQ(lastResult, QDialog::Accepted);
    EXPECT_EQ(boxes.texts(), QStringList({"Largest discount: type a percentage from 0 to 100.",
                                          "Warn when the credit left falls to: type 0 or a positive amount in euro."}));
    EXPECT_EQ(Store().DiscountLimit, 12.5);
    EXPECT_EQ(Store().CreditWarning, 25.0);
    EXPECT_EQ(Key("discount_limit").toDouble(), 12.5);
    EXPECT_EQ(Key("credit_warning").toDouble(), 25.0);
}

// A step of 0.2 in CONFIG is not among those the counter page offers, and the context loads it as
// 0, which means no rounding. The row has to be there before Start, since the value is checked as
// it is loaded.
TEST_F(CounterOptionsTest, AStepTypedIntoConfigThatIsNotOfferedRoundsNothing)
{
    Config({{"rounding_step", "0.2"}});
    Start();
    EXPECT_EQ(Store().RoundingStep, 0.0);
}

TEST_F(CounterOptionsTest, ExtraItemsRefuseABadRowNamingItAndSaveTheList)
{
    Start();
    // The second argument is the operator id that the journal entries carry; 1 is the
    // administrator here.
    TfExtraItems items(shop.context()->dbDialnook, 1);
    items.AddRow("Coffee", "1.00", "20");
    items.AddRow("Page", "0.25", "");
    // Bad values for the second row only. The first row stays valid, so the refusal has to find
    // the right one; messages count rows from 1 where the grid counts from 0, hence "Row 2" for
    // grid row 1.
    const struct
    {
        const char* price;
        const char* vat;
        const char* refusal;
    } cases[] = {
        {"-1", "0", "Row 2, Price: type an amount from 0 to 1,000,000.00."},
        {"abc", "0", "Row 2, Price: type an amount from 0 to 1,000,000.00."},
        {"0.25", "101", "Row 2, VAT: type a percentage from 0 to 100."},
        {"0.25", "-5", "Row 2, VAT: type a percentage from 0 to 100."},
    };
    for (const auto& c : cases) {
        // The recorder accumulates messages, so the ones of the previous case have to go first.
        boxes.boxes.clear();
        // Both cells are rewritten in each round, which keeps a bad value of one case from causing
        // the refusal of the next.
        items.grItems->item(1, 1)->setText(c.price);
        items.grItems->item(1, 2)->setText(c.vat);
        items.accept();
        EXPECT_EQ(boxes.texts(), QStringList({c.refusal})) << c.price << " " << c.vat;
        EXPECT_EQ(items.grItems->currentRow(), 1);
    }
    EXPECT_TRUE(ExtraItems().isEmpty()) << "nothing saved while a row is wrong";
    items.grItems->item(1, 1)->setText("0.25");
    // An empty VAT is valid and is stored as 0.
    items.grItems->item(1, 2)->setText("");
    items.accept();
    EXPECT_EQ(ExtraItems(), QStringList({"Coffee|1|20", "Page|0.25|0"}));
}

// Each item the list adds, changes or removes is journaled under the administrator, with
// what changed before and after; a save that changes nothing writes no entry.
TEST_F(CounterOptionsTest, ExtraItemsJournalEachItemAddedChangedOrRemoved)
{
    Start();
    {
        TfExtraItems items(shop.context()->dbDialnook, 1);
        items.AddRow("Coffee", "1.00", "20");
        items.AddRow("Tea", "0.50", "20");
        items.AddRow("Page", "0.25", "");
        items.accept();
    }
    EXPECT_EQ(JournalEntries(), QStringList({"1|extra-item-add|EXTRA_ITEM=Coffee||NAME=Coffee; PRICE_LOCAL=1; VAT=20",
                                             "1|extra-item-add|EXTRA_ITEM=Tea||NAME=Tea; PRICE_LOCAL=0.5; VAT=20",
                                             "1|extra-item-add|EXTRA_ITEM=Page||NAME=Page; PRICE_LOCAL=0.25; VAT=0"}));
    {
        // Accepting the list just as it was read has to compare equal with the stored rows,
        // otherwise this would add entries.
        TfExtraItems unchanged(shop.context()->dbDialnook, 1);
        unchanged.accept();
    }
    EXPECT_EQ(JournalEntries().size(), 3) << "nothing changed, nothing journaled";
    TfExtraItems items(shop.context()->dbDialnook, 1);
    // Read by name: Coffee, Page, Tea.
    items.grItems->item(0, 1)->setText("1.10");
    items.grItems->item(1, 2)->setText("9");
    // Delete works on the current row, here Tea.
    items.grItems->setCurrentCell(2, 0);
    items.btnDelete->click();
    items.accept();
    EXPECT_EQ(ExtraItems(), QStringList({"Coffee|1.1|20", "Page|0.25|9"}));
    // Skips the three additions. An edit records only the column that changed, such as PRICE_LOCAL
    // from 1 to 1.1, while a removal keeps the whole row as its before value.
    EXPECT_EQ(JournalEntries().mid(3),
              QStringList({"1|extra-item-edit|EXTRA_ITEM=Coffee|PRICE_LOCAL=1|PRICE_LOCAL=1.1",
                           "1|extra-item-edit|EXTRA_ITEM=Page|VAT=0|VAT=9",
                           "1|extra-item-delete|EXTRA_ITEM=Tea|NAME=Tea; PRICE_LOCAL=0.5; VAT=20|"}));
}

TEST_F(CounterOptionsTest, ExtraItemsAskAboutAnAddedRowOnEscapeAndSaveItOnYes)
{
    Start();
    {
        TfExtraItems untouched(shop.context()->dbDialnook, 1);
        untouched.show();
        // The key goes to the grid, where the focus would be, and still has to close the dialog.
        QTest::keyClick(untouched.grItems, Qt::Key_Escape);
        EXPECT_FALSE(untouched.isVisible());
        EXPECT_TRUE(boxes.boxes.isEmpty()) << "no change: closed at once";
    }
    TfExtraItems items(shop.context()->dbDialnook, 1);
    items.show();
    items.AddRow("Coffee", "1.00", "20");
    // Answers are used up in order: the first close gets Cancel, the second Yes.
    boxes.answers = {ui::MessageBoxes::Answer::Cancel, ui::MessageBoxes::Answer::Yes};
    items.close();
    EXPECT_TRUE(items.isVisible()) << "Cancel stays";
    items.close();
    EXPECT_FALSE(items.isVisible());
    EXPECT_EQ(boxes.texts(), QStringList({"Save changes?", "Save changes?"}));
    // Yes saves and ends the dialog the way OK does.
    EXPECT_EQ(items.result(), QDialog::Accepted);
    EXPECT_EQ(ExtraItems(), QStringList({"Coffee|1|20"}));
}

} // namespace
