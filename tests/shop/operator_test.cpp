/*
 * Checks how TOperator joins its names and how it is filled from a data set. The name test works
 * on plain objects; the other puts one row into a temporary database, tries the constructor on the
 * closed data set, then opens it and reads the same row back.
 */
#include "shop/Operator.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(Operator, FullNameNeedsBothNames)
{
    struct Case { const char* first; const char* last; const char* full; };
    const Case cases[] = {{"Anna", "Berg", "Anna Berg"}, {"Anna", "", ""}, {"", "Berg", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        TOperator op;
        op.FirstName = c.first;
        op.LastName = c.last;
        EXPECT_EQ(op.FullName(), c.full) << c.first << "/" << c.last;
    }
}

TEST(Operator, CreateRefusesAClosedDataSetAndReadsTheCurrentRow)
{
    TempDatabase temp;
    temp.isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN) values (7, 'anna', 'x', 'Anna', 'Berg', 1); commit;");
    auto database = temp.openDatabase();
    db::DataSet operators(*database);
    operators.setSelectSql("select OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN from OPERATORS");
    try {
        TOperator op(operators);
        // FAIL returns from the test, so the open and the field checks below run only after the
        // constructor has thrown.
        FAIL() << "a closed data set was accepted";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "TOperator.Create: DataSet not active!");
    }
    operators.open();
    const TOperator op(operators);
    EXPECT_EQ(op.OperatorId, 7);
    EXPECT_EQ(op.Username, "anna");
    EXPECT_TRUE(op.IsAdmin);
}

} // namespace
