/*
 * Starts the simulator as a child process, takes its address from the first line it prints and
 * talks to it with blocking form posts. Each request is built on that stored address, so a
 * constructor that gets none throws. Control commands use the same post as raw bodies and add a
 * check of the answer.
 */
#include "support/ServiceSim.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <stdexcept>

ServiceSim::ServiceSim(const QStringList& extra)
{
    process.setProgram(QStringLiteral(DIALNOOK_SERVICE_SIM));
    process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--login"), login,
                                     QStringLiteral("--password"), password} +
                         extra);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // Output may arrive in pieces, so this waits up to ten seconds for each piece until a whole
    // line is there. If nothing comes, the prefix check below throws.
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    address = QString::fromUtf8(process.readLine()).trimmed();
    if (!address.startsWith(QStringLiteral("http://")))
        throw std::runtime_error("the service simulator did not start: " + process.errorString().toStdString());
}

ServiceSim::~ServiceSim()
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
}

void ServiceSim::control(const QString& command, const Fields& fields)
{
    QUrlQuery form;
    // QUrlQuery leaves a plus sign as it is, and a form decoder reads that as a space, so values
    // are percent-encoded first: a&=+b goes out as a%26%3D%2Bb.
    for (const auto& [name, value] : fields)
        form.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    const QByteArray answer = post(QStringLiteral("control/") + command, form.query(QUrl::FullyEncoded).toUtf8()).trimmed();
    if (answer != "ok")
        throw std::runtime_error("control/" + command.toStdString() + ": " + answer.toStdString());
}

QByteArray ServiceSim::post(const QString& path, const QByteArray& body)
{
    QNetworkAccessManager http;
    QNetworkRequest request(QUrl(address + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = http.post(request, body);
    QEventLoop loop;
    // A failed request emits finished as well, so the wait ends either way.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}
