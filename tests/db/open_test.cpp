/*
 * Checks what a failed open tells the caller, for a missing file, a file that is no database and a
 * database another process holds. All go through openError, which attaches once with a Database of
 * its own and returns the server's message, or the word "opened" on success.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString openError(const QString& path)
{
    db::Database db;
    db.setDatabaseName(path);
    db.setUserName(TempDatabase::user());
    db.setPassword(TempDatabase::password());
    try {
        db.open();
    } catch (const db::DatabaseError& e) {
        // A failure must carry the server's error code as well as its text, and leave the database
        // closed.
        EXPECT_NE(e.errorCode(), 0) << e.what();
        EXPECT_FALSE(db.isOpen());
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("opened");
}

TEST(DatabaseOpen, FailuresCarryTheServersMessage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.fdb");
    const QString notADatabase = dir.filePath("text.fdb");
    QFile file(notADatabase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be read, so the open gets past the file system and fails on the
    // content.
    file.write(QByteArray(8192, 'x'));
    file.close();

    const QString missingError = openError(missing);
    EXPECT_TRUE(missingError.contains("I/O error") && missingError.contains(missing)) << missingError.toStdString();
    const QString notADatabaseError = openError(notADatabase);
    EXPECT_TRUE(notADatabaseError.contains("not a valid database")) << notADatabaseError.toStdString();
}

TEST(DatabaseOpen, FileHeldByAnotherProcessIsRefused)
{
    TempDatabase temp;
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(DIALNOOK_ISQL, {"-q"});
    ASSERT_TRUE(isql.waitForStarted());
    isql.write(QStringLiteral("CONNECT '%1' USER '%2' PASSWORD '%3';\nSELECT 'attached' FROM RDB$DATABASE;\n")
                   .arg(temp.path(), TempDatabase::user(), TempDatabase::password())
                   .toUtf8());
    QByteArray output;
    // Started is not yet attached: the select's output proves that isql has connected and holds
    // the file. Each wait lasts at most ten seconds.
    while (!output.contains("attached") && isql.waitForReadyRead(10000))
        output += isql.readAll();
    ASSERT_TRUE(output.contains("attached")) << output.toStdString();

    const QString error = openError(temp.path());
    EXPECT_NE(error, "opened");
    EXPECT_TRUE(error.contains(temp.path()) && error.contains("\"lock\"")) << error.toStdString();

    // The end of its input makes isql quit and let go of the file, so the same open now succeeds.
    isql.closeWriteChannel();
    isql.waitForFinished();
    EXPECT_EQ(openError(temp.path()), "opened");
}

} // namespace
