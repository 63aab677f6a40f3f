/*
 * Tests the rules that the database itself enforces, whatever program writes to it: generated
 * keys, deletes that take dependent rows along or are refused, constraints on single rows, and the
 * event sent when calls are stored. Most tests start from addShop, a small shop with operators, a
 * session, calls and rates, then run plain SQL and look at the rows or at the error. The last one
 * listens for the database event and controls its own transaction, since the moment of the commit
 * matters there.
 */
#include "support/QtPrinters.h"
#include "tests/schema/SchemaFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/EventAlerter.h"

#include <QSignalSpy>

namespace {

// The session is the only parameter and the key comes from the generator, so the statement can be
// run repeatedly. Both addShop and the event test use it.
const char* const insertCall =
    "INSERT INTO CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
    " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
    " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
    " VALUES (NEXT VALUE FOR GEN_CALL_ID, :S, CURRENT_TIMESTAMP, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0)";

class SchemaRules : public SchemaFixture
{
protected:
    // An empty QVariant is stored as null, which leaves the key to the database. The rate goes
    // into group 1, which must exist by then.
    void addRate(const QVariant& rateId, const QString& route)
    {
        run("INSERT INTO RATES (RATE_ID, RATES_GROUP_ID, ROUTE, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
            " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) VALUES (:ID, 1, :ROUTE, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
            {{"ID", rateId}, {"ROUTE", route}});
    }

