/*
 * Runs a private CUPS scheduler for tests, with its configuration, spool, logs and socket in a
 * folder of its own, so that printing can be checked without a printer. The constructor starts the
 * daemon and points CUPS_SERVER of this process at its socket, and the destructor undoes both. In
 * between a test adds a queue, prints to it, waits until no job is pending and reads what came
 * out. Nothing here throws: a failed start leaves its reason in m_failure, and a refused queue
 * gives an empty path and the reason in AWhyNot.
 */
#include "support/CupsServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace {

// Limits three waits: for the daemon's process to start, for its first answer, and for each
// command-line tool called by run().
constexpr int startMs = 15000;
constexpr int printMs = 60000;   // ghostscript under a busy test run is slow

// Appends the job's bytes to the file the device URI names ("tofile:/path"). Without
// arguments a backend lists the devices it finds: none.
const char backendScript[] = "#!/bin/sh\n"
                             "[ $# -eq 0 ] && exit 0\n"
                             "out=\"${DEVICE_URI#tofile:}\"\n"
                             "if [ -n \"$6\" ]; then cat -- \"$6\" >>\"$out\"; else cat >>\"$out\"; fi\n";

// True only if the file could be opened, took the whole text and got its permissions. An older
// file at the path is replaced.
bool writeFile(const QString& path, const QByteArray& text, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() &&
           file.setPermissions(permissions);
}

// In octal these three are 0644, 0755 and 0777.
const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions runnable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const QFile::Permissions open = runnable | QFile::WriteGroup | QFile::WriteOther;

} // namespace

// The former CUPS_SERVER is saved before start() overwrites it, as the destructor needs it.
// start() mostly gives its own reason for a failure; the general one is used when it gave none.
CupsServer::CupsServer()
    : m_formerServer(qgetenv("CUPS_SERVER"))
{
    if (!m_root.isValid())
        m_failure = QStringLiteral("cannot make a folder for the private CUPS");
    else if (!start() && m_failure.isEmpty())
        m_failure = QStringLiteral("cupsd did not start");
}

// Asks the daemon to end, waits up to ten seconds, and only then kills it. Members are destroyed
// after this body, so the scheduler has been stopped before the folder object it works in goes
// away.
CupsServer::~CupsServer()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    // This file lies in /etc/cups, outside the private folder, so it has to be removed on its own.
    if (!m_pdfSettings.isEmpty())
        QFile::remove(m_pdfSettings);
    // Null means the variable was not set before. It is unset again then, since an empty value
    // would not be the same as none.
    if (m_formerServer.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", m_formerServer);
}

// Needs m_socket to be set, because its path goes into the Listen line.
void CupsServer::writeConfiguration()
{
    const QString root = m_root.path();
    // Each path but DataDir lies under the private folder, which keeps this scheduler apart from
    // the system's. FileDevice No rules out the built-in file: devices, so the raw queues go
    // through the tofile backend instead.
    const QString files = QStringLiteral("FileDevice No\n"
                                         "ServerRoot %1\n"
                                         "ServerBin %1/bin\n"
                                         "DataDir /usr/share/cups\n"
                                         "StateDir %1/state\n"
                                         "CacheDir %1/cache\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n")
                              .arg(root);
    // No authentication: only the socket in the test's folder reaches this server.
    const QString daemon = QStringLiteral("Listen %1\n"
                                          "Browsing No\n"
                                          "WebInterface No\n"
                                          "LogLevel info\n"
                                          "MaxLogSize 0\n"
                                          "DefaultAuthType None\n"
                                          "<Location />\nOrder allow,deny\n</Location>\n"
                                          "<Policy default>\n<Limit All>\nOrder allow,deny\n</Limit>\n</Policy>\n")
                               .arg(m_socket);
    writeFile(root + QStringLiteral("/cups-files.conf"), files.toUtf8(), readable);
    writeFile(root + QStringLiteral("/cupsd.conf"), daemon.toUtf8(), readable);
}

