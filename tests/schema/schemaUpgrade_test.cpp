/*
 * Checks what the schema upgrade does to real databases: it keeps stored rows, ends at the same
 * schema as a new database, undoes a step that fails, and reports the version it finds. Each test
 * builds its own temporary database, fills it through isql and then opens it. Some tests start
 * from the first-release fixture and run the whole upgrade. Others take a new database, remove
 * what one step adds, and run that step's SQL file alone. Results are read back as sorted text
 * lines or rows through the default transaction, while writes that test a rule go through a write
 * transaction of their own.
 */
#include "app/schemaUpgrade.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// The schema of the first release, as its shops' databases were made.
const QString FirstRelease = QStringLiteral("tests/fixtures/schema/schema-1.sql");

// A first-release shop: an operator with a session, the calls of two booths, among them
// two copies of one call and a call without a number, rates and settings.
const char* const FirstReleaseRows =
    "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)"
    " values (1, 'anna', '0123456789abcdef0123456789abcdef', 'Anna', 'Ł€ñ', 1);"
    "insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Retail', 19.5);"
    "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
    " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
    " MARGIN_PERCENT) values (1, 1, '0044', 'United Kingdom', 0.05, 0.05, 0.1, 0.1, 0.05, 0.05, 0, 0, 100);"
    "insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('grace_time', '5');"
    "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
    " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL)"
    " values (1, 1, 3, 17, '2026-03-01 10:00:00', '2026-03-01 10:20:00', 4, 'booth03', 1.2, 1.2);"
    "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
    " values (2, 1, 4, 18, '2026-03-01 10:05:00');"
    "insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
    " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO,"
    " CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) select CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, 125, 180,"
    " 0.15, 0.15, 0.3, 0.3, 0, 0, 0.06, 0.06 from (" 
    "   select 1 as CALL_ID, 1 as SESSION_ID, '0044207' as CALLED_NUM, timestamp '2026-03-01 10:01:00.5' as CONNECT_TIME"
    "   from RDB$DATABASE union all"
    "   select 2, 1, '0044207', timestamp '2026-03-01 10:01:00.7' from RDB$DATABASE union all"
    "   select 3, 1, null, timestamp '2026-03-01 10:09:00' from RDB$DATABASE union all"
    "   select 4, 2, '0044207', timestamp '2026-03-01 10:01:00' from RDB$DATABASE);"
    "commit;";

// Reads a table as one map per row, keyed by field name, so that rows can be compared even when
// the upgrade has added columns. Ordering by the first column lets a caller pair row n before the
// upgrade with row n after it, as long as that column's values differ. The default transaction is
// left uncommitted for the caller to end.
QList<QVariantMap> Rows(db::Database& database, const QString& table)
{
    db::Query query(database, database.defaultTransaction());
    query.setSql("select * from " + table + " order by 1");
    query.exec();
    QList<QVariantMap> rows;
    while (query.next()) {
        QVariantMap row;
        for (const QString& field : query.fieldNames())
            row.insert(field, query.value(field));
        rows << row;
    }
    return rows;
}

// Returns the first column of a query as text. The order clause is appended here, so the statement
// passed in must not bring its own. With a union it sorts the combined result, and a column built
// by concatenation sorts as text, not as a number.
QStringList Lines(db::Database& database, const QString& sql)
{
    db::Query query(database, database.defaultTransaction());
    query.setSql(sql + " order by 1");
    query.exec();
    QStringList lines;
    while (query.next())
        lines << query.value(0).toString();
    return lines;
}

