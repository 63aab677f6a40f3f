/*
 * Runs a Firebird server of its own for tests, inside a temporary root folder. The constructor
 * makes the folder and a password, then picks a port, writes the configuration, builds the
 * security database on the first round and starts the process, with up to three rounds if the
 * server does not come up. Steps that are not retried throw through failServer(). Both isql and
 * the server get the same private environment, so they read the same configuration.
 */
#include "support/FirebirdServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <stdexcept>

namespace {

[[noreturn]] void failServer(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        failServer(QStringLiteral("no free loopback port: ") + probe.errorString());
    return probe.serverPort();
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

// The root folder's environment: its configuration is read instead of the machine's,
// and its lock tables never meet those of another engine on this machine.
QProcessEnvironment privateEnvironment(const QString& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), root);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), root + QStringLiteral("/lock"));
    // Firebird takes these two as default credentials, so values set on the machine could
    // otherwise reach isql and the server.
    environment.remove(QStringLiteral("ISC_USER"));
    environment.remove(QStringLiteral("ISC_PASSWORD"));
    return environment;
}

} // namespace

FirebirdServer::FirebirdServer()
{
    if (!m_root.isValid())
        failServer(QStringLiteral("cannot make a folder for the private Firebird server"));
    if (!QFile::exists(QStringLiteral(DIALNOOK_FIREBIRD_SERVER)))
        failServer(QStringLiteral(DIALNOOK_FIREBIRD_SERVER " is missing; install firebird3.0-server (scripts/setup-deps.sh)."));
    // Base 36 gives digits and lower-case letters, so the password can stand between quotes in the
    // SQL of createSecurityDatabase().
    m_password = QString::number(QRandomGenerator::system()->generate64(), 36);
    QDir(m_root.path()).mkpath(QStringLiteral("lock"));
    // The port is only probed free: another program may take it before the server does.
    for (int attempt = 0; attempt < 3 && m_server.state() != QProcess::Running; ++attempt) {
        m_port = freeLoopbackPort();
        writeConfiguration();
        // Comes after writeConfiguration(), since isql finds the path of the security database
        // there, and runs once: the file does not depend on the port, and a second create database
        // on the same file would fail.
        if (attempt == 0)
            createSecurityDatabase();
        start();
    }
    if (m_server.state() != QProcess::Running)
        failServer(QStringLiteral("the private Firebird server did not start:\n") + QString::fromUtf8(m_server.readAll()));
}

FirebirdServer::~FirebirdServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // The server gets 10 seconds to close down by itself before it is killed. The root folder is a
    // member declared before the process, so it is removed after the process object is gone.
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QString FirebirdServer::databaseName(const QString& path) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(path);
}

void FirebirdServer::writeConfiguration()
{
    QFile conf(m_root.filePath(QStringLiteral("firebird.conf")));
    const QByteArray text = QStringLiteral("RemoteServicePort = %1\n"
                                           "RemoteBindAddress = 127.0.0.1\n"
                                           "ServerMode = Super\n"
                                           "SecurityDatabase = %2\n")
                                .arg(m_port)
                                .arg(m_root.filePath(QStringLiteral("security3.fdb")))
                                .toUtf8();
    // Truncating matters on a retry, when the new port replaces the old one; conf closes and so
    // flushes on return, before isql or the server reads it.
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write(text) != text.size())
        failServer(QStringLiteral("cannot write ") + conf.fileName());
    QFile(m_root.filePath(QStringLiteral("databases.conf"))).open(QIODevice::WriteOnly);
    QFile::link(QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/firebird.msg"),
                m_root.filePath(QStringLiteral("firebird.msg")));
}

void FirebirdServer::createSecurityDatabase()
{
    // A security database that is its own: SYSDBA made with Srp, as the server checks it.
    QProcess isql;
    isql.setProcessEnvironment(privateEnvironment(m_root.path()));
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral(DIALNOOK_ISQL), {QStringLiteral("-q"), QStringLiteral("-bail"),
                                               QStringLiteral("-user"), user()});
    if (!isql.waitForStarted())
        failServer(QStringLiteral("cannot start " DIALNOOK_ISQL ": ") + isql.errorString());
    isql.write(QStringLiteral("create database '%1';\n"
                              "create user SYSDBA password '%2' using plugin Srp;\n"
                              "commit;\n")
                   .arg(m_root.filePath(QStringLiteral("security3.fdb")), m_password)
                   .toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(60000);
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        failServer(QStringLiteral("cannot make the private security database:\n") + QString::fromUtf8(isql.readAll()));
}

void FirebirdServer::start()
{
    m_server.setProcessEnvironment(privateEnvironment(m_root.path()));
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(QStringLiteral(DIALNOOK_FIREBIRD_SERVER), {});
    if (!m_server.waitForStarted())
        failServer(QStringLiteral("cannot start " DIALNOOK_FIREBIRD_SERVER ": ") + m_server.errorString());
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        if (accepts(m_port))
            return;
        QThread::msleep(50);
    }
    // No connection was accepted. Killing the process leaves it not running, which is what sends
    // the constructor into its next round with a new port.
    m_server.kill();
    m_server.waitForFinished(5000);
}
