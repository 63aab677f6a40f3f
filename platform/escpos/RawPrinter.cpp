/*
 * Hands a finished byte string to a receipt printer by one of three routes, picked by the
 * address's kind, and reports the outcome as text: empty for success, otherwise a reason. sendRaw
 * turns away a blank target first, then passes the bytes to the device, socket or lp helper. The
 * helpers share no state and block the calling thread, each opening and closing its own channel
 * within one call.
 */
#include "platform/escpos/RawPrinter.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>

namespace escpos {

namespace {

constexpr int connectMs = 3000;
constexpr int writeMs = 5000;

QString sendToDevice(const QString& path, const QByteArray& bytes)
{
    QFile device(path);
    // Appended: a device takes the bytes as they come, a plain file keeps every receipt.
    if (!device.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return device.errorString();
    if (device.write(bytes) != bytes.size())
        return device.errorString();
    return {};
}

QString sendToNetwork(const QString& target, const QByteArray& bytes)
{
    QString host = target.trimmed();
    quint16 port = PrinterAddress::rawPort;
    // "till:9101" splits into host "till" and port 9101; plain "till" keeps rawPort.
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && !host.startsWith(QLatin1Char('['))) {
        bool ok = false;
        // toUInt also fails on an empty or negative number, so "till:" is refused rather than sent
        // to the default port.
        const uint named = host.mid(colon + 1).toUInt(&ok);
        if (!ok || named == 0 || named > 65535)
            return QStringLiteral("\"%1\" is not a port number").arg(host.mid(colon + 1));
        port = quint16(named);
        host.truncate(colon);
    }
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(connectMs))
        return socket.errorString();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = socket.write(bytes.constData() + written, bytes.size() - written);
        if (now < 0)
            return socket.errorString();
        written += now;
    }
    // write() above only fills the socket's buffer, so the bytes must be drained here before
    // closing. The time limit applies to each wait, not to the whole receipt.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(writeMs))
            return socket.errorString();
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(writeMs);
    return {};
}

QString sendToQueue(const QString& queue, const QByteArray& bytes)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue.trimmed(), QStringLiteral("-o"), QStringLiteral("raw"),
                                    QStringLiteral("-s")});
    if (!lp.waitForStarted(connectMs))
        return lp.errorString();
    lp.write(bytes);
    // lp reads its standard input to the end, so without this it would keep waiting for more.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(writeMs * 2)) {
        lp.kill();
        // Reaps the killed process before the QProcess is destroyed.
        lp.waitForFinished(connectMs);
        return QStringLiteral("lp did not finish");
    }
    if (lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
        return {};
    const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    return said.isEmpty() ? QStringLiteral("lp ended with code %1").arg(lp.exitCode()) : said;
}

} // namespace

QString sendRaw(const PrinterAddress& address, const QByteArray& bytes)
{
    if (address.target.trimmed().isEmpty())
        return QStringLiteral("no printer named");
    switch (address.kind) {
    case PrinterAddress::Kind::Device:
        return sendToDevice(address.target.trimmed(), bytes);
    case PrinterAddress::Kind::Network:
        return sendToNetwork(address.target, bytes);
    case PrinterAddress::Kind::Queue:
        return sendToQueue(address.target, bytes);
    case PrinterAddress::Kind::None:
        break;
    }
    return QStringLiteral("no printer named");
}

} // namespace escpos