// The objects of a database as its system tables describe them, one line each.
QStringList Catalog(db::Database& database)
{
    // Each query builds one text column, which is all that Lines reads. In SQL a null in a
    // concatenation makes the whole text null, so optional parts pass through coalesce; otherwise
    // a line would come back blank and hide a difference. The trims take off the blanks that pad
    // names in the system tables. Field positions are part of the lines, so a column added in
    // another order than in a new database counts as different.
    const char* const queries[] = {
        "select 'relation ' || trim(RDB$RELATION_NAME) || iif(RDB$VIEW_BLR is null, ' table', ' view '"
        " || cast(RDB$VIEW_SOURCE as varchar(2000))) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0",
        "select 'field ' || trim(rf.RDB$RELATION_NAME) || '.' || trim(rf.RDB$FIELD_NAME) || ' #' || rf.RDB$FIELD_POSITION"
        " || ' type ' || f.RDB$FIELD_TYPE || '/' || coalesce(f.RDB$FIELD_SUB_TYPE, 0) || ' length ' || f.RDB$FIELD_LENGTH"
        " || ' scale ' || coalesce(f.RDB$FIELD_SCALE, 0) || ' characters ' || coalesce(f.RDB$CHARACTER_LENGTH, 0)"
        " || ' not null ' || coalesce(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) || ' default '"
        " || coalesce(cast(rf.RDB$DEFAULT_SOURCE as varchar(200)), cast(f.RDB$DEFAULT_SOURCE as varchar(200)), '-')"
        " from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
        " join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME where r.RDB$SYSTEM_FLAG = 0",
        "select 'index ' || trim(RDB$INDEX_NAME) || ' on ' || trim(RDB$RELATION_NAME) || ' unique '"
        " || coalesce(RDB$UNIQUE_FLAG, 0) || ' descending ' || coalesce(RDB$INDEX_TYPE, 0) || ' inactive '"
        " || coalesce(RDB$INDEX_INACTIVE, 0) || ' refers ' || coalesce(trim(RDB$FOREIGN_KEY), '-')"
        " from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
        "select 'segment ' || trim(s.RDB$INDEX_NAME) || ' #' || s.RDB$FIELD_POSITION || ' ' || trim(s.RDB$FIELD_NAME)"
        " from RDB$INDEX_SEGMENTS s join RDB$INDICES i on i.RDB$INDEX_NAME = s.RDB$INDEX_NAME"
        " where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0",
        // NOT NULL constraints have generated names; the fields above carry them.
        "select 'constraint ' || trim(c.RDB$CONSTRAINT_NAME) || ' ' || trim(c.RDB$CONSTRAINT_TYPE) || ' on '"
        " || trim(c.RDB$RELATION_NAME) || ' index ' || coalesce(trim(c.RDB$INDEX_NAME), '-') || coalesce(' update '"
        " || trim(r.RDB$UPDATE_RULE) || ' delete ' || trim(r.RDB$DELETE_RULE), '')"
        " from RDB$RELATION_CONSTRAINTS c left join RDB$REF_CONSTRAINTS r on r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME"
        " where c.RDB$CONSTRAINT_TYPE <> 'NOT NULL' and c.RDB$RELATION_NAME not starting with 'RDB$'",
        "select 'check ' || trim(c.RDB$CONSTRAINT_NAME) || ' ' || cast(t.RDB$TRIGGER_SOURCE as varchar(2000))"
        " from RDB$CHECK_CONSTRAINTS c join RDB$TRIGGERS t on t.RDB$TRIGGER_NAME = c.RDB$TRIGGER_NAME",
        "select 'trigger ' || trim(RDB$TRIGGER_NAME) || ' on ' || trim(RDB$RELATION_NAME) || ' type ' || RDB$TRIGGER_TYPE"
        " || ' position ' || RDB$TRIGGER_SEQUENCE || ' inactive ' || RDB$TRIGGER_INACTIVE || ' '"
        " || cast(RDB$TRIGGER_SOURCE as varchar(8000)) from RDB$TRIGGERS where RDB$SYSTEM_FLAG = 0",
        "select 'generator ' || trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where RDB$SYSTEM_FLAG = 0",
        "select 'exception ' || trim(RDB$EXCEPTION_NAME) || ' ' || RDB$MESSAGE from RDB$EXCEPTIONS"
        " where RDB$SYSTEM_FLAG = 0",
        "select 'procedure ' || trim(RDB$PROCEDURE_NAME) || ' ' || cast(RDB$PROCEDURE_SOURCE as varchar(8000))"
        " from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0",
        "select 'function ' || trim(RDB$FUNCTION_NAME) || ' ' || cast(RDB$FUNCTION_SOURCE as varchar(8000))"
        " from RDB$FUNCTIONS where RDB$SYSTEM_FLAG = 0",
    };
    QStringList lines;
    // Each query is sorted on its own and the kinds follow in the order of the array, so two equal
    // schemas give equal lists whatever order their objects were created in.
    for (const char* query : queries)
        lines << Lines(database, QString::fromUtf8(query));
    return lines;
}

