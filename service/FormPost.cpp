#include "service/FormPost.h"

#include "service/DeferredDeleteHold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

TFormPost::TFormPost(QObject* AOwner) : QObject(AOwner), FHttp(this) {}

TFormPost::Result TFormPost::Post(const QUrl& AURL, const QByteArray& ABody, const StageSink& AStage)
{
    Result result;
    if (!AURL.isValid() || AURL.isRelative()) {
        result.Failure = QCoreApplication::translate("TFormPost", "invalid service address");
        return result;
    }
    QNetworkRequest request(AURL);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        FHttp.post(request, ABody), [](QNetworkReply* r) { r->deleteLater(); });
    const TDeferredDeleteHold hold;
    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(FStallLimit);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(FDeadline);
    bool stalled = false;
    bool overdue = false;
    bool tooLarge = false;
    bool sent = false;
    connect(&stall, &QTimer::timeout, &loop, [&] {
        stalled = true;
        reply->abort();
    });
    connect(&deadline, &QTimer::timeout, &loop, [&] {
        overdue = true;
        reply->abort();
    });
    const auto progressed = [&] { stall.start(); };
    // Qt reads ahead of us only as far as the read buffer, so a service sending faster than
    // the counter takes it in waits on its socket instead of filling memory. Qt hands the
    // size to its network thread only once the request is under way there (set before, it
    // is lost), so it is set again behind the queued start and when the request is sent.
    QNetworkReply* const readAhead = reply.get();
    const auto limitReadAhead = [readAhead] { readAhead->setReadBufferSize(ReadBufferSize); };
    QMetaObject::invokeMethod(readAhead, limitReadAhead, Qt::QueuedConnection);
    connect(reply.get(), &QNetworkReply::requestSent, &loop, [&] {
        sent = true;
        limitReadAhead();
        progressed();
        AStage(1);
    });
    connect(reply.get(), &QNetworkReply::uploadProgress, &loop, progressed);
    // What we take is counted on each read, whatever the transfer or content encoding made of it.
    qint64 received = 0;
    const auto refuse = [&] {
        tooLarge = true;
        result.Body.clear();
        reply->abort();
    };
    const auto take = [&] {
        while (!tooLarge && reply->isOpen() && reply->bytesAvailable() > 0) {
            const QByteArray part = reply->read(ReadBufferSize);
            received += part.size();
            if (received > FReplyLimit)
                return refuse();
            result.Body += part;
            progressed();
            AStage(2);
        }
    };
    connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        // An announced length above the limit is refused before a byte of it is read.
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > FReplyLimit)
            refuse();
        else if (known)
            result.Body.reserve(announced);
    });
    connect(reply.get(), &QIODevice::readyRead, &loop, take);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start();
    deadline.start();
    if (!reply->isFinished())
        loop.exec();
    stall.stop();
    deadline.stop();
    take();

    if (tooLarge) {
        result.Failure = QCoreApplication::translate("TFormPost", "malformed reply: larger than %1 bytes").arg(FReplyLimit);
        return result;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (stalled) {
        result.Failure = QCoreApplication::translate("TFormPost", "no progress for %1 s, the request was abandoned").arg(FStallLimit / 1000.0);
    } else if (overdue) {
        result.Failure = QCoreApplication::translate("TFormPost", "no complete reply within %1 s, the request was abandoned").arg(FDeadline / 1000.0);
    } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        // Qt's own text for this names the whole address; the status is the plain story.
        result.Failure = QStringLiteral("HTTP %1 %2")
                             .arg(status.toInt())
                             .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                             .trimmed();
        return result;
    } else if (reply->error() != QNetworkReply::NoError) {
        result.Failure = reply->errorString();
    } else {
        return result;
    }
    result.ConnectionLost = sent;
    result.ErrorCode = static_cast<int>(reply->error());
    result.ErrorText = result.Failure;
    return result;
}