// The order matters: folders and links first, then the socket's name, the configuration that
// contains it and the environment variable, and the daemon last. True means that the scheduler has
// answered, not just that its process runs.
bool CupsServer::start()
{
    // /usr/sbin is searched by name because it is often missing from an ordinary user's PATH.
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")}).isEmpty()) {
        m_failure = QStringLiteral("cupsd or lpadmin is missing; install cups (scripts/setup-deps.sh)");
        return false;
    }
    const QString root = m_root.path();
    QDir folder(root);
    for (const char* path : {"bin/backend", "spool/tmp", "log", "cache", "state", "out", "pdf"})
        folder.mkpath(QString::fromLatin1(path));
    // Under root the scheduler runs backends as its own user (lp), which must reach the
    // spool and write the output.
    QFile::setPermissions(root, runnable);
    // The two output folders are open to everyone, as the user the backend runs as may not be the
    // one running the test.
    QFile::setPermissions(root + QStringLiteral("/out"), open);
    QFile::setPermissions(root + QStringLiteral("/pdf"), open);
    // The system's own filters and helpers are linked into the private ServerBin. The backend
    // folder is left out and is a real one, so the scheduler finds just the backends put there
    // below.
    for (const char* part : {"filter", "daemon", "cgi-bin", "monitor", "notifier", "driver"})
        QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(part), root + QStringLiteral("/bin/") + QLatin1String(part));
    writeFile(root + QStringLiteral("/bin/backend/tofile"), backendScript, runnable);
    // The same condition as in addPdfQueue(), which refuses when not run by root.
    if (geteuid() == 0)
        QFile::link(QStringLiteral("/usr/lib/cups/backend/cups-pdf"), root + QStringLiteral("/bin/backend/cups-pdf"));
    m_socket = root + QStringLiteral("/cups.sock");
    writeConfiguration();
    // Set for the whole process, so the tools started by run() inherit it, and so does CUPS code
    // in the test itself.
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());

    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. Otherwise it would detach, and m_daemon could neither tell
    // that it had ended nor stop it.
    m_daemon.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                           QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!m_daemon.waitForStarted(startMs)) {
        m_failure = QStringLiteral("cupsd did not start: ") + m_daemon.errorString();
        return false;
    }
    const QDeadlineTimer deadline(startMs);
    while (!deadline.hasExpired()) {
        // lpstat -r ends with 0 whether the scheduler runs or not: its answer tells.
        bool answered = false;
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &answered) == QLatin1String("scheduler is running") && answered)
            return true;
        // waitForFinished() is also the pause of a tenth of a second between two questions. It
        // returns false for a process that has already ended, so the state is looked at first.
        if (m_daemon.state() == QProcess::NotRunning || m_daemon.waitForFinished(100)) {
            m_failure = QStringLiteral("cupsd ended at once: ") + QString::fromLocal8Bit(m_daemon.readAll()).trimmed() +
                        QLatin1Char('\n') + logTail();
            return false;
        }
    }
    // The process runs but never answered within the limit. The end of its log goes into the
    // message, because the folder with the log won't outlast the test.
    m_failure = QStringLiteral("cupsd did not answer on ") + m_socket + QLatin1Char('\n') + logTail();
    return false;
}

// Runs a tool to its end and returns what it wrote to both channels, trimmed. The text comes back
// on failure too, so callers can quote it as the reason. AOk may be null.
QString CupsServer::run(const QString& AProgram, const QStringList& AArguments, bool* AOk) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The tools' answers in English, whatever the test's locale: start() reads one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(AProgram, AArguments);
    const bool finished = process.waitForFinished(startMs);
    // A tool that could not start, ran past the limit, crashed or returned a code other than 0
    // counts as failed.
    if (AOk)
        *AOk = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

