/*
 * Drives the add, edit and delete group actions of the rates window and compares the dialog, the
 * message boxes, the stored groups and the window afterwards. A test puts a handler in answers
 * before it triggers an action; the handler plays the user while the dialog runs, and its return
 * value is the dialog's result. Typing builds the usual handler and leaves what it saw in shown,
 * while Groups reads the outcome back from the database. Tests that need the dialog's own checks
 * write their own handler and press its real button or key.
 */
#include "platform/db/DataSet.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLineEdit.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DbMoneyEdit.h"
#include "rates/rates.h"
#include "rates/ratesGroupAddEdit.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "tests/rates/RatesFixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// What the group dialog showed when it was executed.
struct ShownGroup
{
    QString title;
    // Names of the pictures not hidden, joined together, so a plain "edit" also proves that the
    // other two are hidden.
    QString picture;
    bool nameEnabled = false;
    bool vatEnabled = false;
    bool nameFocused = false;
    QString name;
    // Empty when the summary label is hidden.
    QString summary;
    bool cancelDefault = false;
};

class RatesGroupsTest : public RatesFixture
{
protected:
    void SetUp() override
    {
        RatesFixture::SetUp();
        Configure("ABC", 2);
    }

    // Records the dialog, types into its boxes and answers with the result.
    Answer Typing(const QString& name, const QString& vat, int result)
    {
        // The strings and the result are copied because the handler runs after Typing has
        // returned; this is captured for shown, so the fixture must outlive the handler.
        return [=, this](QDialog& dialog) {
            auto& d = static_cast<TfRatesGroupAddEdit&>(dialog);
            ShownGroup s;
            s.title = d.windowTitle();
            // isHidden reports a label's own hiding; isVisible would also be false whenever the
            // dialog itself is not on screen.
            for (const auto& [picture, label] : {std::pair{"add", d.imgAdd}, std::pair{"edit", d.imgEdit},
                                                 std::pair{"delete", d.imgDelete}})
                if (!label->isHidden())
                    s.picture += picture;
            s.nameEnabled = d.dbedRatesGroupName->isEnabled();
            s.vatEnabled = d.edVAT->isEnabled();
            // Asks the dialog for its focus widget, which does not depend on the window being
            // active on the test machine.
            s.nameFocused = d.focusWidget() == d.dbedRatesGroupName;
            s.name = d.dbedRatesGroupName->text();
            s.summary = d.lbSummary->isHidden() ? QString() : d.lbSummary->text();
            s.cancelDefault = d.btnCancel->isDefault() && !d.btnOk->isDefault();
            shown.append(s);
            // A null string leaves the box alone. An empty one that is not null would select the
            // text and type nothing, so the old text would stay.
            if (!name.isNull()) {
                d.dbedRatesGroupName->selectAll();
                QTest::keyClicks(d.dbedRatesGroupName, name);
            }
            if (!vat.isNull()) {
                d.edVAT->selectAll();
                QTest::keyClicks(d.edVAT, vat);
            }
            // No button is clicked here: the caller's number stands for the outcome. The check
            // behind btnOk is exercised by the VAT and Escape tests.
            return result;
        };
    }

    // Gives "name:VAT" in the order of the ids. Going through a double drops trailing zeros, so
    // the texts read "Standard:20" and "Night:7.5".
    QStringList Groups()
    {
        QStringList groups;
        for (const QVariantMap& g : Rows("select GROUP_NAME, VAT from RATES_GROUPS order by RATES_GROUP_ID"))
            groups.append(g["GROUP_NAME"].toString() + ":" + QString::number(g["VAT"].toDouble()));
        return groups;
    }

    // Grows by one with each dialog that a Typing handler answers, so shown[0] stays the first one
    // until a test clears the list.
    QList<ShownGroup> shown;
};

TEST_F(RatesGroupsTest, AddingAGroupFetchesItsRatesWithoutAsking)
{
    AddGroup(1, "Standard", 20);
    AddRate(1, "0049", "Germany", 0.25, 0.5);
    TfRates& rates = OpenRates();
    answers = {Typing("Night", "7.5", QDialog::Accepted)};
    rates.aRatesGroupAdd->trigger();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "New rates group");
    EXPECT_EQ(shown[0].picture, "add");
    EXPECT_TRUE(shown[0].nameEnabled);
    EXPECT_TRUE(shown[0].nameFocused);
    EXPECT_EQ(Groups(), (QStringList{"Standard:20", "Night:7.5"}));
    // This single box is the whole list, so a question before the fetch would fail the test as
    // well.
    EXPECT_EQ(boxes.texts(), QStringList{"Done. 6,698 routes of Night are stored with the service's purchasing prices."});
    EXPECT_EQ(rates.lcbRatesGroup->currentText(), "Night");
    EXPECT_EQ(rates.dblbVAT->text(), "7.5");
    // The new group is expected under id 2, after Standard's 1. Matching its stored rows with
    // dsetRates shows that the window has moved to the new group's rates.
    const int fetched = Count("select count(*) from RATES where RATES_GROUP_ID = 2");
    EXPECT_GT(fetched, 6000);
    EXPECT_EQ(rates.dsetRates.rowCount(), fetched);

    // Cancel adds nothing.
    answers = {Typing("Weekend", "5", QDialog::Rejected)};
    rates.aRatesGroupAdd->trigger();
    EXPECT_EQ(Groups(), (QStringList{"Standard:20", "Night:7.5"}));
    EXPECT_EQ(rates.lcbRatesGroup->count(), 2);
}

