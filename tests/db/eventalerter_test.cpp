/*
 * Checks that database events posted by inserting calls arrive as Qt signals on the thread that
 * owns the alerter, and only once the inserting transaction commits. The fixture stores an
 * operator and a session for the calls to belong to; each test then inserts calls, commits, and
 * lets the event loop run so that queued deliveries can arrive. Without a running loop no signal
 * is seen, which the second test uses to destroy an alerter with a delivery waiting.
 */
#include "OpenDatabase.h"

#include "platform/db/EventAlerter.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

class EventAlerterTest : public OpenDatabase
{
protected:
    void SetUp() override
    {
        OpenDatabase::SetUp();
        // Committed before the test body starts, because insertCall files its calls under session
        // 1.
        exec("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS) values (1, 'op', 'x')");
        exec("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
             " values (1, 1, 1, 0, current_timestamp)");
        db.defaultUpdateTransaction().commit();
    }

    void exec(const QString& sql)
    {
        db::Query q(db, db.defaultUpdateTransaction());
        q.setSql(sql);
        q.exec();
    }

    // Leaves the call uncommitted, so the test decides when the event may go out.
    void insertCall(int id)
    {
        exec(QStringLiteral("insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
                            " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
                            " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                            " values (%1, 1, current_timestamp, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)").arg(id));
    }
};

TEST_F(EventAlerterTest, ChangedCallsReachesTheUiThreadOnlyAfterTheCommit)
{
    db::EventAlerter alerter(db);
    alerter.setEvents({"ChangedCalls", "Other"});
    alerter.registerEvents();
    QThread* deliveredOn = nullptr;
    QObject::connect(&alerter, &db::EventAlerter::eventAlert, [&] { deliveredOn = QThread::currentThread(); });
    QSignalSpy spy(&alerter, &db::EventAlerter::eventAlert);
    // Runs the event loop for a while, so a false alert at registration would have time to show
    // up.
    QTest::qWait(200);
    EXPECT_EQ(spy.count(), 0);   // registering reports nothing

    for (int round = 1; round <= 2; ++round) {   // re-queued after each delivery
        // Ids are 10 and 11, then 20 and 21, so the rounds do not collide.
        insertCall(round * 10);
        insertCall(round * 10 + 1);
        QTest::qWait(300);
        EXPECT_EQ(spy.count(), 0) << "before the commit, round " << round;
        db.defaultUpdateTransaction().commit();
        ASSERT_TRUE(spy.wait(5000)) << round;
        // Taking the entry out empties the spy, which lets the next round start from 0 again.
        EXPECT_EQ(spy.takeFirst(), (QVariantList{"ChangedCalls", 2}));   // one per post in the transaction
    }
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

TEST_F(EventAlerterTest, RegistersOnOpenAndDiesSafelyWithDeliveriesPending)
{
    // The alerter is created on a closed database and registerEvents is never called: opening must
    // do it.
    db.close();
    auto alerter = std::make_unique<db::EventAlerter>(db);
    alerter->setEvents({"ChangedCalls"});
    EXPECT_FALSE(alerter->isRegistered());
    db.open();
    EXPECT_TRUE(alerter->isRegistered());
    QSignalSpy spy(alerter.get(), &db::EventAlerter::eventAlert);
    insertCall(1);
    db.defaultUpdateTransaction().commit();
    ASSERT_TRUE(spy.wait(5000));

    insertCall(2);
    db.defaultUpdateTransaction().commit();
    // Sleeping blocks this thread without running its event loop, unlike qWait.
    QThread::msleep(200);    // the delivery is queued, not yet handled
    alerter.reset();
    // The loop runs again with the alerter gone; a delivery still aimed at it would crash here.
    QTest::qWait(100);
    db.close();
}

} // namespace