// Returns the file to which the queue's jobs will be appended, or an empty string with the reason
// in AWhyNot. Several jobs of one queue end up one after another in the same file. AName serves as
// the file's name as well.
QString CupsServer::addRawQueue(const QString& AName, QString& AWhyNot)
{
    const QString output = m_root.path() + QStringLiteral("/out/") + AName;
    // In the call below -E follows -p and so enables the queue and lets it accept jobs. The device
    // URI carries the output path, which the backend script gets back by cutting off "tofile:".
    bool added = false;
    // No driver named: the queue is raw, its jobs reach the backend as they were sent.
    const QString said = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), AName, QStringLiteral("-E"), QStringLiteral("-v"),
                                                         QStringLiteral("tofile:") + output},
                             &added);
    if (added)
        return output;
    AWhyNot = QStringLiteral("lpadmin refused the raw queue: ") + said;
    return {};
}

// Unlike addRawQueue() this returns a folder, in which the backend makes the PDF files, and not
// the path of one file.
QString CupsServer::addPdfQueue(const QString& AName, QString& AWhyNot)
{
    const QString driver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    if (geteuid() != 0) {
        AWhyNot = QStringLiteral("cups-pdf prints only under a CUPS started by root");
        return {};
    }
    if (!QFile::exists(driver) || !QFile::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
        AWhyNot = QStringLiteral("cups-pdf is missing; install printer-driver-cups-pdf (scripts/setup-deps.sh)");
        return {};
    }
    // The process id and the queue's name keep test runs at the same time from sharing a settings
    // file. The same text must appear in the file's name and in the device URI, as that is how
    // cups-pdf finds its settings.
    const QString instance = QStringLiteral("dialnook-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(AName);
    const QString output = m_root.path() + QStringLiteral("/pdf");
    const QString settings = QStringLiteral("Out %1\nAnonDirName %1\nSpool %2/pdfspool\nLog %2/log\nGrp root\nUserUMask 0022\n")
                                 .arg(output, m_root.path());
    // Remembered before writing, so the destructor removes the file even if lpadmin refuses the
    // queue afterwards. If the file can't be written the name is cleared again and nothing is
    // removed later.
    m_pdfSettings = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance);
    if (!writeFile(m_pdfSettings, settings.toUtf8(), readable)) {
        AWhyNot = QStringLiteral("cannot write ") + m_pdfSettings;
        m_pdfSettings.clear();
        return {};
    }
    // The driver takes PostScript. Made by cairo, the page's fonts keep their glyphs' names,
    // from which ghostscript writes a PDF whose text reads back; made by ghostscript or
    // poppler, the text of the printed PDF is glyph numbers.
    bool added = false;
    const QString said = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), AName, QStringLiteral("-E"), QStringLiteral("-v"),
                                                         QStringLiteral("cups-pdf:/") + instance, QStringLiteral("-P"), driver, QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")},
                             &added);
    if (added)
        return output;
    AWhyNot = QStringLiteral("lpadmin refused the PDF queue: ") + said;
    return {};
}

// True once the queue has no pending job, false when the limit runs out. A queue that was never
// given a job is empty as well, so the job has to be submitted before this is called.
bool CupsServer::waitUntilPrinted(const QString& AName)
{
    const QDeadlineTimer deadline(printMs);
    while (!deadline.hasExpired()) {
        bool asked = false;
        const QString pending = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), AName}, &asked);
        // An lpstat that failed without a word would look like an empty queue, so its success is
        // required as well.
        if (asked && pending.isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Returns the last 3000 bytes of the scheduler's log, for failure messages. The cut goes by bytes,
// so the first line may be incomplete. MaxLogSize 0 in the configuration turns rotation off, so
// the whole run is in this one file.
QString CupsServer::logTail() const
{
    QFile log(m_root.path() + QStringLiteral("/log/error_log"));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no scheduler log)");
    const QByteArray text = log.readAll();
    return QString::fromLocal8Bit(text.right(3000));
}
