/*
 * Tests db::Query and the database's transactions at the level of single statements: values and
 * nulls of each column type, named parameters, returned rows, errors, generators and cancelling.
 * The fixture's helpers split the work as the tests need it: commitSql writes and commits in the
 * default update transaction, and count reads in the default one. Tests that expect a refusal
 * catch the DatabaseError, look at its text and kind, and then roll the update transaction back.
 */
#include "OpenDatabase.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/QtPrinters.h"

#include <QDateTime>
#include <atomic>
#include <chrono>
#include <thread>

using db::DatabaseError;
using db::Query;

namespace {

class QueryTest : public OpenDatabase
{
protected:
    void run(const QString& sql, db::Transaction& tr)
    {
        Query q(db, tr);
        q.setSql(sql);
        q.exec();
    }
    void commitSql(const QString& sql)
    {
        run(sql, db.defaultUpdateTransaction());
        db.defaultUpdateTransaction().commit();
    }
    // Leaves the default transaction active after reading, which
    // DefaultTransactionSeesRowsCommittedLater relies on.
    int count(const QString& table)
    {
        Query q(db, db.defaultTransaction());
        q.setSql("select count(*) from " + table);
        q.exec();
        q.next();
        return q.value(0).toInt();
    }
};

TEST_F(QueryTest, EveryTypeRoundTripsItsValueAndItsNull)
{
    // The table has to be committed before the insert below can use it: Firebird makes new tables
    // usable only then.
    commitSql("create table SCRATCH (N integer, S smallint, B bigint, D double precision, F float,"
              " NUM numeric(15,2), V varchar(20), C char(5), TS timestamp, DT date, TM time, BO boolean,"
              " BL blob sub_type binary)");
    struct Case { const char* field; QVariant value; };
    // Values at the edges of their types. The bigint is 2^53 + 1, which a double cannot hold, so a
    // detour through one would give 9007199254740992. The date lies one day before Firebird's day
    // zero, 17 November 1858, and so is stored as a negative number.
    const Case cases[] = {
        {"N", 2147483647},
        {"S", -32768},
        {"B", qlonglong(9007199254740993LL)},
        {"D", 0.1},
        {"F", 1.5},
        {"NUM", 1234567.89},
        {"V", QString::fromUtf8("Ελλάδα €")},
        {"C", QString::fromUtf8("€ab")},   // blank padding is dropped on reading
        {"TS", QDateTime(QDate(2024, 3, 31), QTime(2, 30, 15, 250))},
        {"DT", QDate(1858, 11, 16)},
        {"TM", QTime(23, 59, 59, 999)},
        {"BO", true},
        {"BL", QByteArray(200000, '\0') + QByteArray("end")},   // more than one segment, zero bytes kept
    };
    Query insert(db, db.defaultUpdateTransaction());
    insert.setSql("insert into SCRATCH (N, S, B, D, F, NUM, V, C, TS, DT, TM, BO, BL)"
                  " values (:N, :S, :B, :D, :F, :NUM, :V, :C, :TS, :DT, :TM, :BO, :BL)");
    for (const Case& c : cases)
        insert.setParam(c.field, c.value);
    insert.exec();
    // Turns all parameters to null, so running the same statement again adds a row of nulls only.
    // The select's "nulls last" puts it second.
    insert.clearParams();
    insert.exec();
    db.defaultUpdateTransaction().commit();

    Query select(db, db.defaultTransaction());
    select.setSql("select * from SCRATCH order by N nulls last");
    select.exec();
    ASSERT_TRUE(select.next());
    for (const Case& c : cases)
        EXPECT_EQ(select.value(c.field), c.value) << c.field;
    ASSERT_TRUE(select.next());
    for (const Case& c : cases) {
        EXPECT_TRUE(select.isNull(c.field)) << c.field;
        EXPECT_TRUE(select.value(c.field).isNull()) << c.field;
        // A null still carries its column's type: a null in N is a null integer, not a bare
        // invalid value.
        EXPECT_EQ(select.value(c.field).metaType(), c.value.metaType()) << c.field;
    }
    EXPECT_FALSE(select.next());
}

TEST_F(QueryTest, NamedParametersInBothFormsRepeatedAndOutsideLiterals)
{
    Query q(db, db.defaultTransaction());
    // ?A and :a are one parameter, listed under its first spelling, so 21 counts twice and gives
    // 42. B in the text, C and D in the comments and E in the text are none; only :b makes a
    // parameter of that letter. The newline ends the -- comment, or the rest of the select would
    // be lost in it.
    q.setSql("select cast(?A as integer) + cast(:a as integer) as TWICE, ':B' as LIT, /* :C */ cast(:b as varchar(10)) as B -- :D\n"
             ", '?E' || \"RDB$RELATION_ID\" as Q from rdb$database");
    EXPECT_EQ(q.paramNames(), (QStringList{"A", "b"}));
    q.setParam("A", 21);
    q.setParam("B", "text");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("twice").toInt(), 42);
    EXPECT_EQ(q.value("LIT"), QVariant(":B"));
    EXPECT_EQ(q.value("b"), QVariant("text"));
    EXPECT_TRUE(q.value("Q").toString().startsWith("?E"));
    EXPECT_THROW(q.setParam("C", 1), DatabaseError);
    EXPECT_THROW(q.value("NOPE"), DatabaseError);
}