TEST_F(RatesGroupsTest, EditingChangesNameAndVatOnlyOnOk)
{
    AddGroup(1, "Standard", 20);
    TfRates& rates = OpenRates();
    // The same values are typed in both rounds, so the result alone decides whether Standard:20
    // becomes Day:19.
    answers = {Typing("Day", "19", QDialog::Rejected)};
    rates.aRatesGroupEdit->trigger();
    EXPECT_EQ(shown[0].title, "Edit rates group");
    EXPECT_EQ(shown[0].picture, "edit");
    EXPECT_EQ(shown[0].name, "Standard");
    // After a cancel the data set must not be left in an edit, or the next action would start from
    // a half-changed row.
    EXPECT_EQ(rates.dsetRatesGroups.state(), db::DataSet::Browse);
    EXPECT_EQ(Groups(), QStringList{"Standard:20"});

    answers = {Typing("Day", "19", QDialog::Accepted)};
    rates.aRatesGroupEdit->trigger();
    EXPECT_EQ(Groups(), QStringList{"Day:19"});
    EXPECT_EQ(rates.lcbRatesGroup->currentText(), "Day");
    EXPECT_EQ(rates.dblbVAT->text(), "19");
}

TEST_F(RatesGroupsTest, VatFromZeroToAHundredIsRequiredAndARefusalKeepsWhatWasTyped)
{
    AddGroup(1, "Standard", 20);
    TfRates& rates = OpenRates();
    struct Case { const char* vat; bool refused; };
    // Both ends, 0 and 100, are allowed. The refused cases must come first: they expect
    // Standard:20 to be stored still, and the first accepted one turns it into Night:100.
    const Case cases[] = {{"", true}, {"150", true}, {"-1", true}, {"100", false}, {"0", false}};
    for (const Case& c : cases) {
        // The fixture collects boxes across the whole test, so each case starts with an empty
        // list.
        boxes.boxes.clear();
        QString kept;
        bool focused = false;
        answers = {[&](QDialog& dialog) {
            auto& d = static_cast<TfRatesGroupAddEdit&>(dialog);
            d.dbedRatesGroupName->selectAll();
            QTest::keyClicks(d.dbedRatesGroupName, "Night");
            d.edVAT->selectAll();
            // Delete empties the box first, because typing the empty text of the first case would
            // send no key and leave the old VAT in place.
            QTest::keyClick(d.edVAT, Qt::Key_Delete);
            QTest::keyClicks(d.edVAT, c.vat);
            // A real click, so that the dialog's own check runs; returning Accepted would bypass
            // it.
            d.btnOk->click();
            // Read after the click: for 150 a refusal must leave "Night|150" in the boxes, with
            // the focus back on the VAT.
            kept = d.dbedRatesGroupName->text() + "|" + d.edVAT->text();
            focused = d.focusWidget() == d.edVAT;
            // A refused click leaves the dialog without an Accepted result, and the handler then
            // ends it as a cancel, so nothing typed may reach the table.
            return d.result() == QDialog::Accepted ? d.result() : int(QDialog::Rejected);
        }};
        rates.aRatesGroupEdit->trigger();
        if (c.refused) {
            EXPECT_EQ(boxes.texts(), QStringList{"VAT: type a percentage from 0 to 100."}) << c.vat;
            EXPECT_EQ(kept, QString("Night|") + c.vat) << c.vat;
            EXPECT_TRUE(focused) << c.vat;
            EXPECT_EQ(Groups(), QStringList{"Standard:20"}) << c.vat;
        } else {
            EXPECT_TRUE(boxes.texts().isEmpty()) << c.vat;
            EXPECT_EQ(Groups(), QStringList{QString("Night:") + c.vat}) << c.vat;
        }
    }
}

