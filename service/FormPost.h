#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// One HTTP form POST that blocks its caller in a local event loop, so timers, clicks and
// posted events keep running meanwhile. A request that makes no progress for the
// stall limit is abandoned, so a hung service never freezes the counter.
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

private:
    QNetworkAccessManager FHttp;
    int FStallLimit = 30000;
};