// Asks through a new TSchemaUpgrade each time, so a version read before an upgrade is not carried
// over to the check after it.
int Version(db::Database& database)
{
    return TSchemaUpgrade(database).DatabaseVersion();
}

// Takes the rows before the upgrade, applies it, compares row by row, and then compares the
// catalog with a new database's. The expected summary 1 3 540 comes from the stopped session 1:
// its three calls of 180 billed seconds make 540. The count is 3 although the session row itself
// says 4, so it follows the stored calls.
TEST(SchemaUpgrade, AFirstReleaseDatabaseKeepsEveryRowAndThenEqualsANewOne)
{
    TempDatabase old(FirstRelease);
    old.isql(FirstReleaseRows);
    auto database = old.openDatabase();
    ASSERT_EQ(Version(*database), 1);
    // FirstReleaseRows puts nothing into CURRENCIES, so that table is compared with whatever the
    // fixture itself holds.
    const QStringList tables = {"OPERATORS", "CONFIG", "CURRENCIES", "RATES_GROUPS", "RATES", "SESSIONS", "CALLS"};
    QMap<QString, QList<QVariantMap>> before;
    for (const QString& table : tables)
        before.insert(table, Rows(*database, table));
    // Ends the reads before the schema changes, because Firebird can refuse to alter a table that
    // an open transaction still uses.
    database->defaultTransaction().commit();

    TSchemaUpgrade(*database).Apply();

    EXPECT_EQ(Version(*database), TSchemaUpgrade::ProgramVersion());
    for (const QString& table : tables) {
        QList<QVariantMap> after = Rows(*database, table);
        // Must stop the test on a difference: the loop below takes its bound from the new rows but
        // indexes the old ones, so an extra row would read past the end.
        ASSERT_EQ(after.size(), before[table].size()) << table.toStdString();
        for (qsizetype n = 0; n < after.size(); ++n) {
            // Columns that the steps add to these tables are taken out before comparing; removing
            // a name that a table lacks does nothing. A later step that adds a column to one of
            // the tables needs its name here, or the extra key makes each row of that table
            // differ.
            for (const char* added : {"STOP_ASKED", "CALL_KEY", "INVOICE_NO", "ACTIVE", "STOPPED_BY", "STOP_CLAIM"})
                after[n].remove(added);
            EXPECT_EQ(after[n], before[table][n]) << table.toStdString() << " row " << n;
        }
    }
    // One zero for each of the two stored sessions. A column left null would come back as an empty
    // text and fail here.
    EXPECT_EQ(Lines(*database, "select STOP_ASKED from SESSIONS"), QStringList({"0", "0"}));
    // Every operator of an upgraded shop can still sign in.
    EXPECT_EQ(Lines(*database, "select ACTIVE from OPERATORS"), QStringList({"1"}));
    // The reports' day summaries hold the stopped session and its three calls, not the open one.
    EXPECT_EQ(Lines(*database, "select WORK_DAY || ' ' || OPERATOR_ID || ' ' || BOOTH_NUM || ' ' || SESSIONS_COUNT"
                               " || ' ' || CALLS_COUNT || ' ' || BILLED_SECONDS from REPORT_DAY_BOOTHS"),
              QStringList({"2026-03-01 1 booth03 1 3 540"}));
    database->defaultTransaction().commit();

    // Made without a fixture, the database has the program's current schema, which is what an
    // upgrade has to arrive at.
    TempDatabase fresh;
    auto made = fresh.openDatabase();
    const QStringList expected = Catalog(*made);
    EXPECT_EQ(Catalog(*database), expected);
    // Two empty catalogs would be equal too, so this proves that the lists hold something. The
    // first name must occur in exactly one line; the second in several, as an index has an index
    // line and at least one segment line.
    EXPECT_TRUE(expected.filter("OPERATORS_BUD").size() == 1 && expected.filter("UQ_CALLS_CALL_KEY").size() > 1)
        << "the comparison reaches the objects the steps make";
}