TEST_F(RatesGroupsTest, EscapeAsksAboutAChangeAndYesGoesThroughOksCheck)
{
    AddGroup(1, "Standard", 20);
    TfRates& rates = OpenRates();
    using Answer = ui::MessageBoxes::Answer;
    const QString asked = "Save changes?";
    const QString refused = "VAT: type a percentage from 0 to 100.";
    // A null vat types nothing; answers are given to the boxes in turn, and boxes lists the texts
    // expected in that order.
    struct Case { const char* name; const char* vat; QList<Answer> answers; QStringList boxes; const char* stored; };
    // The saving case comes last because the others expect the group untouched. With 150, the
    // first Escape asks, Yes brings the refusal, Ok closes that box, and the second Escape asks
    // again and gets No.
    const Case cases[] = {
        {"nothing typed: closes at once", nullptr, {}, {}, "Standard:20"},
        {"No discards", "7", {Answer::No}, {asked}, "Standard:20"},
        {"Yes with a VAT out of range is refused and stays; No then", "150", {Answer::Yes, Answer::Ok, Answer::No},
         {asked, refused, asked}, "Standard:20"},
        {"Yes saves", "7", {Answer::Yes}, {asked}, "Standard:7"},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        boxes.answers = c.answers;
        answers = {[&](QDialog& dialog) {
            auto& d = static_cast<TfRatesGroupAddEdit&>(dialog);
            // The loop below runs while the dialog is visible, so it has to be shown before the
            // first Escape.
            d.show();
            if (c.vat) {
                d.edVAT->selectAll();
                QTest::keyClicks(d.edVAT, c.vat);
            }
            // Escape is repeated because a refusal keeps the dialog open. The limit of three turns
            // a dialog that never closes into a failed check instead of an endless loop.
            for (int tries = 0; tries < 3 && d.isVisible(); ++tries)
                QTest::keyClick(d.edVAT, Qt::Key_Escape);
            return d.result();
        }};
        rates.aRatesGroupEdit->trigger();
        EXPECT_EQ(boxes.texts(), c.boxes) << c.name;
        EXPECT_EQ(Groups(), QStringList{c.stored}) << c.name;
        EXPECT_EQ(rates.dsetRatesGroups.state(), db::DataSet::Browse) << c.name;
    }
}

TEST_F(RatesGroupsTest, DeletingAsksWithNothingToTypeAndTheLastOneEmptiesTheWindow)
{
    AddGroup(1, "Standard", 20);
    AddGroup(2, "Night", 10);
    AddRate(1, "0049", "Germany", 0.25, 0.5);
    AddRate(2, "0049", "Germany", 0.25, 0.5);
    TfRates& rates = OpenRates();
    // Null strings make the handler type nothing, as both boxes are expected to be disabled.
    answers = {Typing(QString(), QString(), QDialog::Rejected)};
    rates.aRatesGroupDelete->trigger();
    EXPECT_EQ(shown[0].title, "Delete rates group?");
    EXPECT_EQ(shown[0].picture, "delete");
    EXPECT_FALSE(shown[0].nameEnabled);
    EXPECT_FALSE(shown[0].vatEnabled);
    EXPECT_EQ(shown[0].summary, "Delete the group Standard with its 1 route?");
    EXPECT_TRUE(shown[0].cancelDefault);
    EXPECT_EQ(Groups(), (QStringList{"Standard:20", "Night:10"}));

    answers = {Typing(QString(), QString(), QDialog::Accepted)};
    rates.aRatesGroupDelete->trigger();
    EXPECT_EQ(Groups(), QStringList{"Night:10"});
    EXPECT_EQ(rates.lcbRatesGroup->currentText(), "Night");
    EXPECT_EQ(rates.dsetRates.rowCount(), 1);
    // One rate left of two: the rates of Standard went with their group, and those of Night
    // stayed.
    EXPECT_EQ(Count("select count(*) from RATES"), 1);

    answers = {Typing(QString(), QString(), QDialog::Accepted)};
    rates.aRatesGroupDelete->trigger();
    EXPECT_TRUE(Groups().isEmpty());
    // With the last group gone the box must hold no value at all, not the id of the deleted group.
    EXPECT_TRUE(rates.lcbRatesGroup->value().isNull());
    EXPECT_EQ(rates.lcbRatesGroup->currentIndex(), -1);
    EXPECT_EQ(rates.dsetRates.rowCount(), 0);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("; ").toStdString();

    // With no group left the group actions do nothing.
    shown.clear();
    // The earlier deletions filled both lists; they are emptied so that anything found below comes
    // from the actions triggered next.
    dialogsShown.clear();
    for (QAction* action : {rates.aRatesGroupDelete, rates.aRatesGroupEdit, rates.aRatesChangeFetch,
                            rates.aRatesChangeAll, rates.aRatesChangeSingle, rates.aRatesRecalculate})
        action->trigger();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(dialogsShown.isEmpty()) << dialogsShown.join(", ").toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("; ").toStdString();
}

} // namespace
