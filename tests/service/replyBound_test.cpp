#include "service/FormPost.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QStringList>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A service on its own thread that answers one request with the given headers and then,
// when flooding, sends 64 KiB chunks as fast as the socket takes them until the client
// leaves. Counting what it could send shows how much the client let pile up.
class HostileService
{
public:
    HostileService(QByteArray headers, bool flood) : FHeaders(std::move(headers)), FFlood(flood)
    {
        FListener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(FListener, 1);
        socklen_t length = sizeof address;
        ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        FThread = std::thread([this] { Serve(); });
    }
    ~HostileService()
    {
        ::shutdown(FListener, SHUT_RDWR);
        FThread.join();
        ::close(FListener);
    }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(FPort)); }
    qint64 Sent() const { return FSent; }

private:
    void Serve()
    {
        const int client = ::accept(FListener, nullptr, nullptr);
        if (client < 0)
            return;
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        Send(client, FHeaders);
        QByteArray chunk = QByteArray::number(64 * 1024, 16) + "\r\n" + QByteArray(64 * 1024, 'x') + "\r\n";
        while (FFlood && Send(client, chunk)) {
        }
        if (!FFlood)   // announce and then say nothing until the client gives up
            (void)::recv(client, request, sizeof request, 0);
        ::close(client);
    }
    bool Send(int client, const QByteArray& bytes)
    {
        const ssize_t sent = ::send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        FSent += sent;
        return true;
    }

    QByteArray FHeaders;
    bool FFlood;
    int FListener = -1;
    quint16 FPort = 0;
    std::atomic<qint64> FSent{0};
    std::thread FThread;
};

QStringList printed;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message)
{
    printed << message;
}

} // namespace

TEST(ReplyBound, AFloodOfChunksIsCutAtTheLimitAndAHugeAnnouncedLengthAtOnce)
{
    printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Keep);
    constexpr qint64 limit = qint64(1) << 20;
    struct Case
    {
        const char* name;
        QByteArray headers;
        bool flood;
        int busyMs;   // how long the counter is busy elsewhere when the first data arrives
    } cases[] = {
        {"endless chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", true, 0},
        {"endless chunks, counter busy", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", true, 300},
        {"endless without a length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", true, 300},
        {"a gigabyte announced, nothing sent", "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n", false, 0},
        {"a small one announced, nothing sent", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", false, 0},
    };
    for (const Case& c : cases) {
        HostileService service(c.headers, c.flood);
        TFormPost post(nullptr);
        post.SetReplyLimit(limit);
        post.SetStallLimit(1000);
        bool busy = c.busyMs > 0;
        QElapsedTimer clock;
        clock.start();
        const TFormPost::Result result = post.Post(service.Url(), "x=1", [&](int stage) {
            if (stage == 2 && busy) {
                busy = false;
                std::this_thread::sleep_for(std::chrono::milliseconds(c.busyMs));
            }
        });
        const bool stalls = !c.flood && !c.headers.contains("1073741824");
        EXPECT_EQ(result.Failure, stalls ? QStringLiteral("no progress for 1 s, the request was abandoned")
                                         : QStringLiteral("malformed reply: larger than 1048576 bytes"))
            << c.name;
        EXPECT_TRUE(result.Body.isEmpty()) << c.name;
        EXPECT_LT(clock.elapsed(), stalls ? 2500 : 900) << c.name;   // refused before the stall limit
        // What the service got rid of is what we read plus what the read buffer and the
        // kernel's socket buffers hold; anything more sat in the counter's memory.
        EXPECT_LT(service.Sent(), limit + TFormPost::ReadBufferSize + (qint64(16) << 20)) << c.name;
    }
    qInstallMessageHandler(previous);
    // An abandoned request is not read after it was closed, which Qt would print about.
    EXPECT_EQ(printed, QStringList());
}
