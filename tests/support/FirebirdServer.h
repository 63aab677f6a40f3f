#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private Firebird server for one test program: /usr/sbin/firebird started on a free
// loopback port with a root folder of its own (firebird.conf, a fresh security database
// with a random SYSDBA password, its own lock folder), and stopped with the fixture.
// The machine's Firebird service is never started, read or changed. Failures throw
// std::runtime_error saying what to install or what the server said.
class FirebirdServer
{
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    quint16 port() const { return m_port; }
    static QString user() { return QStringLiteral("SYSDBA"); }
    QString password() const { return m_password; }
    // The name a client attaches with: "127.0.0.1/PORT:/path/file.fdb".
    QString databaseName(const QString& path) const;

private:
    void writeConfiguration();
    void createSecurityDatabase();
    void start();

    QTemporaryDir m_root;
    QProcess m_server;
    quint16 m_port = 0;
    QString m_password;
};