TEST_F(QueryTest, TextLongerThanTheColumnFailsWithTheServersMessage)
{
    Query q(db, db.defaultUpdateTransaction());
    q.setSql("insert into CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) values (:ID, :D, :C)");
    q.setParam("ID", 99);
    q.setParam("D", "Lek");
    q.setParam("C", "ALLX");
    try {
        q.exec();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("string right truncation")) << e.what();
        EXPECT_NE(e.errorCode(), 0);
    }
    db.defaultUpdateTransaction().rollback();
}

TEST_F(QueryTest, ExecutedStatementReportsRowsAffectedAndReturnedValues)
{
    Query q(db, db.defaultUpdateTransaction());
    // The returned key comes back as a single row, read with next like that of a select, and the
    // insert still counts as one row affected.
    q.setSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (gen_id(GEN_RATES_GROUP_ID, 1), ?NAME)"
             " returning RATES_GROUP_ID");
    q.setParam("name", "Retail");
    q.exec();
    EXPECT_EQ(q.rowsAffected(), 1);
    ASSERT_TRUE(q.next());
    EXPECT_GT(q.value("RATES_GROUP_ID").toInt(), 0);
    EXPECT_FALSE(q.next());
    db.defaultUpdateTransaction().commit();
    EXPECT_EQ(count("RATES_GROUPS"), 1);
}

TEST_F(QueryTest, DefaultTransactionSeesRowsCommittedLater)
{
    EXPECT_EQ(count("RATES_GROUPS"), 0);
    ASSERT_TRUE(db.defaultTransaction().isActive());
    commitSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (1, 'A')");
    // The transaction has stayed open since the first count, so it must be one that sees later
    // commits; a snapshot would still count 0.
    EXPECT_TRUE(db.defaultTransaction().isActive());
    EXPECT_EQ(count("RATES_GROUPS"), 1);
}

TEST_F(QueryTest, LockConflictFailsAtOnceWithTheServersText)
{
    commitSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (1, 'A')");
    db::Transaction other(db, db::Transaction::WriteSnapshot);
    // The change stays uncommitted, so row 1 is locked for the update below.
    run("update RATES_GROUPS set GROUP_NAME = 'B' where RATES_GROUP_ID = 1", other);

    const auto started = QDateTime::currentMSecsSinceEpoch();
    try {
        run("update RATES_GROUPS set GROUP_NAME = 'C' where RATES_GROUP_ID = 1", db.defaultUpdateTransaction());
        FAIL() << "no conflict";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("deadlock")) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("update conflicts with concurrent update")) << e.what();
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains("DatabaseError"));
        EXPECT_TRUE(db::isWriteConflict(e));
        EXPECT_FALSE(db::isDuplicateKey(e));
    }
    // The lock is released further down on this same thread, so an update that waited for it would
    // never return.
    EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - started, 2000);
    db.defaultUpdateTransaction().rollback();
    other.rollback();
}

