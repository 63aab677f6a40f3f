/*
 * Runs the backup script as a separate process on a closed shop and checks its exit code, its
 * output and the files it leaves. ClosedShop builds a folder with a database and a settings file;
 * the main test backs it up, restores into a second folder and compares both databases row by row.
 * A database must not be open in the test while the script works on it, except where that refusal
 * is the point.
 */
#include "EveryTable.h"

#include "platform/db/Database.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ScriptRun
{
    // Stays -1 for a script that did not end normally, which no expected code matches.
    int exitCode = -1;
    QString out;
    QString err;
};

ScriptRun backupScript(const QStringList& arguments)
{
    QProcess script;
    script.start("bash", QStringList{TempDatabase::sourceDir() + "/scripts/backup.sh"} + arguments);
    script.waitForFinished(120000);
    // Standard output is trimmed so that the printed path can be used directly as a file name.
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            QString::fromUtf8(script.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(script.readAllStandardError())};
}

// A shop folder for the script: the database beside the settings file with the
// database user and password.
class ClosedShop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Committed before the file is copied, as the copy would otherwise lack these rows.
        source.isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (7, 'anna', 'x', 1);"
                    "insert into CONFIG (config_key, config_value) values ('rpc_url', 'http://service/'); commit;");
        ASSERT_TRUE(QFile::copy(source.path(), shop.filePath("dialnook.fdb")));
        QFile ini(shop.filePath("dialnook.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Another section has a dbuser too, and the right line has blanks around its parts and a
        // carriage return, so the script must respect sections and strip both.
        ini.write(QStringLiteral("[invoice]\ndbuser=nobody\n[config]\nrpcurl=http://service/\n dbuser = %1 \r\ndbpassword=%2\n")
                      .arg(TempDatabase::user(), TempDatabase::password()).toUtf8());
    }

    std::unique_ptr<db::Database> openShop() const
    {
        auto database = std::make_unique<db::Database>();
        database->setDatabaseName(shop.filePath("dialnook.fdb"));
        database->setUserName(TempDatabase::user());
        database->setPassword(TempDatabase::password());
        database->open();
        return database;
    }

    TempDatabase source;
    QTemporaryDir shop;
};

QString Mode(const QString& path)
{
    // Qt keeps user, group and other rights in separate hex digits, so base 16 prints them like
    // the usual octal mode: 0x0600 becomes \"600\".
    return QString::number(int(QFile::permissions(path) & 0x0777), 16);
}

TEST_F(ClosedShop, TheNightlyBackupRestoresWithEveryRowForTheUserAlone)
{
    const ScriptRun run = backupScript({shop.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(shop.path() + "/backups/dialnook-")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(".fbk"));
    EXPECT_EQ(Mode(run.out), "600");

    QTemporaryDir other;
    // Only the settings are copied, as a restore needs the user and password but no existing
    // database.
    QFile::copy(shop.filePath("dialnook.ini"), other.filePath("dialnook.ini"));
    const ScriptRun restored = backupScript({other.path(), "--restore", run.out});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(restored.out, other.filePath("dialnook.fdb"));
    EXPECT_EQ(Mode(restored.out), "600") << "the engine's own 660 is taken back";
    // The first restore has created the database, so the same command must now refuse to replace
    // it.
    const ScriptRun again = backupScript({other.path(), "--restore", run.out});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("exists; move it away first")) << again.err.toStdString();

    // Opened only now, when the script has finished with both folders.
    auto original = openShop();
    db::Database copy;
    copy.setDatabaseName(restored.out);
    copy.setUserName(TempDatabase::user());
    copy.setPassword(TempDatabase::password());
    copy.open();
    EXPECT_EQ(everyTable(copy), everyTable(*original));
}

TEST_F(ClosedShop, ARunningProgramIsToldAndNothingIsWritten)
{
    // The pointer keeps the database open until the test ends, so the script meets the lock for
    // its whole run.
    auto running = openShop();   // the embedded engine locks the file to this process
    QTemporaryDir to;
    const ScriptRun run = backupScript({shop.path(), "--to", to.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("If Dialnook is running on this shop, use its command")) << run.err.toStdString();
    EXPECT_TRUE(QDir(to.path()).isEmpty()) << "no partial backup is left";
}

TEST(BackupScript, AFolderWithoutADatabaseIsRefused)
{
    QTemporaryDir empty;
    const ScriptRun run = backupScript({empty.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(), "backup.sh: there is no database " + empty.path() + "/dialnook.fdb.");
}

} // namespace
