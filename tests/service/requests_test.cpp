/*
 * Checks what the client puts on the wire, by comparing the bodies a recording server received,
 * and how sign-in governs what may be sent. The fixture tests start signed in with a session id
 * that needs escaping, while the ClientRequests tests build their own client to watch the sign-in
 * itself. Since the server records requests in order, a test either clears the list first or
 * counts the sign-in as entry 0.
 */
#include "service/XMLRPCError.h"
#include "tests/service/ClientFixture.h"

using Fields = QList<QPair<QString, QString>>;

namespace {

// "id[]=first&…" for ACount ids counting up from AFirst.
QString Ids(int AFirst, qsizetype ACount)
{
    // Ids(7, 2) gives "id[]=7&id[]=8", the form BoothsInit takes.
    QStringList ids;
    for (qsizetype i = 0; i < ACount; ++i)
        ids << QStringLiteral("id[]=%1").arg(AFirst + i);
    return ids.join(QLatin1Char('&'));
}

} // namespace

// Bodies are compared byte for byte, so field order and escaping both count: the session id "S
// 1&2" travels as S%201%262, while the brackets of id[] stay as they are.
TEST_F(ClientFixture, BodiesCarryTheActionFirstAndTheFieldsInOrder)
{
    // No mark is set, which is what makes the stop below send -1.
    TBoothItem booth;
    booth.ID = 7;
    booth.BoothType = 2;
    struct Case
    {
        const char* name;
        std::function<void()> call;
        QByteArray body;
    } cases[] = {
        {"init locks booths 7 and 9", [&] { client.BoothsInit(QStringLiteral("id[]=7&id[]=9"), false); },
         "a=init&session_id=S%201%262&cancall=0&id[]=7&id[]=9"},
        {"init unlocks with -1", [&] { client.BoothsInit(QStringLiteral("id[]=3"), true); },
         "a=init&session_id=S%201%262&cancall=-1&id[]=3"},
        {"init of exactly one batch", [&] { client.BoothsInit(Ids(1, TXMLRPC::IdsPerRequest), false); },
         "a=init&session_id=S%201%262&cancall=0&" + Ids(1, TXMLRPC::IdsPerRequest).toLatin1()},
        {"exchange rate: code before session", [&] { client.GetExchangeRate(QStringLiteral("UAH")); },
         "a=exchange_rate&code=UAH&session_id=S%201%262"},
        {"never-started stop sends -1", [&] { TCallsList calls; client.BoothStop(booth, calls); },
         "a=stop&session_id=S%201%262&id=7&type=2&lastcdrid=-1"},
        {"start", [&] { client.BoothStart(booth); }, "a=start&session_id=S%201%262&id=7&type=2"},
        {"empty data: no ampersand", [&] { client.Transfer(QStringLiteral("state"), QString()); }, "a=state"},
    };
    for (const Case& c : cases) {
        // Drops the sign-in and the previous case's request, so the one under test is entry 0.
        server.requests.clear();
        try {
            c.call();
        } catch (const std::exception&) {
            // The standing reply lacks the operations' values; only the request matters here.
        }
        // Exactly one request also proves that a full batch of ids is not followed by an empty
        // one.
        ASSERT_EQ(server.requests.size(), 1) << c.name;
        EXPECT_EQ(server.requests[0].body, c.body) << c.name;
        EXPECT_EQ(server.requests[0].method, "POST") << c.name;
        EXPECT_EQ(server.requests[0].contentType, "application/x-www-form-urlencoded") << c.name;
    }
}

TEST_F(ClientFixture, ManyIdsGoInBatchesInOrderAndAFailedBatchEndsThem)
{
    constexpr qsizetype batch = TXMLRPC::IdsPerRequest;
    // One id more than two full batches, so the ids split into batch, batch and 1, starting at 1,
    // batch + 1 and 2 * batch + 1.
    client.BoothsInit(Ids(1, 2 * batch + 1), true);
    ASSERT_EQ(server.requests.size(), 4);   // the sign-in and three batches
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server.requests[1 + i].body, "a=init&session_id=S%201%262&cancall=-1&" +
                                                   Ids(1 + int(i * batch), i < 2 ? batch : 1).toLatin1())
            << i;

    server.requests.clear();
    // The first batch is accepted and the second refused; the third must then never be sent, hence
    // two requests and not three.
    server.enqueue(QByteArray("<response><status>0</status></response>"));
    server.enqueue(QByteArray("<response><status>-1</status></response>"));
    EXPECT_TRUE(FailureOf([&] { client.BoothsInit(Ids(1, 3 * batch), false); }).startsWith("XMLRPC.BoothsInit: "));
    EXPECT_EQ(server.requests.size(), 2);
}

TEST(ClientRequests, AccountFieldsArriveUnchangedAfterDecoding)
{
    RecordingServer server;
    TXMLRPC client(nullptr, server.url());
    // Each of & = + % and the space has a meaning of its own in a form body, and é is not ASCII;
    // unescaped, the password would arrive altered or split into several fields.
    const QString password = QStringLiteral("p&ss=w+rd %é");
    server.enqueue(QByteArray("<response><status>0</status><session_id>42</session_id></response>"));
    client.Authorize(QStringLiteral("shop+1"), password);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].fields(),
              (Fields{{"a", "auth"}, {"login", "shop+1"}, {"password", password}}));
    EXPECT_TRUE(client.Authorized());
    EXPECT_EQ(client.SessionID(), QStringLiteral("42"));
}

TEST(ClientRequests, NothingButSignInLeavesBeforeTheSignIn)
{
    RecordingServer server;
    TXMLRPC client(nullptr, server.url());
    double credit = 0, limit = 0;
    // The message is checked inside and the exception rethrown for EXPECT_THROW. It names both
    // levels, the operation and the transfer that refused to send.
    EXPECT_THROW(
        try { client.Credit(credit, limit); } catch (const EXMLRPCError& e) {
            EXPECT_STREQ(e.what(), "XMLRPC.Credit: XMLRPC.Transfer: not authorized");
            throw;
        },
        EXMLRPCError);
    EXPECT_TRUE(server.requests.isEmpty());
    // A call refused before sending must not leave the client marked busy.
    EXPECT_FALSE(client.Busy());
}

TEST(ClientRequests, ARefusedSignInLeavesTheClientSignedOut)
{
    RecordingServer server;
    TXMLRPC client(nullptr, server.url());
    // The first refusal does carry a session id, which must not be adopted because the status is
    // not 0.
    const char* refusals[] = {
        "<response><status>1</status><session_id>9</session_id></response>",
        "<response><status>0</status></response>",   // no session id
        "<html>not xml",
    };
    for (const char* reply : refusals) {
        server.enqueue(QByteArray(reply));
        try {
            client.Authorize(QStringLiteral("shop"), QStringLiteral("s3cr3t-pass"));
            // Reached only if Authorize returned without throwing.
            ADD_FAILURE() << reply;
        } catch (const EXMLRPCError& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.startsWith(QStringLiteral("XMLRPC.Authorize: "))) << message.toStdString();
            // Failure messages may be shown or logged, so the password must not appear in them.
            EXPECT_FALSE(message.contains(QStringLiteral("s3cr3t"))) << message.toStdString();
        }
        EXPECT_FALSE(client.Authorized()) << reply;
    }
    EXPECT_TRUE(client.SessionID().isEmpty());
}
