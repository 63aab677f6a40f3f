/*
 * Sends one form POST and waits for it in a local event loop that ends with the reply's finished
 * signal. The two timers and the size check do not leave the loop themselves: each sets its flag
 * and aborts the reply, which then finishes. After the loop the flags are read before the reply's
 * own error, because an abort alone would only say that the request was canceled.
 */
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

    // Declared before the hold, the reply is destroyed after it, so the filter is gone when the
    // reply's own deleteLater runs.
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
    // Only the stall timer starts afresh on progress; the deadline runs on from the start of the
    // wait.
    const auto progressed = [&] { stall.start(); };
    connect(reply.get(), &QNetworkReply::requestSent, &loop, [&] {
        sent = true;
        progressed();
        AStage(1);
    });
    connect(reply.get(), &QNetworkReply::uploadProgress, &loop, progressed);
    // Qt gives a total of -1 when the length is unknown, so then only the received count can pass
    // the limit.
    connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // The announced length tells at once; a reply without one is cut where it passes.
        if (received > FReplyLimit || total > FReplyLimit) {
            tooLarge = true;
            reply->abort();
            return;
        }
        progressed();
        if (received > 0)
            AStage(2);
    });
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start();
    deadline.start();
    // A reply already finished sends no further signal, and the loop would never end.
    if (!reply->isFinished())
        loop.exec();
    stall.stop();
    deadline.stop();

    if (tooLarge) {
        result.Failure = QCoreApplication::translate("TFormPost", "malformed reply: larger than %1 bytes").arg(FReplyLimit);
        return result;
    }
    result.Body = reply->readAll();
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
    // An HTTP error status has returned above, since the service did answer; here the exchange
    // itself broke off, and it counts as lost only once the request had been sent.
    result.ConnectionLost = sent;
    result.ErrorCode = static_cast<int>(reply->error());
    result.ErrorText = result.Failure;
    return result;
}
