#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS of the test's own: cupsd started as the current user in a temporary folder
// (its own configuration, spool, logs and a socket there, no network port), and stopped
// with the fixture. The machine's CUPS is never started, read or changed. Clients find it
// by CUPS_SERVER, which the server sets for the whole test program while it runs.
//
// A raw queue hands its bytes, untouched, to a small backend that appends them to a file;
// a PDF queue is Debian's cups-pdf, whose documents land in a folder of the temporary one.
// cups-pdf reads its settings only from /etc/cups and runs only under a CUPS started by
// root: its settings file there is written for the server's life and removed after.
class CupsServer
{
public:
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Why the server could not be started here (no cupsd, no permission), empty when it runs.
    QString failure() const { return m_failure; }

    // Adds a raw queue; returns the file its jobs are appended to, or empty after setting
    // the reason in AWhyNot.
    QString addRawQueue(const QString& AName, QString& AWhyNot);
    // Adds a cups-pdf queue; returns the folder its PDF files land in, or empty with the reason.
    QString addPdfQueue(const QString& AName, QString& AWhyNot);
    // Waits until the queue holds no job still to print; false after a few seconds.
    bool waitUntilPrinted(const QString& AName);
    // The end of the scheduler's own log, for a failure message.
    QString logTail() const;

private:
    bool start();
    void writeConfiguration();
    QString run(const QString& AProgram, const QStringList& AArguments, bool* AOk = nullptr) const;

    QTemporaryDir m_root;
    QProcess m_daemon;
    QString m_socket;
    QString m_pdfSettings;   // the cups-pdf settings file in /etc/cups, once written
    QString m_failure;
    QByteArray m_formerServer;
};
