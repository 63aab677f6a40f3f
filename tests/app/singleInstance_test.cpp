/*
 * Checks the named lock that lets one copy of a program run, first with lock objects inside the
 * test process, then with two copies of the real program as child processes. In the second test
 * both program files, the database and the settings file carry one base name, while the programs
 * lie in different folders. The first child must be seen holding its lock before the second
 * starts, and must have ended before the test takes that lock itself.
 */
#include "app/SingleInstance.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, SecondLockOfTheSameNameIsRefusedUntilTheFirstGoes)
{
    // The process id keeps test runs going on at the same time from refusing each other's locks.
    const QString name = QStringLiteral("dialnook-lock-test-%1").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<SingleInstance>(name);
    ASSERT_TRUE(first->Acquired());
    EXPECT_FALSE(SingleInstance(name).Acquired());
    EXPECT_TRUE(SingleInstance(name + "-other").Acquired());
    first.reset();
    EXPECT_TRUE(SingleInstance(name).Acquired());
}

// Copies the program under a test-only name into a folder of its own, so a shop running
// on this machine is never disturbed.
QString copyProgram(const QString& folder)
{
    const QString path = folder + QStringLiteral("/dialnook-instance-test");
    // QFile::copy does not overwrite, so a file left at this path would make the copy fail.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(DIALNOOK_PROGRAM), path));
    return path;
}

QProcessEnvironment scriptedRun(const QString& boxLog)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DIALNOOK_BOX_LOG", boxLog);
    return environment;
}

// A file that is absent or cannot be opened reads as empty text, so a failed expectation can print
// a log that was never written.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool holdsFileLock(qint64 pid)
{
    const QString locks = readAll("/proc/locks");
    // The pid is compared with whole fields of a line, so 123 does not match a lock of process
    // 1234.
    for (const QString& line : locks.split('\n'))
        if (line.contains("FLOCK") && line.split(' ', Qt::SkipEmptyParts).contains(QString::number(pid)))
            return true;
    return false;
}

TEST(SingleInstance, TheRealProgramStartedTwiceFromAnotherFolderExitsWithOne)
{
    ShopFixture shop;
    QDir(QFileInfo(shop.executablePath()).absolutePath()).rename(QFileInfo(shop.file(".fdb")).fileName(),
                                                                 "dialnook-instance-test.fdb");
    QFile::copy(shop.file(".ini"), QFileInfo(shop.executablePath()).absolutePath() + "/dialnook-instance-test.ini");
    const QString firstProgram = copyProgram(QFileInfo(shop.executablePath()).absolutePath());
    QTemporaryDir otherFolder;
    const QString secondProgram = copyProgram(otherFolder.path());

    QProcess first;
    first.setProcessEnvironment(scriptedRun(otherFolder.filePath("first.log")));
    first.start(firstProgram, {});
    ASSERT_TRUE(first.waitForStarted());
    // Watched through the system's lock table, as taking the lock here would race the program.
    const QDeadlineTimer deadline(20000);
    // The state is tested before the lock because a process that has ended has no pid to look for.
    while (first.state() == QProcess::Running && !deadline.hasExpired() && !holdsFileLock(first.processId()))
        QThread::msleep(20);
    ASSERT_EQ(first.state(), QProcess::Running) << readAll(otherFolder.filePath("first.log")).toStdString();

    QProcess second;
    second.setProcessEnvironment(scriptedRun(otherFolder.filePath("second.log")));
    second.start(secondProgram, {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(readAll(otherFolder.filePath("second.log")), "Only one instance of Dialnook is allowed to run.\n");
    EXPECT_EQ(first.state(), QProcess::Running) << "the running copy is not disturbed";

    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
    // The lock can be tested only once the child is gone, also when it had to be killed.
    first.waitForFinished(5000);
    EXPECT_TRUE(SingleInstance("dialnook-instance-test").Acquired()) << "the system released the lock";
}

} // namespace
