#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// One HTTP form POST that blocks its caller in a local event loop, so timers, clicks and
// posted events keep running meanwhile. A request that makes no progress for the
// stall limit is abandoned, so a hung service never freezes the counter; so is one not
// complete by its deadline, so a reply trickling a byte now and then ends too (the windows
// wait for a request in flight before they close). A reply larger than the reply limit is
// abandoned as soon as it is known to be, without being held whole.
class TFormPost : public QObject
{
public:
    struct Result
    {
        QByteArray Body;         // whatever arrived, also on failure
        QString Failure;         // empty on success
        bool ConnectionLost = false;   // the connection ended abnormally after it was made
        int ErrorCode = 0;
        QString ErrorText;
    };
    // 1 connected and the request sent, 2 reply data arriving.
    using StageSink = std::function<void(int)>;

    explicit TFormPost(QObject* AOwner);

    Result Post(const QUrl& AURL, const QByteArray& ABody, const StageSink& AStage);

    void SetStallLimit(int AMilliseconds) { FStallLimit = AMilliseconds; }
    void SetDeadline(int AMilliseconds) { FDeadline = AMilliseconds; }
    void SetReplyLimit(qint64 ABytes) { FReplyLimit = ABytes; }

    // The whole price list of 50,000 routes, the largest reply there is, measured 4.6 MB
    // with the simulator; 64 MiB leaves room for long destination names and then some.
    static constexpr qint64 DefaultReplyLimit = qint64(64) << 20;
    // How far Qt may read ahead of us; a 50,000-route price list still arrives in few reads.
    static constexpr qint64 ReadBufferSize = qint64(256) << 10;

private:
    QNetworkAccessManager FHttp;
    int FStallLimit = 30000;
    int FDeadline = 120000;
    qint64 FReplyLimit = DefaultReplyLimit;
};