TEST_F(QueryTest, AKeyTakenIsAWriteConflictAndAnotherRefusalIsNot)
{
    commitSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (1, 'A')");
    // Only the taken key is both a conflict and a duplicate. A text of 101 characters and an
    // unknown table fail for other reasons and must be neither.
    const struct
    {
        const char* sql;
        bool conflict;
        bool duplicate;
    } cases[] = {
        {"insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (1, 'B')", true, true},
        {"insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (2, rpad('x', 101, 'x'))", false, false},
        {"insert into NO_SUCH_TABLE (N) values (1)", false, false},
    };
    for (const auto& c : cases) {
        try {
            run(c.sql, db.defaultUpdateTransaction());
            ADD_FAILURE() << "not refused: " << c.sql;
        } catch (const DatabaseError& e) {
            EXPECT_EQ(db::isWriteConflict(e), c.conflict) << c.sql << ": " << e.what();
            EXPECT_EQ(db::isDuplicateKey(e), c.duplicate) << c.sql << ": " << e.what();
        }
        // Ends the transaction the refused statement ran in, so the next case starts with a new
        // one.
        db.defaultUpdateTransaction().rollback();
    }
    // An error made by the program itself, without the server, counts as a conflict too.
    EXPECT_TRUE(db::isWriteConflict(DatabaseError::writeConflict("stopped meanwhile")));
}

TEST_F(QueryTest, GeneratorsAreDrawnAndNamesChecked)
{
    const qint64 first = db.genId("GEN_CALL_ID");
    // The step is added to the last value drawn, so five more gives first + 5, and the name
    // matches in lower case.
    EXPECT_EQ(db.genId("gen_call_id", 5), first + 5);
    EXPECT_FALSE(db.defaultUpdateTransaction().isActive());
    // A generator's name stands in the SQL as an identifier and cannot be a parameter, so text
    // that goes on after the name is refused.
    EXPECT_THROW(db.genId("GEN_CALL_ID, 1) from rdb$database --"), DatabaseError);
}

// A long report is stopped on an attachment of its own; the program's attachment, opened
// on the same file, goes on as if nothing happened.
TEST_F(QueryTest, ASelectCancelledFromAnotherThreadFailsAndLeavesOtherAttachmentsAlone)
{
    db::Database second;
    // Takes the connection settings from db, but open makes a separate attachment, so a cancel on
    // it does not reach db's statements.
    second.setConnectionOf(db);
    second.open();
    std::atomic<bool> failed{false};
    QString message;
    std::thread worker([&] {
        try {
            db::Query slow(second, second.defaultTransaction());
            // Joins the table with itself three times over, so the count grows with the cube of
            // its rows and runs long enough to be caught.
            slow.setSql("select count(*) from RDB$TYPES a, RDB$TYPES b, RDB$TYPES c");
            slow.exec();
            slow.next();
        } catch (const db::DatabaseError& failure) {
            message = QString::fromUtf8(failure.what());
            failed = true;
        }
    });
    // Asked again until it lands: a cancel before the select starts has nothing to stop.
    for (int tries = 0; tries < 200 && !failed; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        second.cancelOperation();
    }
    // The message is read only after the join, so the worker can no longer be writing it.
    worker.join();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(message.contains("cancelled")) << message.toStdString();
    db::Query other(db, db.defaultTransaction());
    other.setSql("select count(*) from RDB$DATABASE");
    other.exec();
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.value(0).toInt(), 1);
    second.cancelOperation();   // nothing runs: nothing to say
}

} // namespace