    // Two operators, the first with one session of two calls; one rates group.
    void addShop()
    {
        run("INSERT INTO OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) VALUES (1, 'ann', '', 1)");
        run("INSERT INTO OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) VALUES (2, 'bob', '', 0)");
        // The session has to come before its calls, and the group further down before its rates,
        // because the schema refuses a call or a rate whose parent is unknown.
        run("INSERT INTO SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
            " VALUES (1, 1, 7, 100, CURRENT_TIMESTAMP)");
        run(insertCall, {{"S", 1}});
        run(insertCall, {{"S", 1}});
        run("INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) VALUES (1, 'Standard', 20)");
        addRate(QVariant(), "0049");
        addRate(QVariant(), "0033");
    }
};

TEST_F(SchemaRules, RateWithoutKeyGetsTheNextGeneratorValue)
{
    run("INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) VALUES (1, 'Standard', 20)");
    // The first generated key is expected to be 42, the value after the restart.
    run("ALTER SEQUENCE GEN_RATE_ID RESTART WITH 41");
    addRate(QVariant(), "0049");
    // A key that is given is kept and uses up no generator value, so the next rate gets 43.
    addRate(500, "0044");
    addRate(QVariant(), "0033");

    // LIST returns a blob, so it is cast to text for the comparison. The inner query puts the
    // rates in key order before they are joined.
    EXPECT_EQ(value("SELECT CAST(LIST(RATE_ID || '=' || ROUTE, ' ') AS VARCHAR(100))"
                    " FROM (SELECT * FROM RATES ORDER BY RATE_ID)"),
              "42=0049 43=0033 500=0044");
}

TEST_F(SchemaRules, DeletingAGroupOrASessionTakesItsRowsAlong)
{
    // The shop starts with two calls and two rates, so the zero counts below come from the two
    // deletes.
    addShop();
    run("DELETE FROM SESSIONS WHERE SESSION_ID = 1");
    run("DELETE FROM RATES_GROUPS WHERE RATES_GROUP_ID = 1");

    EXPECT_EQ(value("SELECT COUNT(*) FROM CALLS"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RATES"), 0);
}

TEST_F(SchemaRules, AnOperatorWithSessionsCannotBeDeleted)
{
    addShop();
    // Caught by hand because the wording matters here: it tells the user why the operator stays.
    try {
        run("DELETE FROM OPERATORS WHERE OPERATOR_ID = 1");
        // Leaves the test at once, as the steps below need this operator.
        FAIL() << "deleted an operator who has sessions";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("This operator has sessions and cannot be deleted."))
            << error.what();
    }
    EXPECT_THROW(run("UPDATE OPERATORS SET OPERATOR_ID = 5 WHERE OPERATOR_ID = 1"), db::DatabaseError)
        << "moving the key would orphan the sessions as well";
    // The rule covers the key only, so other columns of an operator with sessions can still
    // change. An operator without sessions can be deleted.
    run("UPDATE OPERATORS SET USERNAME = 'anna' WHERE OPERATOR_ID = 1");
    run("DELETE FROM OPERATORS WHERE OPERATOR_ID = 2");

    // One name in the list shows that bob is gone and that the rename worked. The two calls show
    // that the refused delete took nothing along.
    EXPECT_EQ(value("SELECT CAST(LIST(USERNAME) AS VARCHAR(100)) FROM OPERATORS"), "anna");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CALLS"), 2);
}

// A shop without operator rows runs as operator 0, and a signed-in operator's row may be
// deleted while the booth runs: the booth's session must be stored all the same.
TEST_F(SchemaRules, ASessionStoresAnyOperatorId)
{
    addShop();
    run("DELETE FROM OPERATORS WHERE OPERATOR_ID = 2");
    // Operators 0 and 99 were never stored and 2 has just been deleted, so none of the three has a
    // row.
    for (const int operatorId : {0, 2, 99}) {
        // Adding 1000 gives the session keys 1000, 1002 and 1099, clear of session 1 from addShop.
        run("INSERT INTO SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
            " VALUES (:O + 1000, :O, 7, 100, CURRENT_TIMESTAMP)",
            {{"O", operatorId}});
        EXPECT_EQ(value("SELECT COUNT(*) FROM SESSIONS WHERE OPERATOR_ID = " + QString::number(operatorId)), 1)
            << operatorId;
    }
}

TEST_F(SchemaRules, RefusesRowsThatBreakTheTablesRules)
{
    addShop();
    run("INSERT INTO CONFIG (CONFIG_KEY, CONFIG_VALUE) VALUES ('grace_time', '5')");
    // Gives the later cases a held call to update, to copy and to block the deletion of its
    // session.
    run("INSERT INTO HELD_CALLS (HELD_CALL_ID, SESSION_ID, CALL_KEY, REASON, HELD_AT, CONNECT_TIME, CALL_LENGTH_S,"
        " BILL_LENGTH_S, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
        " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
        " VALUES (1, 1, '7|2024-03-05 14:10:00|4989|-60', 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, -60, 0, 0, 0, 0, 0, 0.1,"
        " 0.2, 0.02, 0.04)");
    // New rows use fresh keys, so the rule named in the case refuses them and not a duplicate key:
    // the second ann has id 3 and the second hold id 2. The last case differs from a session with
    // plain calls, which is deleted together with them, because a held call keeps its session in
    // place.
    const struct
    {
        const char* name;
        const char* sql;
    } cases[] = {
        {"second row for a config key", "INSERT INTO CONFIG (CONFIG_KEY, CONFIG_VALUE) VALUES ('grace_time', '6')"},
        {"second operator of one name",
         "INSERT INTO OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) VALUES (3, 'ann', '', 0)"},
        {"role other than 0 or 1",
         "INSERT INTO OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) VALUES (3, 'cy', '', 2)"},
        {"session without an operator",
         "INSERT INTO SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
         " VALUES (2, NULL, 7, 100, CURRENT_TIMESTAMP)"},
        {"session without start", "INSERT INTO SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID)"
                                  " VALUES (2, 1, 7, 100)"},
        {"call of an unknown session", "UPDATE CALLS SET SESSION_ID = 99"},
        {"rate of an unknown group", "UPDATE RATES SET RATES_GROUP_ID = 99"},
        {"rate without a price", "UPDATE RATES SET SELLING_PRICE_LOCAL = NULL"},
        {"held call decided by nobody", "UPDATE HELD_CALLS SET DECISION = 2"},
        {"held call of no known reason", "UPDATE HELD_CALLS SET REASON = 6"},
        {"held call billed without its call", "UPDATE HELD_CALLS SET DECISION = 1, DECIDED_BY = 1, DECIDED_AT = CURRENT_TIMESTAMP"},
        {"second hold of one call", "INSERT INTO HELD_CALLS SELECT 2, SESSION_ID, CALL_KEY, REASON, HELD_AT, CALLED_NUM,"
                                    " CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, ROUTE_NAME, PURCHASING_PRICE_EURO,"
                                    " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO,"
                                    " CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL, NULL, NULL, NULL, NULL FROM HELD_CALLS"},
        {"session that holds a call deleted", "DELETE FROM SESSIONS WHERE SESSION_ID = 1"},
    };
    // A refused statement must leave the rows as they were, since the following cases build on the
    // same shop.
    for (const auto& c : cases)
        EXPECT_THROW(run(c.sql), db::DatabaseError) << c.name;
    // 5 is the highest reason accepted, next to the refused 6 above.
    EXPECT_NO_THROW(run("UPDATE HELD_CALLS SET REASON = 5")) << "a cost that is no finite amount";
}

TEST_F(SchemaRules, StoredCallsSignalChangedCallsOnCommit)
{
    addShop();
    // Registered before the insert, and the spy is attached before it too, so an early event would
    // be noticed.
    db::EventAlerter alerter(*database);
    alerter.setEvents({"ChangedCalls"});
    alerter.registerEvents();
    QSignalSpy alerts(&alerter, &db::EventAlerter::eventAlert);

    // Uses the update transaction directly, so that storing the call and committing it are two
    // separate steps.
    db::Query insert(*database, database->defaultUpdateTransaction());
    insert.setSql(insertCall);
    insert.setParam("S", 1);
    insert.exec();
    // Firebird delivers a posted event only once its transaction commits. The wait also runs the
    // event loop, giving a premature signal 300 ms to arrive.
    EXPECT_FALSE(alerts.wait(300)) << "signalled before the commit";
    database->defaultUpdateTransaction().commit();

    // wait returns true only for a signal that arrives during the call, so one that has already
    // come is found by the count. Otherwise the test allows five seconds.
    ASSERT_TRUE(alerts.count() > 0 || alerts.wait(5000));
    EXPECT_EQ(alerts.first().at(0).toString(), "ChangedCalls");
}

} // namespace