// The expected keys join booth, connect time cut to the second, number and call length. Calls 1
// and 2 were connected at 10:01:00.5 and 10:01:00.7 in booth 3, so both would be 3|2026-03-01
// 10:01:00|0044207|125; the lower id gets the key and call 2 stays without. Call 3 has no number,
// which leaves an empty place between the bars. Call 4 shares time and number with call 1 but
// belongs to booth 4, so its key differs.
TEST(SchemaUpgrade, StoredCallsGetTheirKeysAndLaterCopiesNone)
{
    TempDatabase old(FirstRelease);
    old.isql(FirstReleaseRows);
    auto database = old.openDatabase();
    TSchemaUpgrade(*database).Apply();
    // Without the coalesce, call 2's null key would turn its whole line null and lose the id as
    // well.
    EXPECT_EQ(Lines(*database, "select CALL_ID || ' ' || coalesce(CALL_KEY, 'none') from CALLS"),
              QStringList({"1 3|2026-03-01 10:01:00|0044207|125", "2 none", "3 3|2026-03-01 10:09:00||125",
                           "4 4|2026-03-01 10:01:00|0044207|125"}));
}

// An operator with sessions must stay undeletable after the upgrade has dropped the foreign key
// from sessions to operators. The refusal now has to come with a message that can be shown.
TEST(SchemaUpgrade, TheOperatorRuleHoldsOnAnUpgradedDatabase)
{
    TempDatabase old(FirstRelease);
    old.isql(FirstReleaseRows);
    auto database = old.openDatabase();
    TSchemaUpgrade(*database).Apply();
    db::Transaction& update = database->defaultUpdateTransaction();
    // Commits after each statement. When exec throws, the commit is skipped and the transaction
    // stays open, which is why the catch below has to roll it back.
    auto run = [&](const QString& sql) {
        db::Query query(*database, update);
        query.setSql(sql);
        query.exec();
        update.commit();
    };
    // The shop has just operator 1, so operator 0 does not exist. FK_SESSIONS_OPERATOR would
    // refuse this row; that it goes in shows the rule does not ask for a stored operator.
    run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
        " values (3, 0, 5, 0, current_timestamp)");
    try {
        // Operator 1 owns sessions 1 and 2 of the stored rows. FAIL leaves the test by returning,
        // so the handler below does not mistake it for the refusal.
        run("delete from OPERATORS where OPERATOR_ID = 1");
        FAIL() << "an operator with sessions was deleted";
    } catch (const db::DatabaseError& refused) {
        update.rollback();
        // Looks for the message inside the error text, since the server puts words of its own
        // around the message of an exception.
        EXPECT_TRUE(QString::fromUtf8(refused.what()).contains("This operator has sessions and cannot be deleted."))
            << refused.what();
    }
}

