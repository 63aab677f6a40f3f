/*
 * Runs the real client against a simulated service that keeps booths, calls and credit, so one
 * request's effect shows in the next one's answer. Requests under test go through the client; the
 * test plays the telephone and causes faults through the simulator's control commands, which have
 * to come before the client call that should notice them. Raw posts are used where the client
 * itself would not form such a request.
 */
#include "service/XMLRPC.h"
#include "support/FailureOf.h"
#include "support/QtPrinters.h"
#include "support/ServiceSim.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh simulator with three booths and a client already signed in to it.
class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override { client.Authorize(sim.login, sim.password); }

    // Must stay declared before the client, which takes its address during construction and is
    // destroyed first.
    ServiceSim sim{{QStringLiteral("--booths"), QStringLiteral("3")}};
    TXMLRPC client{nullptr, sim.url()};
};

} // namespace

// Follows the first booth from locking to billing. Its state goes from 1 (started) to 2 (in a
// call), back to 1 after the hang-up and to 0 once stopped.
TEST_F(SimulatorTest, AWholeBoothCycleBillsThePlacedCall)
{
    TBoothsItemsList booths;
    client.GetBooths(booths);
    ASSERT_EQ(booths.Count(), 3);
    TBoothItem& booth = *booths.Items(0);
    EXPECT_FALSE(booth.Username.isEmpty());
    client.BoothsInit(QStringLiteral("id[]=%1&id[]=%2").arg(booth.ID).arg(booths.Items(1)->ID), false);
    // The lock shows only in a list read afterwards. The started booth is taken from this second
    // reading, and the list is not read again while that reference is in use.
    client.GetBooths(booths);
    EXPECT_FALSE(booths.Items(0)->CanCall);
    TBoothItem& started = *booths.Items(0);

    double creditBefore = 0, limit = 0;
    client.Credit(creditBefore, limit);
    client.BoothStart(started);
    EXPECT_TRUE(started.LastCDRID.Known());
    EXPECT_GE(started.LastCDRID.Stored(), 0);
    // Allows a few seconds between the service's clock reading and this one, and would still catch
    // a start time shifted by a time zone.
    EXPECT_LE(std::abs(started.StartDate.secsTo(QDateTime::currentDateTime())), 5);

    sim.control(QStringLiteral("call"), {{"id", QString::number(started.ID)}, {"number", "447700900123"}});
    TBoothsStatesList states;
    client.BoothsStates(states);
    ASSERT_EQ(states.Count(), 3);
    EXPECT_EQ(states.Items(0)->State, 2);
    EXPECT_EQ(states.Items(0)->CalledStation, QStringLiteral("447700900123"));
    EXPECT_EQ(states.Items(0)->RouteName, QStringLiteral("United Kingdom - Mobile"));
    // The second booth was locked and never started, so the call next to it must not change its
    // state.
    EXPECT_EQ(states.Items(1)->State, 0);

    sim.control(QStringLiteral("hangup"), {{"id", QString::number(started.ID)}, {"length", "95"}});
    client.BoothsStates(states);
    EXPECT_EQ(states.Items(0)->State, 1);

    TCallsList calls;
    client.BoothStop(started, calls);
    ASSERT_EQ(calls.Count(), 1);
    const TCallItem& call = *calls.Items(0);
    EXPECT_EQ(call.CalledNum, QStringLiteral("447700900123"));
    EXPECT_EQ(call.SessionLength, 95);
    EXPECT_EQ(call.RouteName, QStringLiteral("United Kingdom - Mobile"));

    TRatesList rates;
    client.GetRates(rates);
    EXPECT_GT(rates.Count(), 1000);
    // Stays negative if the route is not in the list, so the cost comparison below then fails
    // instead of passing by accident.
    double price = -1;
    for (int i = 0; i < rates.Count(); ++i)
        if (rates.Items(i)->Route == QStringLiteral("004477"))
            price = rates.Items(i)->Price;
    // Prices are per minute and billed by the second: at 0.12 a minute, 95 seconds cost 0.19. The
    // tolerance admits a cost rounded to four decimals, which is off by 0.00005 at most.
    EXPECT_NEAR(call.CallCost, price * 95 / 60, 0.00006);
    double creditAfter = 0;
    client.Credit(creditAfter, limit);
    // The credit must fall by the cost listed for the call, so bill and balance agree.
    EXPECT_NEAR(creditAfter, creditBefore - call.CallCost, 0.00006);

    client.BoothsStates(states);
    EXPECT_EQ(states.Items(0)->State, 0);   // a stopped booth can no longer call
    client.BoothStop(started, calls);
    EXPECT_EQ(calls.Count(), 1);            // the records stay behind the start's mark
}

