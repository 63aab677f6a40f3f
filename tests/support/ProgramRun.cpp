/*
 * Runs a real program against the files of a test shop. The constructor copies program and
 * settings under a new name and renames the database to match, start() launches it without a
 * screen, waitForBox() polls the log it writes, and the database goes back at the end.
 */
#include "support/ProgramRun.h"

#include "support/ShopFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <stdexcept>

ProgramRun::ProgramRun(ShopFixture& shop, const QString& sourceProgram, const QString& name)
    : FShop(shop), FName(name), FFolder(QFileInfo(shop.executablePath()).absolutePath())
{
    const QString program = FFolder + QLatin1Char('/') + name;
    // QFile::copy does not overwrite, so a program left by an earlier run has to go first.
    QFile::remove(program);
    if (!QFile::copy(sourceProgram, program)
        || !QFile::copy(shop.file(QStringLiteral(".ini")), program + QStringLiteral(".ini"))
        || !QFile::rename(shop.file(QStringLiteral(".fdb")), program + QStringLiteral(".fdb")))
        throw std::runtime_error("cannot put the program into the test shop");
}

ProgramRun::~ProgramRun()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Follows the kill, so the database is not renamed under a program that is still using it.
    returnDatabase();
}

void ProgramRun::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DIALNOOK_BOX_LOG"), FFolder + QStringLiteral("/boxes.log"));
    process.setProcessEnvironment(environment);
    process.start(FFolder + QLatin1Char('/') + FName, {});
    if (!process.waitForStarted())
        throw std::runtime_error("the program did not start");
}

bool ProgramRun::waitForBox(const QString& text, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!boxLog().contains(text)) {
        if (deadline.hasExpired() || process.state() != QProcess::Running)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString ProgramRun::boxLog() const
{
    QFile file(FFolder + QStringLiteral("/boxes.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void ProgramRun::returnDatabase()
{
    const QString moved = FFolder + QLatin1Char('/') + FName + QStringLiteral(".fdb");
    // Lets the call be repeated: a test may return the database itself, and the destructor calls
    // this again.
    if (QFile::exists(moved))
        QFile::rename(moved, FShop.file(QStringLiteral(".fdb")));
}
