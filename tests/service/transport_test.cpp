/*
 * Drives the service client against a scripted local server and checks what a caller sees when a
 * request fails, overlaps another, runs slowly, loses its connection or passes a limit. A test
 * scripts the server's replies first and then calls Transfer or Credit, which return only when the
 * request is over. Timers started before such a call fire inside it, and that is how the tests
 * look at the client in mid-request. FailureOf yields the failure message, or an empty text for
 * success. Delays, timers and limits are matched to each other, so changing one means checking the
 * rest.
 */
#include "platform/ui/MessageRecorder.h"
#include "app/indicator.h"
#include "service/RequestProgress.h"
#include "tests/service/ClientFixture.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray CreditReply =
    "<response><status>0</status><credit>12.50</credit><creditlimit>-5</creditlimit></response>";

// Counts how often the indicator window is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    // Returning false lets the event go on to the indicator, so counting does not change how it
    // behaves.
    bool eventFilter(QObject*, QEvent* event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

// A good transfer comes before the failing one in every case, so a readable reply exists that the
// failure has to take away.
TEST_F(ClientFixture, EveryTransportFailureIsPrefixedAndLeavesNoReplyReadable)
{
    QTcpServer closed;   // a port where nobody listens once the server is gone
    // Port 0 lets the system pick a free port. Its number must be read before close(), because a
    // closed server reports port 0.
    closed.listen(QHostAddress::LocalHost, 0);
    const QString deadUrl = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    // 300 ms is the "0.3 s" in the stalled case's message, and far less than the 3000 ms that
    // reply is held back.
    client.SetStallLimit(300);

    // The body of the HTTP error case is well formed with status 0, so only the code 500 can make
    // it fail. Where the rest of the message is left open, the expected text stops after the
    // prefix.
    struct Case
    {
        const char* name;
        RecordingServer::Reply reply;
        QString url;
        const char* failure;   // the message starts with it
    } cases[] = {
        {"HTTP error", {"<response><status>0</status></response>", 500}, server.url(), "XMLRPC.Transfer: HTTP 500 Scripted"},
        {"empty reply", {""}, server.url(), "XMLRPC.Transfer: No document element found"},
        {"truncated reply", {"<response><status>0</sta"}, server.url(), "XMLRPC.Transfer: "},
        {"nobody listening", {}, deadUrl, "XMLRPC.Transfer: Connection refused"},
        {"stalled service", {"<response/>", 200, 3000}, server.url(), "XMLRPC.Transfer: no progress for 0.3 s"},
        {"not an address", {}, QStringLiteral("::"), "XMLRPC.Transfer: invalid service address"},
    };
    for (const Case& c : cases) {
        server.enqueue(QByteArray("<response><status>0</status></response>"));
        client.URL = server.url();
        // ASSERT leaves the whole test: without a first good reply, the later check that nothing
        // is readable would prove nothing.
        ASSERT_EQ(FailureOf([&] { client.Transfer(QStringLiteral("ping"), QString()); }), QString()) << c.name;
        ASSERT_EQ(client.GetXPath(QStringLiteral("/response/status")), QStringLiteral("0")) << c.name;

        // A reply queued for an address that never reaches the server would stay in the queue and
        // be handed to the next case's good transfer.
        if (c.url == server.url())
            server.enqueue(c.reply);
        client.URL = c.url;
        QElapsedTimer clock;
        clock.start();
        const QString failure = FailureOf([&] { client.Transfer(QStringLiteral("ping"), QString()); });
        EXPECT_TRUE(failure.startsWith(QString::fromUtf8(c.failure))) << c.name << ": " << failure.toStdString();
        // The bound lies below the 3000 ms delay, so a client that waited for the stalled reply to
        // arrive would fail here.
        EXPECT_LT(clock.elapsed(), 2500) << c.name;
        EXPECT_FALSE(client.Busy()) << c.name;
        // This same path gave "0" a moment ago, so an answer now would be the previous reply
        // passed off as the current one.
        EXPECT_TRUE(FailureOf([&] { client.GetXPath(QStringLiteral("/response/status")); })
                        .startsWith(QStringLiteral("XMLRPC.GetXPath('/response/status'): ")))
            << c.name;
    }
}

TEST_F(ClientFixture, ASecondRequestDuringASlowOneIsRefusedAndTheFirstFinishesUntouched)
{
    // The reply is held back 600 ms, which leaves the timer at 100 ms well inside the first
    // request.
    server.enqueue({CreditReply, 200, 600});
    QString refusal;
    bool busyMeanwhile = false;
    QTimer::singleShot(100, [&] {
        busyMeanwhile = client.Busy();
        // The refused call gets variables of its own, so the outer pair can only be filled by the
        // first request.
        double credit = 0, limit = 0;
        refusal = FailureOf([&] { client.Credit(credit, limit); });
    });
    double credit = 0, limit = 0;
    client.Credit(credit, limit);
    EXPECT_TRUE(busyMeanwhile);
    // Both prefixes appear because Credit puts its own name before the message of the Transfer it
    // runs on.
    EXPECT_EQ(refusal, QStringLiteral("XMLRPC.Credit: XMLRPC.Transfer: Busy."));
    EXPECT_DOUBLE_EQ(credit, 12.5);
    EXPECT_DOUBLE_EQ(limit, -5);
    EXPECT_FALSE(client.Busy());
    EXPECT_EQ(server.requests.size(), 2);   // the sign-in and the first credit request only
}

// Three requests share one counter: a quick one that must not show the window, a slow one that
// shows it once, and a slow failing one that brings the count to two.
TEST_F(ClientFixture, TheIndicatorShowsOnlyForSlowRequestsAndIsGoneWhenTheyEnd)
{
    // Declared before the indicator, which is given its address, so that it is destroyed after it.
    QWidget mainWindow;
    TfIndicator indicator(&mainWindow);
    ShowCounter counter;
    indicator.installEventFilter(&counter);
    client.SetProgress(&indicator);
    double credit = 0, limit = 0;

    server.enqueue(CreditReply);
    client.Credit(credit, limit);
    EXPECT_EQ(counter.shows, 0);
    // The stage is reported to the indicator even when its window never appeared.
    EXPECT_EQ(indicator.StageText(), QStringLiteral("Done"));

    bool visibleMeanwhile = false;
    // 900 ms falls before the reply at 1300 ms, so the window is looked at while the request still
    // waits.
    QTimer::singleShot(900, [&] { visibleMeanwhile = indicator.isVisible(); });
    server.enqueue({CreditReply, 200, 1300});
    client.Credit(credit, limit);
    EXPECT_TRUE(visibleMeanwhile);
    EXPECT_EQ(counter.shows, 1);
    EXPECT_FALSE(indicator.isVisible());

    // The unclosed element makes the reply unreadable, and 700 ms is long enough for the window to
    // appear. The failing path therefore has to hide it as well.
    server.enqueue({"<response>", 200, 700});
    EXPECT_FALSE(FailureOf([&] { client.Credit(credit, limit); }).isEmpty());
    EXPECT_EQ(counter.shows, 2);
    EXPECT_FALSE(indicator.isVisible());
    QTest::qWait(700);   // no late appearance once the request is over
    EXPECT_EQ(counter.shows, 2);
}

TEST_F(ClientFixture, AConnectionLostAfterTheRequestWasSentIsAlsoToldInABox)
{
    QWidget mainWindow;
    TfIndicator indicator(&mainWindow);
    client.SetProgress(&indicator);
    ui::MessageRecorder recorder;

    RecordingServer::Reply hangUp;
    hangUp.hangUp = true;
    // A standing reply answers the repeated try too, where a single queued one would serve only
    // the first.
    server.standing = hangUp;   // the client tries a lost request once more before it gives up
    const QString failure = FailureOf([&] { client.Transfer(QStringLiteral("state"), QString()); });
    EXPECT_TRUE(failure.startsWith(QStringLiteral("XMLRPC.Transfer: "))) << failure.toStdString();
    // Two lost tries still make one box. ASSERT, because the next lines read the first entry.
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].kind, ui::MessageBoxes::Kind::Information);
    EXPECT_TRUE(recorder.boxes[0].text.startsWith(QStringLiteral("onDisconnected error 2: "))) << recorder.boxes[0].text.toStdString();

    server.standing = {"<response/>"};
    client.Transfer(QStringLiteral("state"), QString());
    EXPECT_EQ(recorder.boxes.size(), 1);   // a normal end tells nothing
}