TEST_F(SimulatorTest, InjectedFaultsReachTheCallerAsFailures)
{
    struct Case
    {
        const char* kind;
        const char* failure;   // the message starts with it
    } cases[] = {
        {"refused", "XMLRPC.Credit: response not ok"},
        {"http", "XMLRPC.Credit: XMLRPC.Transfer: HTTP 503"},
        {"truncated", "XMLRPC.Credit: XMLRPC.Transfer: "},
        {"malformed", "XMLRPC.Credit: XMLRPC.Transfer: "},
    };
    double credit = 0, limit = 0;
    for (const Case& c : cases) {
        // The code goes along with every kind, but only the "http" case expects to see it in the
        // message. For the damaged replies just the prefix is checked, not the parser's wording.
        sim.control(QStringLiteral("fault"), {{"action", "credit"}, {"kind", c.kind}, {"code", "503"}});
        const QString failure = FailureOf([&] { client.Credit(credit, limit); });
        EXPECT_TRUE(failure.startsWith(QString::fromLatin1(c.failure))) << c.kind << ": " << failure.toStdString();
        // The same request succeeds straight away, which shows both that the fault is used up and
        // that the client recovers without a new sign-in.
        EXPECT_EQ(FailureOf([&] { client.Credit(credit, limit); }), QString()) << c.kind << " lasts one request";
    }

    // A negative balance is a valid value and must come through with its sign.
    sim.control(QStringLiteral("credit"), {{"credit", "-12.5"}, {"creditlimit", "100"}});
    client.Credit(credit, limit);
    EXPECT_DOUBLE_EQ(credit, -12.5);
    EXPECT_DOUBLE_EQ(limit, 100);
    EXPECT_EQ(FailureOf([&] { client.GetExchangeRate(QStringLiteral("XXX")); }),
              QStringLiteral("XMLRPC.GetExchangeRate: response not ok"));
    EXPECT_GT(client.GetExchangeRate(QStringLiteral("USD")), 0.5);

    // A second client at the same service, so the wrong password does not disturb the session of
    // the first.
    TXMLRPC stranger(nullptr, sim.url());
    EXPECT_EQ(FailureOf([&] { stranger.Authorize(sim.login, QStringLiteral("guess")); }),
              QStringLiteral("XMLRPC.Authorize: response not ok"));
}

// In these cases the service answers 3 for a missing or unknown session, 1 for an unknown action
// or a missing or unreadable field, and 4 for booth 999 or a type that does not fit. The exchange
// rate case succeeds and so proves that the session used by the others is valid.
TEST_F(SimulatorTest, TheServiceRefusesWhatARealOneWould)
{
    // Escaped by hand, because these bodies do not pass through the client.
    const QByteArray session = "session_id=" + QUrl::toPercentEncoding(client.SessionID());
    const struct
    {
        QByteArray body;
        const char* status;
    } cases[] = {
        {"a=credit&session_id=unknown", "3"},
        {"a=credit", "3"},
        {"a=launch&" + session, "1"},
        {"a=init&" + session + "&cancall=0", "1"},
        {"a=init&" + session + "&cancall=yes&id[]=101", "1"},
        {"a=init&" + session + "&cancall=0&id[]=101&id[]=999", "4"},
        {"a=start&" + session + "&id=101", "1"},
        {"a=start&" + session + "&id=101&type=7", "4"},
        {"a=stop&" + session + "&id=101&type=1&lastcdrid=last", "1"},
        {"a=exchange_rate&code=USD&" + session, "0"},
        {"a=auth&login=shop", "1"},
    };
    for (const auto& c : cases) {
        const QByteArray reply = sim.post(QString(), c.body);
        EXPECT_TRUE(reply.contains("<status>" + QByteArray(c.status) + "</status>")) << c.body.toStdString() << " -> "
                                                                                      << reply.toStdString();
    }
    // The control interface is out of the actions' reach, and the actions out of its.
    EXPECT_TRUE(sim.post(QStringLiteral("control/credit"), "a=credit&" + session).trimmed() == "ok");
    // The same word, auth, is an action on the normal address and unknown here, so the two sets of
    // commands stay apart.
    EXPECT_TRUE(sim.post(QStringLiteral("control/auth"), "login=shop").contains("unknown control command"));
}