// Each case first creates an object under a name that a step wants to use itself, so that the step
// breaks off after part of its work. The version, the foreign key and STOP_ASKED then show what
// was undone and what was kept.
TEST(SchemaUpgrade, AFailingStepLeavesNothingOfItselfAndKeepsTheStepsBefore)
{
    // A step bears the number of the version it leads to. The first step takes a database from 1
    // to 2, so its failedStep is 2.
    struct Case { const char* name; const char* inTheWay; int failedStep; };
    const Case cases[] = {
        {"the first step, after dropping the foreign key", "CREATE INDEX IX_SESSIONS_OPERATOR ON SESSIONS (OPERATOR_ID);", 2},
        {"the second step, after adding STOP_ASKED", "ALTER TABLE CALLS ADD CALL_KEY INTEGER;", 3},
    };
    for (const Case& c : cases) {
        TempDatabase old(FirstRelease);
        old.isql(c.inTheWay);
        auto database = old.openDatabase();
        try {
            TSchemaUpgrade(*database).Apply();
            // Records the failure without leaving the test, so that the checks below and the other
            // case still run.
            ADD_FAILURE() << c.name << ": the upgrade went through";
        } catch (const TSchemaUpgrade::Failed& failure) {
            EXPECT_EQ(failure.Step(), c.failedStep) << c.name;
        }
        // The version stays at the last completed step: 1 when step 2 fails, 2 when step 3 fails.
        EXPECT_EQ(Version(*database), c.failedStep - 1) << c.name;
        // Step 2 drops this constraint. If step 2 itself fails, the drop must be undone and the
        // name is found; if step 3 fails, step 2 has been kept and the list is empty.
        EXPECT_EQ(Lines(*database, "select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS"
                                   " where RDB$CONSTRAINT_NAME = 'FK_SESSIONS_OPERATOR'"),
                  c.failedStep == 2 ? QStringList({"FK_SESSIONS_OPERATOR"}) : QStringList())
            << c.name;
        // Absent in both cases: with step 2 failing the upgrade never comes to the column, and
        // with step 3 failing its addition is taken back.
        EXPECT_TRUE(Lines(*database, "select RDB$FIELD_NAME from RDB$RELATION_FIELDS where RDB$FIELD_NAME = 'STOP_ASKED'")
                        .isEmpty())
            << c.name;
    }
}

// Reads the version of a new database, then that of one marked as later than the program.
TEST(SchemaUpgrade, ANewDatabaseIsAtTheProgramsVersionAndAnyOtherIsRead)
{
    TempDatabase fresh;
    {
        // The inner block lets go of this database object before isql replaces the view below.
        auto database = fresh.openDatabase();
        EXPECT_EQ(Version(*database), TSchemaUpgrade::ProgramVersion());
        // A literal on purpose beside the comparison above, which would hold for equal wrong
        // numbers too. It has to be raised together with the program's version when a step is
        // added.
        EXPECT_EQ(TSchemaUpgrade::ProgramVersion(), 23);
    }
    // The version is a view that selects a constant, so replacing the view is enough to pose as a
    // later schema; no table changes.
    fresh.isql("CREATE OR ALTER VIEW SCHEMA_VERSION (VERSION) AS SELECT 99 FROM RDB$DATABASE; COMMIT;");
    auto database = fresh.openDatabase();
    EXPECT_EQ(Version(*database), 99);
    // The text is built from the number alone, without a database.
    EXPECT_TRUE(TSchemaUpgrade::NewerMessage(99).contains("newer Dialnook (schema version 99)"));
}