TEST_F(ClientFixture, AWindowClosedDuringARequestIsDeletedOnlyAfterTheRequestReturned)
{
    // Created with new because WA_DeleteOnClose makes Qt delete the window itself. The QPointer
    // below turns null when that happens.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QPointer<QWidget> watch(window);
    // Closes the window 100 ms into a request that takes 500 ms.
    QTimer::singleShot(100, window, &QWidget::close);
    server.enqueue({CreditReply, 200, 500});
    double credit = 0, limit = 0;
    client.Credit(credit, limit);
    // Closing only posts a deferred delete, and this must not be carried out while the request
    // waits, or code further up the call stack could return into a dead window.
    EXPECT_FALSE(watch.isNull());
    // No event loop runs in the test body, so the pending deletion is delivered by hand; nullptr
    // means for any receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(ClientFixture, ATricklingReplyEndsAtTheDeadlineAndAnOversizedOneFailsAsMalformed)
{
    const QByteArray small = "<response><status>0</status></response>";
    // Blanks after the root element are valid XML, so only the size decides. The small reply has
    // 39 bytes, so padded(1000) adds 961 blanks; sizes below 39 make no sense here.
    const auto padded = [&](qsizetype size) { return small + QByteArray(size - small.size(), ' '); };
    // 200 bytes stay under the limit of 1000 and a pause of 100 ms stays under the stall limit of
    // 300 ms, which leaves the deadline as the only thing that can end this request.
    RecordingServer::Reply trickling{padded(200)};
    trickling.trickleMs = 100;   // always some progress, never the end
    RecordingServer::Reply endless;
    endless.endless = true;
    struct Case
    {
        // The sizes 1000 and 1001 pin the edge: a reply of exactly the limit is read, one byte
        // more is refused.
        const char* name;
        RecordingServer::Reply reply;
        qint64 limit;
        const char* failure;   // empty: the reply is read
    } cases[] = {
        {"trickling past the deadline", trickling, 1000, "XMLRPC.Transfer: no complete reply within 0.8 s, the request was abandoned"},
        {"announced larger than the limit", {padded(1001)}, 1000, "XMLRPC.Transfer: malformed reply: larger than 1000 bytes"},
        {"exactly the limit", {padded(1000)}, 1000, ""},
        {"without a length, never ending", endless, 256 * 1024,
         "XMLRPC.Transfer: malformed reply: larger than 262144 bytes"},
    };
    client.SetStallLimit(300);
    // The deadline covers the whole request while the stall limit covers a pause without progress,
    // so it has to be the longer of the two.
    client.SetDeadline(800);
    for (const Case& c : cases) {
        client.SetReplyLimit(c.limit);
        server.enqueue(c.reply);
        QElapsedTimer clock;
        clock.start();
        const QString failure = FailureOf([&] { client.Transfer(QStringLiteral("rates"), QString()); });
        // Compared in full, not by prefix. For the accepted reply both sides are empty, which
        // means no failure.
        EXPECT_EQ(failure, QString::fromUtf8(c.failure)) << c.name;
        EXPECT_LT(clock.elapsed(), 2500) << c.name;
        EXPECT_FALSE(client.Busy()) << c.name;
    }
}