// A failure at the client does not mean that nothing happened at the service. Both the start and
// the stop take effect here although the caller sees an error, and only the next state query
// tells.
TEST_F(SimulatorTest, AnswersLostOnTheWayBackStillTakeEffectAndEveryCallCarriedIsListed)
{
    TBoothsItemsList booths;
    client.GetBooths(booths);
    TBoothItem& booth = *booths.Items(0);
    TBoothsStatesList states;

    sim.control(QStringLiteral("fault"), {{"action", "start"}, {"kind", "reset"}, {"count", "1"}});
    EXPECT_TRUE(FailureOf([&] { client.BoothStart(booth); }).startsWith(QStringLiteral("XMLRPC.BoothStart: XMLRPC.Transfer: ")));
    client.BoothsStates(states);
    EXPECT_EQ(states.Items(0)->State, 1) << "started at the service though the answer was lost";

    sim.control(QStringLiteral("call"), {{"id", QString::number(booth.ID)}, {"number", "447700900123"}});
    sim.control(QStringLiteral("hangup"), {{"id", QString::number(booth.ID)}, {"length", "95"}});
    // With "applied" the service carries out the stop before it answers with an error; no code is
    // given, and the client then reports 500.
    sim.control(QStringLiteral("fault"), {{"action", "stop"}, {"kind", "http"}, {"applied", "1"}});
    TCallsList calls;
    EXPECT_EQ(FailureOf([&] { client.BoothStop(booth, calls); }), QStringLiteral("XMLRPC.BoothStop: XMLRPC.Transfer: HTTP 500 Internal Server Error"));
    client.BoothsStates(states);
    EXPECT_EQ(states.Items(0)->State, 0) << "stopped at the service though the answer was lost";

    // The failed stop gave the client no records, yet the service still lists the call. Trimming
    // first keeps a final line break from counting as a second, empty entry.
    const QList<QByteArray> carried = sim.post(QStringLiteral("control/calls"), QByteArray()).trimmed().split('\n');
    ASSERT_EQ(carried.size(), 1);
    EXPECT_TRUE(carried[0].startsWith("id=")) << carried[0].toStdString();
    EXPECT_TRUE(carried[0].contains("&booth=101&connect=")) << carried[0].toStdString();
    EXPECT_TRUE(carried[0].contains("&number=447700900123&length=95&cost=")) << carried[0].toStdString();
}

TEST_F(SimulatorTest, AServiceThatIsDownRefusesConnectionsUntilItIsBack)
{
    sim.control(QStringLiteral("fault"), {{"action", "credit"}, {"kind", "down"}, {"ms", "300"}});
    double credit = 0, limit = 0;
    // This request sets off the fault, so its connection may break in more than one way and only
    // the prefix is fixed. The next one finds nobody listening and gets the exact refusal,
    // provided it comes within the 300 ms.
    EXPECT_TRUE(FailureOf([&] { client.Credit(credit, limit); }).startsWith(QStringLiteral("XMLRPC.Credit: XMLRPC.Transfer: ")));
    EXPECT_EQ(FailureOf([&] { client.Credit(credit, limit); }), QStringLiteral("XMLRPC.Credit: XMLRPC.Transfer: Connection refused"));
    QElapsedTimer clock;
    clock.start();
    // Any text that is not empty will do: it makes the loop try at least once.
    QString failure = QStringLiteral("not tried");
    // Polls up to ten seconds instead of sleeping a fixed time, so a slow machine does not fail
    // the test.
    while (!failure.isEmpty() && clock.elapsed() < 10000) {
        QTest::qWait(100);
        failure = FailureOf([&] { client.Credit(credit, limit); });
    }
    EXPECT_EQ(failure, QString()) << "listening again";
}

TEST(SimulatorBatches, AThousandBoothsAreLockedAndUnlockedInFormsAPlainServerTakes)
{
    ServiceSim sim{{QStringLiteral("--booths"), QStringLiteral("1000")}};
    TXMLRPC client{nullptr, sim.url()};
    client.Authorize(sim.login, sim.password);
    TBoothsItemsList booths;
    client.GetBooths(booths);
    ASSERT_EQ(booths.Count(), 1000);
    // Collected once before the loop, because the list is read again in each pass.
    QStringList ids;
    for (int i = 0; i < booths.Count(); ++i)
        ids << QStringLiteral("id[]=%1").arg(booths.Items(i)->ID);
    // Both directions are needed: whatever the flags were at first, the second pass has to change
    // all thousand of them.
    for (const bool canCall : {true, false}) {
        EXPECT_EQ(FailureOf([&] { client.BoothsInit(ids.join(QLatin1Char('&')), canCall); }), QString()) << canCall;
        client.GetBooths(booths);
        int asAsked = 0;
        for (int i = 0; i < booths.Count(); ++i)
            asAsked += booths.Items(i)->CanCall == canCall;
        // Every booth is counted, so a batch that was lost or cut short would show as a lower
        // number even though BoothsInit reported no failure.
        EXPECT_EQ(asAsked, 1000) << canCall;
    }
}
