/*
 * Plays a web server on the loopback address for tests of an HTTP client. Bytes collect per
 * connection until a request is complete; it is then recorded, paired with the next scripted
 * reply, or the standing one when the script is empty, and answered after that reply's delay. All
 * of it runs on Qt signals and timers, so the test needs a running event loop.
 */
#include "support/RecordingServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

QList<QPair<QString, QString>> RecordingServer::Request::fields() const
{
    QList<QPair<QString, QString>> result;
    for (const QByteArray& field : body.split('&')) {
        const qsizetype equals = field.indexOf('=');
        // Fields are split before decoding and the plus is replaced before the percent codes, so
        // a=p%26q%2Br+s gives "p&q+r s" with its coded & and + intact.
        const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
        result.append({decode(field.left(equals)), decode(equals < 0 ? QByteArray() : field.mid(equals + 1))});
    }
    return result;
}

RecordingServer::RecordingServer()
{
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, &RecordingServer::accept);
}

QString RecordingServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1/rpc").arg(server.serverPort());
}

void RecordingServer::accept()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            qsizetype length = 0;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (const QByteArray& line : lines.mid(1)) {
                const qsizetype colon = line.indexOf(':');
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-length")
                    length = value.toLongLong();
                else if (name == "content-type")
                    request.contentType = value;
            }
            // The 4 is the length of the \r\n\r\n that ends the headers: with headerEnd at 100 and
            // a length of 20, 124 bytes must be there. Until then the next readyRead parses again
            // from the start.
            if (buffer->size() < headerEnd + 4 + length)
                return;
            request.body = buffer->mid(headerEnd + 4, length);
            buffer->clear();
            requests.append(request);
            // The reply is taken when the request completes, so delays do not change which request
            // gets which reply. The socket as context drops the timer if it is deleted first.
            const Reply reply = script.isEmpty() ? standing : script.dequeue();
            QTimer::singleShot(reply.delayMs, socket, [this, socket, reply] { answer(socket, reply); });
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RecordingServer::answer(QTcpSocket* socket, const Reply& reply)
{
    if (reply.endless) {
        // No Content-Length is sent, so the client cannot tell where the body ends.
        socket->write("HTTP/1.1 200 Scripted\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<response>");
        flood(socket);
        return;
    }
    if (reply.trickleMs > 0) {
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\nContent-Type: text/xml\r\n"
                      "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n");
        trickle(socket, reply.body, reply.trickleMs);
        return;
    }
    if (!reply.hangUp) {
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\nContent-Type: text/xml\r\n"
                      "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                      reply.body);
    }
    socket->disconnectFromHost();
}

void RecordingServer::trickle(QTcpSocket* socket, const QByteArray& rest, int intervalMs)
{
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // Content-Length has already announced the full body: 100 bytes at 50 ms take about 5 seconds
    // to arrive.
    socket->write(rest.left(1));
    QTimer::singleShot(intervalMs, socket, [this, socket, rest, intervalMs] { trickle(socket, rest.mid(1), intervalMs); });
}

void RecordingServer::flood(QTcpSocket* socket)
{
    // Ends the chain of timers once the client has gone.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Only as fast as the client takes it, so the test's own memory stays small.
    if (socket->bytesToWrite() < (1 << 20))
        socket->write(QByteArray(64 * 1024, ' '));
    QTimer::singleShot(1, socket, [this, socket] { flood(socket); });
}
