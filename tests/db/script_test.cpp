/*
 * Tests db::Script in two steps. Splitting needs no database: the text is cut into statements and
 * compared with a list. Running uses a fresh database and counts tables and views afterwards, to
 * show that a script is committed as a whole or not at all.
 */
#include "OpenDatabase.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "support/QtPrinters.h"

namespace {

TEST(ScriptStatements, FollowTheTerminatorOutsideQuotesAndComments)
{
    struct Case { const char* name; const char* text; QStringList statements; };
    // After "SET TERM ^ ;" only ^ ends a statement, so the semicolon in "X = 1;" stays in the
    // trigger's body. The line that switches back must itself end in ^, and neither SET TERM line
    // is among the statements.
    const Case cases[] = {
        {"plain statements", "CREATE TABLE A (X INTEGER);\nDROP TABLE A;",
         {"CREATE TABLE A (X INTEGER)", "DROP TABLE A"}},
        {"a last statement without terminator", "DROP TABLE A", {"DROP TABLE A"}},
        {"a terminator in a text and a quoted name", "INSERT INTO \"A;B\" VALUES ('x;y', 'it''s;');",
         {"INSERT INTO \"A;B\" VALUES ('x;y', 'it''s;')"}},
        {"comments go, a quote in a comment too", "/* don't; */ DROP TABLE A; -- it's gone;\nDROP TABLE B;",
         {"DROP TABLE A", "DROP TABLE B"}},
        {"a body between SET TERM",
         "SET TERM ^ ;\nCREATE TRIGGER T FOR A AS BEGIN X = 1; END^\nSET TERM ; ^\nDROP TABLE A;",
         {"CREATE TRIGGER T FOR A AS BEGIN X = 1; END", "DROP TABLE A"}},
        {"isql's own settings are not sent", "SET SQL DIALECT 3;\nSET NAMES UTF8;\nDROP TABLE A;", {"DROP TABLE A"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::Script(c.text).statements(), c.statements) << c.name;
}

class ScriptRun : public OpenDatabase
{
protected:
    // The system table lists views as well as tables, so this serves for both. Unquoted names are
    // stored in capitals and have to be asked for that way.
    int relations(const QString& name)
    {
        db::Query query(db, db.defaultTransaction());
        query.setSql("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :NAME");
        query.setParam("NAME", name);
        query.exec();
        query.next();
        const int count = query.value(0).toInt();
        db.defaultTransaction().commit();
        return count;
    }
};

TEST_F(ScriptRun, CommitsEveryStatementTogether)
{
    // The view reads from the table created just before it, so the second statement must see the
    // first one's uncommitted work.
    db::Script("CREATE TABLE A (X INTEGER);\nCREATE VIEW V (X) AS SELECT X FROM A;").run(db);
    EXPECT_EQ(relations("A"), 1);
    EXPECT_EQ(relations("V"), 1);
}

TEST_F(ScriptRun, AFailureHalfWayLeavesNothingAndNamesTheStatement)
{
    try {
        // The first two statements succeed; the third fails, is named by its number counted from
        // 1, and takes table A back with it.
        db::Script("CREATE TABLE A (X INTEGER);\nDELETE FROM CALLS;\nDROP TABLE NO_SUCH_TABLE;").run(db);
        FAIL() << "a script with a failing statement went through";
    } catch (const db::DatabaseError& failure) {
        EXPECT_TRUE(QString::fromUtf8(failure.what()).contains("NO_SUCH_TABLE")) << failure.what();
        EXPECT_TRUE(QString::fromUtf8(failure.what()).endsWith("Statement 3: DROP TABLE NO_SUCH_TABLE"))
            << failure.what();
    }
    EXPECT_EQ(relations("A"), 0);
}

} // namespace
