/*
 * Checks the temporary database that other tests build on: two instances have separate files, the
 * file goes away with its object, and a failing SQL statement comes back as an exception with the
 * server's text.
 */
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(TempDatabase, EachFixtureStartsFromItsOwnEmptyCopy)
{
    TempDatabase first;
    TempDatabase second;
    ASSERT_NE(first.path(), second.path());
    first.isql("INSERT INTO CONFIG (CONFIG_KEY, CONFIG_VALUE) VALUES ('grace_time', '5'); COMMIT;");

    EXPECT_TRUE(first.isql("SELECT CONFIG_VALUE FROM CONFIG;").contains("5"));
    // The pattern wants a 0 with white space on both sides, so a count of 10 does not match.
    EXPECT_TRUE(second.isql("SELECT COUNT(*) AS N FROM CONFIG;").contains(QRegularExpression("\\s0\\s")));

}

TEST(TempDatabase, RemovesItsFileWhenDestroyed)
{
    QString path;
    {
        TempDatabase database;
        path = database.path();
        ASSERT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TempDatabase, IsqlReportsTheServerError)
{
    TempDatabase database;
    try {
        database.isql("SELECT NOTHING FROM CONFIG;");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).contains("NOTHING")) << error.what();
    }
}

} // namespace
