/*
 * Checks the shop database when it is reached through a real server, first by starting the whole
 * program with right and wrong credentials, then with two bare connections that stand for two
 * counters. The helpers split the work: scalar reads in a connection's default transaction, and
 * exec writes in its update transaction without committing. Each test therefore decides itself
 * when the other side may see a change.
 */
#include "ServerEnvironment.h"

#include "app/main.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/EventAlerter.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ibase.h>

namespace {

// Returns the first column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(db::Database& connection, const QString& sql)
{
    db::Query query(connection, connection.defaultTransaction());
    query.setSql(sql);
    query.exec();
    const QVariant value = query.next() ? query.value(0) : QVariant();
    query.close();
    return value;
}

// Leaves the change uncommitted; the caller commits or rolls back.
void exec(db::Database& connection, const QString& sql)
{
    db::Query query(connection, connection.defaultUpdateTransaction());
    query.setSql(sql);
    query.exec();
}

// The one argument fills both the session and the booth number. Operator 1 is the row that
// TwoCounters stores in SetUp.
const QString InsertSession = QStringLiteral(
    "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
    " values (%1, 1, %1, 0, current_timestamp)");
// Takes the call number, then the session number. Each call lasts 60 seconds, so two calls in a
// session sum to 120.
const QString InsertCall = QStringLiteral(
    "insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
    " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
    " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
    " values (%1, %2, current_timestamp, 60, 60, 0.1, 0.1, 0.2, 0.2, 0, 0, 0.04, 0.04)");

QByteArray serverSettings(const TempDatabase& database, const QString& password)
{
    // Both values go in with a single arg call, so a percent sign followed by a digit in the path
    // or password is not taken for a placeholder.
    return QStringLiteral("[config]\nrpcurl=http://127.0.0.1:9/rpc\ndbname=%1\ndbuser=SYSDBA\ndbpassword=%2\n")
        .arg(privateServer().databaseName(database.path()), password)
        .toUtf8();
}

TEST(SeveralCounters, TheProgramSignsInToTheServerWithTheSettingsUserAndPassword)
{
    ShopFixture shop;
    shop.writeSettings(serverSettings(shop.database(), privateServer().password()));
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();
    // The attachment's own row names a network protocol only if the program came in through the
    // server; an embedded attachment has none.
    EXPECT_EQ(scalar(main.Shop().dbDialnook, "select MON$REMOTE_PROTOCOL from MON$ATTACHMENTS"
                                      " where MON$ATTACHMENT_ID = current_connection").toString().trimmed(),
              "TCPv4");
}

TEST(SeveralCounters, AWrongDatabasePasswordShowsTheServersMessageAndEndsTheProgram)
{
    ShopFixture shop;
    shop.writeSettings(serverSettings(shop.database(), privateServer().password() + "x"));
    TfMain& main = shop.start();
    EXPECT_FALSE(main.Started());
    // Stops the test here when the count is wrong, since the lines below index the first box.
    ASSERT_EQ(shop.boxes.boxes.size(), 1);
    EXPECT_TRUE(shop.boxes.boxes[0].text.startsWith("The shop's database could not be opened, so Dialnook closes."))
        << shop.boxes.boxes[0].text.toStdString();
    EXPECT_EQ(shop.boxes.boxes[0].details, "Oops! dbDialnook.Open\r\nYour user name and password are not defined. "
                                           "Ask your database administrator to set up a Firebird login.");
}

class TwoCounters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        first = connectThroughServer(database);
        second = connectThroughServer(database);
        exec(*first, "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS) values (1, 'op', 'x')");
        // Without this commit the second connection would not see the operator.
        first->defaultUpdateTransaction().commit();
    }

    // Declared before the connections, so it is destroyed after them and the database outlives
    // both.
    TempDatabase database;
    std::unique_ptr<db::Database> first;
    std::unique_ptr<db::Database> second;
};

TEST_F(TwoCounters, EachSeesTheOthersCommittedSessionsAndCallsOnly)
{
    exec(*first, InsertSession.arg(1));
    exec(*first, InsertCall.arg(1).arg(1));
    EXPECT_EQ(scalar(*second, "select count(*) from CALLS").toInt(), 0) << "not before the commit";
    first->defaultUpdateTransaction().commit();
    EXPECT_EQ(scalar(*second, "select count(*) from SESSIONS").toInt(), 1);
    EXPECT_EQ(scalar(*second, "select count(*) from CALLS").toInt(), 1);

    // The second counter adds to a session the first one created, so sharing is checked in both
    // directions.
    exec(*second, InsertCall.arg(2).arg(1));
    second->defaultUpdateTransaction().commit();
    EXPECT_EQ(scalar(*first, "select sum(CALL_LENGTH_S) from CALLS where SESSION_ID = 1").toInt(), 120);
}

TEST_F(TwoCounters, ChangedCallsPostedByOneReachesTheOthersAlerter)
{
    db::EventAlerter alerter(*first);
    alerter.setEvents({"ChangedCalls"});
    // Registered before the other counter writes, so that the event cannot be missed.
    alerter.registerEvents();
    QSignalSpy spy(&alerter, &db::EventAlerter::eventAlert);
    exec(*second, InsertSession.arg(1));
    exec(*second, InsertCall.arg(1).arg(1));
    // Firebird delivers events at commit, so nothing arrives before this line.
    second->defaultUpdateTransaction().commit();
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(spy.takeFirst(), (QVariantList{"ChangedCalls", 1}));
}

TEST_F(TwoCounters, ALockConflictOnTheUpdateTransactionFailsAtOnceWithTheServersReason)
{
    exec(*first, InsertSession.arg(1));
    // The row must be committed first, or the second connection would find nothing to update and
    // no conflict would arise.
    first->defaultUpdateTransaction().commit();
    exec(*first, "update SESSIONS set NUM_CALLS = 1 where SESSION_ID = 1");
    // A waiting transaction would block here until the first commits, which it never does.
    try {
        exec(*second, "update SESSIONS set NUM_CALLS = 2 where SESSION_ID = 1");
        FAIL() << "the second update went through";
    } catch (const db::DatabaseError& error) {
        // The server reports the conflict under its general deadlock code; the more exact reason
        // is only in the message text.
        EXPECT_EQ(error.errorCode(), isc_deadlock);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("update conflicts with concurrent update"))
            << error.what();
    }
    // Ends the failed transaction, so that after the first counter's commit the retry starts in a
    // new one and its value 2 replaces the 1.
    second->defaultUpdateTransaction().rollback();
    first->defaultUpdateTransaction().commit();
    exec(*second, "update SESSIONS set NUM_CALLS = 2 where SESSION_ID = 1");
    second->defaultUpdateTransaction().commit();
    EXPECT_EQ(scalar(*first, "select NUM_CALLS from SESSIONS where SESSION_ID = 1").toInt(), 2);
}

} // namespace
