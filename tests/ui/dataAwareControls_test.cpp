/*
 * Checks that controls bound to a data set's fields show its current row and write changes back
 * into it. Data flows from the data set through one DataSource to the line edit, check box and
 * labels, and user input takes the same way back. Each test starts with two stored operators, anna
 * as administrator and bob not, with the cursor on anna. The tests change the row through the
 * controls and then look at the data set's state and values, or the other way round.
 */
#include "db/OpenDatabase.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLineEdit.h"
#include "platform/ui/FieldLink.h"
#include "support/QtPrinters.h"

#include <QLocale>
#include <QTest>

namespace {

// The members are declared in the order they depend on each other, so the controls are destroyed
// before the source and the source before the data set.
class DataAwareControlsTest : public OpenDatabase
{
protected:
    void SetUp() override
    {
        OpenDatabase::SetUp();
        operators.setSelectSql("select OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN from OPERATORS order by OPERATOR_ID");
        operators.setInsertSql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN)"
                               " values (:OPERATOR_ID, :USERNAME, :USERPASS, :IS_ADMIN)");
        operators.setUpdateSql("update OPERATORS set USERNAME = :USERNAME, IS_ADMIN = :IS_ADMIN"
                               " where OPERATOR_ID = :OLD_OPERATOR_ID");
        operators.setKeyField("OPERATOR_ID");
        operators.setGeneratorName("GEN_OPERATOR_ID");
        operators.open();
        // No OPERATOR_ID is set here; the data set fills the key from the generator named above.
        for (const auto& [name, admin] : {std::pair{"anna", 1}, std::pair{"bob", 0}}) {
            operators.append();
            operators.setValue("USERNAME", name);
            operators.setValue("USERPASS", "x");
            operators.setValue("IS_ADMIN", admin);
            operators.post();
        }
        // Appending leaves the cursor on bob, so it goes back to anna. The field names below are
        // in lower case on purpose: they must match the upper-case columns.
        operators.first();
        username.bind(&source, "username");
        administrator.bind(&source, "is_admin");
    }

    db::DataSet operators{db};
    ui::DataSource source{&operators};
    ui::DbLineEdit username;
    ui::DbCheckBox administrator{"Administrator"};
};

TEST_F(DataAwareControlsTest, ShowTheCurrentRowAndFollowTheCursor)
{
    EXPECT_EQ(username.text(), "anna");
    EXPECT_TRUE(administrator.isChecked());
    operators.next();
    EXPECT_EQ(username.text(), "bob");
    EXPECT_FALSE(administrator.isChecked());
    EXPECT_EQ(operators.state(), db::DataSet::Browse) << "showing a row changes nothing";
}

TEST_F(DataAwareControlsTest, FirstChangeStartsEditingAndWritesTheField)
{
    username.setFocus();
    // End drops any selection that focus may have made and puts the cursor after anna, so the
    // typed letters give annali, six characters long.
    QTest::keyClick(&username, Qt::Key_End);
    QTest::keyClicks(&username, "li");
    EXPECT_EQ(operators.state(), db::DataSet::Edit);
    EXPECT_EQ(operators.value("USERNAME"), QVariant("annali"));
    EXPECT_EQ(username.text(), "annali");
    EXPECT_EQ(username.cursorPosition(), 6) << "writing back does not reset the text under the cursor";

    // No edit is started by hand: typing has already put the row in Edit state, and each click
    // flips the stored number, 1 to 0 and back to 1.
    administrator.click();
    EXPECT_EQ(operators.value("IS_ADMIN"), QVariant(0));
    administrator.click();
    EXPECT_EQ(operators.value("IS_ADMIN"), QVariant(1));

    // Nothing has been posted, so cancel() must bring back both fields through the controls.
    operators.cancel();
    EXPECT_EQ(username.text(), "anna") << "a dropped change shows the stored value again";
    EXPECT_TRUE(administrator.isChecked());
}

// The column can hold both NULL and empty text, and erasing in the control has to give the second.
TEST_F(DataAwareControlsTest, ErasedTextStoresEmptyTextNotNull)
{
    username.selectAll();
    QTest::keyClick(&username, Qt::Key_Delete);
    EXPECT_FALSE(operators.isNull("USERNAME"));
    EXPECT_EQ(operators.value("USERNAME"), QVariant(""));
}

TEST_F(DataAwareControlsTest, WithoutARowControlsAreEmptyAndCannotWrite)
{
    // The click is part of the check: the box must stay unchecked and the data set must not enter
    // Edit. The state is compared with Edit and not Browse because a closed data set is in
    // neither.
    auto expectInert = [this](const char* name) {
        EXPECT_EQ(username.text(), "") << name;
        EXPECT_TRUE(username.isReadOnly()) << name;
        EXPECT_FALSE(administrator.isChecked()) << name;
        administrator.click();
        EXPECT_FALSE(administrator.isChecked()) << name;
        EXPECT_NE(operators.state(), db::DataSet::Edit) << name;
    };
    username.bind(&source, "NO_SUCH_FIELD");
    administrator.bind(&source, "NO_SUCH_FIELD");
    expectInert("unknown field");
    // Both controls go back to real fields first; otherwise the next two cases would pass merely
    // because the field is unknown.
    username.bind(&source, "USERNAME");
    administrator.bind(&source, "IS_ADMIN");
    EXPECT_FALSE(username.isReadOnly());

    source.setDataSet(nullptr);
    expectInert("no data set");
    source.setDataSet(&operators);
    EXPECT_EQ(username.text(), "anna");

    operators.close();
    expectInert("closed");
}

TEST_F(DataAwareControlsTest, LabelShowsTheFieldInItsDisplayKind)
{
    const QLocale previous;
    // The default locale applies to the whole process, so it is fixed for the expected separators
    // and put back at the end.
    QLocale::setDefault(QLocale::c());
    db::DataSet amounts(db);
    // RDB$DATABASE holds exactly one row, which makes it a handy source for a constant.
    amounts.setSelectSql("select 1234.5e0 as AMOUNT from RDB$DATABASE");
    amounts.open();
    ui::DataSource amountSource(&amounts);
    ui::DbLabel money;
    money.bind(&amountSource, "amount", ui::Display::Money);
    EXPECT_EQ(money.text(), "1,234.5000");
    ui::DbLabel name;
    name.bind(&source, "USERNAME");
    EXPECT_EQ(name.text(), "anna");
    // The change is not posted, yet the label has to show it at once.
    operators.setValue("USERNAME", "ann");
    EXPECT_EQ(name.text(), "ann");
    QLocale::setDefault(previous);
}

} // namespace
