/*
 * Checks how numbers are read from text and how a money box and a lookup box work on a dataset of
 * rate groups. The fixture fills the dataset with two groups through its own insert statement and
 * leaves the cursor on the first. The money box edits the current row through the data source,
 * while the lookup only lists the rows and holds a key of its own, so the tests change the dataset
 * and look at what each box makes of it.
 */
#include "db/OpenDatabase.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DbMoneyEdit.h"
#include "support/QtPrinters.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Rate groups as the lookup and the number box see them, in the C locale.
class MoneyAndLookupTest : public OpenDatabase
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        OpenDatabase::SetUp();
        groups.setSelectSql("select RATES_GROUP_ID, GROUP_NAME, VAT from RATES_GROUPS order by RATES_GROUP_ID");
        groups.setInsertSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT)"
                            " values (:RATES_GROUP_ID, :GROUP_NAME, :VAT)");
        groups.setUpdateSql("update RATES_GROUPS set VAT = :VAT where RATES_GROUP_ID = :OLD_RATES_GROUP_ID");
        groups.setDeleteSql("delete from RATES_GROUPS where RATES_GROUP_ID = :OLD_RATES_GROUP_ID");
        groups.setKeyField("RATES_GROUP_ID");
        // Add leaves the key unset, so it has to come from this generator. Rising keys keep
        // Standard at row 0 and Night at row 1.
        groups.setGeneratorName("GEN_RATES_GROUP_ID");
        groups.open();
        for (const char* name : {"Standard", "Night"})
            Add(name);
        // Adding moved the cursor to Night; the money box is to start on Standard.
        groups.first();
    }

    void TearDown() override { QLocale::setDefault(previous); }

    void Add(const char* name)
    {
        groups.append();
        groups.setValue("GROUP_NAME", name);
        groups.setValue("VAT", 20.0);
        groups.post();
    }

    QLocale previous;
    db::DataSet groups{db};
    ui::DataSource source{&groups};
};

TEST_F(MoneyAndLookupTest, NumberTextsReadInEitherDecimalForm)
{
    // A lone comma is a decimal mark, so 0,375 gives 0.375, but a comma with a point after it only
    // groups, so 1,234.5000 gives 1234.5. Blanks around the number are dropped, and text that is
    // no number gives a null value, not zero.
    const std::pair<const char*, QVariant> cases[] = {
        {"0.375", 0.375}, {"0,375", 0.375}, {"1,234.5000", 1234.5}, {"-0.1", -0.1},
        {" 12 ", 12.0},   {"", QVariant()}, {"-", QVariant()},      {"1.2.3", QVariant()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ui::MoneyEdit::parse(text), expected) << text;
}

TEST_F(MoneyAndLookupTest, BoundBoxWritesAsTypedAndShowsFormattedAfterwards)
{
    ui::DbMoneyEdit vat;
    vat.bind(&source, "VAT");
    EXPECT_EQ(vat.text(), "20.0000");
    vat.selectAll();
    // Digits beyond the fourth decimal are refused rather than rounded: rounding 7.123456 would
    // give 7.1235.
    QTest::keyClicks(&vat, "7.123456");
    EXPECT_EQ(vat.text(), "7.1234") << "no more than four decimals";
    // The value is in the dataset while the user still types; nothing has been posted yet.
    EXPECT_EQ(groups.value("VAT"), QVariant(7.1234));
    vat.selectAll();
    QTest::keyClicks(&vat, "0.");
    EXPECT_EQ(vat.text(), "0.") << "the text being typed stays as typed";
    EXPECT_EQ(groups.value("VAT"), QVariant(0.0));
    // The first backspace leaves "0", the second empties the box, which must give null and not
    // keep the last zero.
    QTest::keyClick(&vat, Qt::Key_Backspace);
    QTest::keyClick(&vat, Qt::Key_Backspace);
    EXPECT_TRUE(groups.isNull("VAT")) << "an empty box holds no value";
    // Cancelling drops the unposted edit, so the box returns to the stored 20.
    groups.cancel();
    EXPECT_EQ(vat.text(), "20.0000");
    groups.close();
    EXPECT_TRUE(vat.isReadOnly());
    EXPECT_EQ(vat.text(), "");
}

TEST_F(MoneyAndLookupTest, LookupFollowsTheRowsAndKeepsItsValue)
{
    ui::DbLookupComboBox lookup;
    lookup.setListSource(&source, "RATES_GROUP_ID", "GROUP_NAME", "Rates group name");
    QSignalSpy changes(&lookup, &ui::DbLookupComboBox::valueChanged);
    EXPECT_EQ(lookup.count(), 2);
    EXPECT_TRUE(lookup.value().isNull());
    EXPECT_EQ(lookup.currentIndex(), -1);

    const QVariant night = groups.value(1, "RATES_GROUP_ID");
    lookup.setValue(night);
    lookup.setValue(night);
    EXPECT_EQ(changes.size(), 1) << "setting the same value again is no change";
    EXPECT_EQ(lookup.currentText(), "Night");

    groups.append();
    EXPECT_EQ(lookup.count(), 2) << "a row being added has no key to stand for";
    groups.setValue("GROUP_NAME", "Weekend");
    groups.post();
    EXPECT_EQ(lookup.count(), 3);
    // The list has gained a row, yet the selection still stands on the same key.
    EXPECT_EQ(lookup.currentText(), "Night");

    // QComboBox emits activated when the user picks an entry; emitting it here stands for that
    // pick of Standard.
    lookup.activated(0);
    EXPECT_EQ(lookup.value(), groups.value(0, "RATES_GROUP_ID"));
    EXPECT_EQ(changes.size(), 2);

    // Standard is both the first row and the lookup's value, so removing it leaves the value
    // without a row to show.
    groups.first();
    groups.remove();
    EXPECT_EQ(lookup.count(), 2);
    EXPECT_EQ(lookup.currentIndex(), -1) << "the value's row is gone";
    EXPECT_EQ(changes.size(), 2) << "the lookup leaves its value to its window";
}

} // namespace