// A shop took deposits and payments before they named their currency: they were counted
// in the shop's currency of the day, EUR when it works in euro only. The step that names
// it runs on a new database whose two columns are taken away again.
TEST(SchemaUpgrade, CounterMoneyStoredBeforeItsCurrencyNamesTheShopsCurrency)
{
    // A rate other than 1 means the shop works in its own currency, so the configured code is
    // used: 1.95583 with BGN gives BGN. The rate 4,97 shows that a decimal comma has to be
    // understood as well. With a rate of 1 a code left over from before is ignored, and BGN
    // becomes EUR. Without settings the answer is EUR too.
    const struct
    {
        const char* name;
        const char* settings;
        const char* currency;
    } cases[] = {
        {"a shop in leva", "insert into CONFIG values ('exchange_rate', '1.95583');"
                           "insert into CONFIG values ('currency_code', 'BGN');", "BGN"},
        {"a rate written with a comma", "insert into CONFIG values ('exchange_rate', '4,97');"
                                        "insert into CONFIG values ('currency_code', 'RON');", "RON"},
        {"euro only, another currency chosen before", "insert into CONFIG values ('exchange_rate', '1');"
                                                      "insert into CONFIG values ('currency_code', 'BGN');", "EUR"},
        {"nothing configured", "", "EUR"},
    };
    for (const auto& c : cases) {
        TempDatabase shop;
        // The columns are dropped and committed first, so that the inserts meet the tables as they
        // were before the step. The payment adds up: a deposit of 10 less 6.85 due leaves the
        // refund of 3.15.
        shop.isql(QString("ALTER TABLE PAYMENTS DROP CURRENCY_CODE; ALTER TABLE SESSION_DEPOSITS DROP CURRENCY_CODE;"
                          " COMMIT;")
                  + c.settings
                  + "insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL)"
                    " values (1, 1, 1, '2026-03-09 09:10:00', 10);"
                    "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
                    " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL)"
                    " values (1, 1, 1, '2026-03-09 09:41:00', 6.85, 0, 0, 6.85, 10, 0, 0, 3.15); COMMIT;");
        auto database = shop.openDatabase();
        // The step is read from the source tree, so DIALNOOK_SOURCE_DIR has to be set. Without it
        // the path begins at the root and the open below stops the test.
        QFile step(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/app/upgrade/0013-counter-money-currency.sql");
        ASSERT_TRUE(step.open(QIODevice::ReadOnly));
        // Runs this step alone. The database is already at the program's version, so
        // TSchemaUpgrade would have no step to apply.
        db::Script(QString::fromUtf8(step.readAll())).run(*database);
        EXPECT_EQ(Lines(*database, "select CURRENCY_CODE from PAYMENTS"), QStringList({c.currency})) << c.name;
        EXPECT_EQ(Lines(*database, "select CURRENCY_CODE from SESSION_DEPOSITS"), QStringList({c.currency})) << c.name;
        database->defaultTransaction().commit();
        // A new row names its own: there is no default to fall back on.
        db::Transaction& update = database->defaultUpdateTransaction();
        db::Query deposit(*database, update);
        deposit.setSql("insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL)"
                       " values (2, 1, 1, current_timestamp, 5)");
        // The insert is complete but for CURRENCY_CODE, so a default left on the column would let
        // it through.
        EXPECT_THROW(deposit.exec(), db::DatabaseError) << c.name;
        update.rollback();
    }
}

// The reports kept a session on the day it started; the step keys them on the day it
// stopped. A session of 23:42 to 00:04 kept on its start day moves to the day after.
TEST(SchemaUpgrade, TheKeptReportDaysMoveToTheDayEachSessionStopped)
{
    TempDatabase shop;
    // The script inserts a session and a call but no day rows, so the three updates depend on the
    // database making those itself. They are committed first, then their day is set back to the
    // one the session started on.
    shop.isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
              " BOOTH_NUM) values (1, 1, 1, 0, '2026-03-09 23:42:00', '2026-03-10 00:04:00', 1, 'booth01');"
              "insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, ROUTE_NAME,"
              " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
              " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
              " values (1, 1, '2026-03-09 23:50:00', 60, 60, 'France', 0.1, 0.2, 0.3, 0.6, 0, 0, 0.06, 0.12);"
              " COMMIT;"
              // as the summaries of a shop before the step hold it
              "update REPORT_DAY_BOOTHS set WORK_DAY = '2026-03-09'; update REPORT_DAY_ROUTES set WORK_DAY = '2026-03-09';"
              "update REPORT_DAY_HOURS set WORK_DAY = '2026-03-09'; COMMIT;");
    auto database = shop.openDatabase();
    QFile step(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/app/upgrade/0023-reports-count-the-stop-day.sql");
    ASSERT_TRUE(step.open(QIODevice::ReadOnly));
    db::Script(QString::fromUtf8(step.readAll())).run(*database);
    // The session stopped at 00:04 on 10 March, so all three summaries move to that day. The hour
    // stays 23, as the call was connected at 23:50. The union is sorted as text, which puts hours
    // before routes.
    EXPECT_EQ(Lines(*database, "select 'booths ' || WORK_DAY || ' ' || SESSIONS_COUNT || ' ' || CALLS_COUNT"
                               " from REPORT_DAY_BOOTHS union all select 'routes ' || WORK_DAY || ' ' || CALLS_COUNT"
                               " from REPORT_DAY_ROUTES union all select 'hours ' || WORK_DAY || ' ' || HOUR_OF_DAY"
                               " from REPORT_DAY_HOURS"),
              QStringList({"booths 2026-03-10 1 1", "hours 2026-03-10 23", "routes 2026-03-10 1"}));
}

// Payments stored before extras were sold by the piece: each line was one item, and every
// payment had its session. The step runs on a new database taken back to that.
TEST(SchemaUpgrade, ExtrasStoredBeforeQuantitiesAreOneEachAndACounterSaleNeedsNoSession)
{
    TempDatabase shop;
    // The check goes before the column it tests, as a column still in use cannot be dropped. The
    // amounts agree: 3.12 for calls, 1.2 for extras and 0.08 rounding make 4.4, and 5 paid gives
    // 0.6 change. The coffee costs 1 plus 20 percent tax, 1.2.
    shop.isql("ALTER TABLE PAYMENT_EXTRAS DROP CONSTRAINT CK_PAYMENT_EXTRAS_QUANTITY; COMMIT;"
              "ALTER TABLE PAYMENT_EXTRAS DROP QUANTITY; ALTER TABLE PAYMENTS ALTER SESSION_ID SET NOT NULL; COMMIT;"
              "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
              " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
              " values (1, 1, 1, '2026-03-09 09:41:00', 3.12, 1.2, 0.08, 4.4, 0, 5, 0.6, 0, 'EUR');"
              "insert into PAYMENT_EXTRAS (PAYMENT_EXTRA_ID, PAYMENT_ID, NAME, PRICE_LOCAL, VAT, TOTAL_LOCAL)"
              " values (1, 1, 'Coffee', 1, 20, 1.2); COMMIT;");
    auto database = shop.openDatabase();
    // Each call has a transaction of its own, and an exception from exec leaves before the commit,
    // so a refused row is not stored.
    const auto run = [&database](const QString& ASql) {
        db::Transaction write(*database, db::Transaction::WriteSnapshot);
        db::Query query(*database, write);
        query.setSql(ASql);
        query.exec();
        write.commit();
    };
    // SESSION_ID is not named and so stays null. The same text with payment id 2 is run before and
    // after the step, which works because the first attempt is refused and leaves the id free.
    const QString sale = "insert into PAYMENTS (PAYMENT_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
                         " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
                         " values (2, 1, current_timestamp, 0, 2.4, 0, 2.4, 0, 5, 2.6, 0, 'EUR')";
    // Shows that the old rule is really in force first; otherwise the later success would prove
    // nothing about the step.
    EXPECT_THROW(run(sale), db::DatabaseError) << "before the step a payment needs its session";
    QFile step(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/app/upgrade/0021-extras-quantities-counter-sales.sql");
    ASSERT_TRUE(step.open(QIODevice::ReadOnly));
    db::Script(QString::fromUtf8(step.readAll())).run(*database);
    EXPECT_EQ(Lines(*database, "select QUANTITY from PAYMENT_EXTRAS"), QStringList({"1"}));
    database->defaultTransaction().commit();
    run(sale);
    // The coalesce turns the sale's missing session into 0, which sorts before session 1 of the
    // stored payment.
    EXPECT_EQ(Lines(*database, "select coalesce(SESSION_ID, 0) from PAYMENTS"), QStringList({"0", "1"}));
    // Payment 2 exists by now and the line is complete, so the quantity of 0 is left as the reason
    // to refuse it. The check was dropped at the start, so the step has to bring it back.
    EXPECT_THROW(run("insert into PAYMENT_EXTRAS (PAYMENT_EXTRA_ID, PAYMENT_ID, NAME, PRICE_LOCAL, VAT, TOTAL_LOCAL,"
                     " QUANTITY) values (2, 2, 'Coffee', 1, 20, 0, 0)"),
                 db::DatabaseError)
        << "a line sells one at least";
}

} // namespace

namespace {

// A shop's payments from before voids: each stays the one payment of its session, so
// that a second is still refused; once voided, the session takes one more, and only that
// one stands. The step runs on a new database whose objects of the step are taken away.
TEST(SchemaUpgrade, APaymentStoredBeforeVoidsBlocksASecondUntilItIsVoidedAndSalesStayFree)
{
    TempDatabase shop;
    // Takes the step back in order of dependence: the view before the table, the index before
    // PAYMENT_NO. The unique constraint on SESSION_ID then restores the old rule of one payment
    // per session, which the step has to replace.
    shop.isql("DROP VIEW LIVE_PAYMENTS; DROP TABLE PAYMENT_CORRECTIONS; DROP GENERATOR GEN_PAYMENT_CORRECTION_ID;"
              " COMMIT;"
              " DROP INDEX UQ_PAYMENTS_SESSION_NO; COMMIT;"
              " ALTER TABLE PAYMENTS DROP PAYMENT_NO; ALTER TABLE PAYMENTS ADD CONSTRAINT UQ_PAYMENTS_SESSION UNIQUE (SESSION_ID);"
              " COMMIT;"
              "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
              " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
              " values (1, 7, 1, '2026-03-09 09:41:00', 6.85, 0, 0, 6.85, 0, 10, 3.15, 0, 'EUR'); COMMIT;");
    auto database = shop.openDatabase();
    QFile step(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/app/upgrade/0020-payment-voids-refunds.sql");
    ASSERT_TRUE(step.open(QIODevice::ReadOnly));
    db::Script(QString::fromUtf8(step.readAll())).run(*database);
    EXPECT_EQ(Lines(*database, "select PAYMENT_NO from PAYMENTS"), QStringList({"1"}));
    EXPECT_EQ(Lines(*database, "select PAYMENT_ID from LIVE_PAYMENTS"), QStringList({"1"}));
    database->defaultTransaction().commit();

    // Tells whether the database took the row. A refused statement is rolled back, so the next one
    // starts in a new transaction. Every database error counts as a refusal, a mistyped statement
    // included.
    const auto insert = [&database](const QString& ASql) {
        db::Transaction& update = database->defaultUpdateTransaction();
        db::Query query(*database, update);
        query.setSql(ASql);
        try {
            query.exec();
        } catch (const db::DatabaseError&) {
            update.rollback();
            return false;
        }
        update.commit();
        return true;
    };
    // The placeholder is PAYMENT_NO. Using one text for the refused and the accepted attempt shows
    // that the number and the void decide, not some other column.
    const QString second = "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
                           " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE,"
                           " PAYMENT_NO) values (2, 7, 1, '2026-03-09 10:00:00', 6.85, 0, 0, 6.85, 0, 6.85, 0, 0, 'EUR', %1)";
    // Payment 1 of session 7 was given number 1 by the step, so another number 1 in that session
    // collides.
    EXPECT_FALSE(insert(second.arg(1))) << "the session is paid";
    EXPECT_TRUE(insert("insert into PAYMENT_CORRECTIONS (CORRECTION_ID, PAYMENT_ID, CORRECTION_NO, KIND, AMOUNT_LOCAL,"
                       " CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTED_AT)"
                       " values (1, 1, 1, 1, 6.85, 'EUR', 'wrong booth', 1, 1, '2026-03-09 09:50:00')"));
    // The reason is a single blank, not an empty text: blanks alone do not count as a reason.
    EXPECT_FALSE(insert("insert into PAYMENT_CORRECTIONS (CORRECTION_ID, PAYMENT_ID, CORRECTION_NO, KIND, AMOUNT_LOCAL,"
                        " CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTED_AT)"
                        " values (2, 1, 2, 2, 1, 'EUR', ' ', 1, 1, '2026-03-09 09:51:00')"))
        << "a correction says why";
    EXPECT_TRUE(insert(second.arg(2)));
    // Both payments are still stored, but the voided one has left the view.
    EXPECT_EQ(Lines(*database, "select PAYMENT_ID from LIVE_PAYMENTS where SESSION_ID = 7"), QStringList({"2"}));
    const QString sale = "insert into PAYMENTS (PAYMENT_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
                         " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
                         " values (%1, 1, '2026-03-09 11:00:00', 0, 1.2, 0, 1.2, 0, 1.2, 0, 0, 'EUR')";
    // Both rows have a null session, and nulls must not count as equal in the unique key, or the
    // second sale would be refused.
    EXPECT_TRUE(insert(sale.arg(3)) && insert(sale.arg(4))) << "sales at the counter have no session to key";
}

} // namespace
