#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 in the test's own thread: it records every request
// and answers each with the next scripted reply (or the standing one). The client waits
// in a local event loop, so the server keeps serving while a request blocks the test.
class RecordingServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
        // The body decoded as a form: name and value pairs in the order sent.
        QList<QPair<QString, QString>> fields() const;
    };
    struct Reply
    {
        QByteArray body;
        int status = 200;
        int delayMs = 0;
        bool hangUp = false;   // close the connection without answering
        int trickleMs = 0;     // send the body one byte at each such interval
        bool endless = false;  // after the headers, without a length, send data until the client leaves
    };

    RecordingServer();

    QString url() const;
    void enqueue(const Reply& reply) { script.enqueue(reply); }
    void enqueue(const QByteArray& body) { script.enqueue(Reply{body}); }

    QList<Request> requests;
    Reply standing{"<response><status>0</status></response>"};

private:
    void accept();
    void answer(QTcpSocket* socket, const Reply& reply);
    void trickle(QTcpSocket* socket, const QByteArray& rest, int intervalMs);
    void flood(QTcpSocket* socket);

    QTcpServer server;
    QQueue<Reply> script;
};
