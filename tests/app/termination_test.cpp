#include "app/SingleInstance.h"
#include "support/ProgramRun.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A terminated program goes through the normal end: the store saved, the window's place
// kept, the database and the lock released, exit code 0.
TEST(Termination, SignalAtTheIdleMainWindowEndsTheProgramCleanly)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        ShopFixture shop;
        ProgramRun run(shop, QStringLiteral(DIALNOOK_PROGRAM),
                       QStringLiteral("dialnook-term-%1-%2").arg(QCoreApplication::applicationPid()).arg(signal));
        run.start();
        ASSERT_TRUE(run.waitForBox(AccountWarning, 30000)) << run.boxLog().toStdString();
        ::kill(static_cast<pid_t>(run.process.processId()), signal);
        ASSERT_TRUE(run.process.waitForFinished(10000)) << "still running after signal " << signal;
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(run.process.exitCode(), 0) << signal;
        EXPECT_EQ(run.boxLog().count('\n'), 3) << "the sign-in warning's three lines, no error on the way out";
        EXPECT_TRUE(SingleInstance(run.name()).Acquired()) << "lock released";
        EXPECT_TRUE(ReadFile(run.file(".ini")).contains("[TfMain]"))
            << "window position kept";
        run.returnDatabase();
        EXPECT_TRUE(shop.database().isql("select count(*) from CONFIG;").contains("22")) << "store saved";
    }
}

// Waiting at the login dialog, nothing has been loaded yet: the program just ends.
TEST(Termination, SignalDuringTheLoginEndsTheProgram)
{
    ShopFixture shop;
    shop.addOperator("anna", "secret", true);
    ProgramRun run(shop, QStringLiteral(DIALNOOK_PROGRAM),
                   QStringLiteral("dialnook-term-login-%1").arg(QCoreApplication::applicationPid()));
    run.start();
    run.process.waitForFinished(3000);   // time to reach the dialog, which never answers
    ASSERT_EQ(run.process.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(run.process.processId()), SIGTERM);
    ASSERT_TRUE(run.process.waitForFinished(10000));
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0);
    EXPECT_TRUE(SingleInstance(run.name()).Acquired());
}

} // namespace
