/*
 * Makes three databases that refuse to be written to, and checks both the cause the error carries
 * and the words the user would read. Each case prepares its own path; OpenAt attaches to it and
 * WriteUntilRefused inserts until something throws. RefusalOf runs the two under ui::guarded and
 * hands back the cause with the text of the first box. A case the current user cannot set up is
 * passed over without failing.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Cause = db::DatabaseError::Cause;

void OpenAt(db::Database& ADatabase, const QString& APath)
{
    ADatabase.setDatabaseName(APath);
    ADatabase.setUserName(TempDatabase::user());
    ADatabase.setPassword(TempDatabase::password());
    ADatabase.open();
}

// Fills the operators' table until the database refuses to grow.
void WriteUntilRefused(db::Database& ADatabase)
{
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    db::Query insert(ADatabase, write);
    insert.setSql(QStringLiteral("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)"
                                 " values (gen_id(GEN_OPERATOR_ID, 1), :U, 'x', :F, '', 0)"));
    // There is no end condition: the only way out is an exception from the insert or the commit.
    // The number keeps the usernames distinct.
    for (int i = 0;; ++i) {
        insert.setParam(QStringLiteral("U"), QStringLiteral("operator %1").arg(i));
        insert.setParam(QStringLiteral("F"), QString(50, QLatin1Char('x')));
        insert.exec();
        // Commits at rows 0, 500, 1000 and so on, keeping the transaction open so that the same
        // query can go on in it.
        if (i % 500 == 0)
            write.commitRetaining();
    }
}

// The failure `work` ends in, and the first words of the box the event loop would show for it.
std::pair<Cause, QString> RefusalOf(const std::function<void()>& AWork)
{
    Cause cause = Cause::Other;
    ui::MessageRecorder boxes;
    ui::guarded([&] {
        try {
            AWork();
        } catch (const db::DatabaseError& failure) {
            // The cause is taken here because ui::guarded ends the exception's way and leaves only
            // a box; the rethrow is what makes it show one. Work that throws no DatabaseError
            // gives Cause::Other.
            cause = failure.cause();
            throw;
        }
    });
    return {cause, boxes.boxes.isEmpty() ? QString() : boxes.boxes[0].text};
}

} // namespace

TEST(DatabaseTrouble, ARefusedWriteSaysWhatToMendFirst)
{
    struct Case
    {
        const char* name;
        std::function<QString(TempDatabase&)> prepare;   // the path to open; empty: this user cannot make the case
        bool failsAtOpen;
        Cause cause;
        const char* text;
    };
    QTemporaryDir full;
    // Declared after the directory, so it runs before the directory is removed, which a disk still
    // mounted there would prevent. Where nothing was mounted the call fails and its result is
    // dropped.
    const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(full.path()).constData()); });
    const Case cases[] = {
        {"set read-only", [](TempDatabase& d) {
             // The mode is kept in the database itself, so attaching still works and the first
             // insert is what fails.
             QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-mode"), QStringLiteral("read_only"),
                                                        QStringLiteral("-user"), TempDatabase::user(),
                                                        QStringLiteral("-password"), TempDatabase::password(), d.path()});
             return d.path();
         }, false, Cause::ReadOnly, "The shop's database is read-only: "},
        {"a file the user may only read", [](TempDatabase& d) {
             ::chmod(QFile::encodeName(d.path()).constData(), 0444);
             return ::geteuid() == 0 ? QString() : d.path();   // root writes it all the same
         }, true, Cause::ReadOnly, "The shop's database is read-only: "},
        {"a full disk", [&](TempDatabase& d) {
             // A small disk of its own, room for the empty database and a little more: only
             // root may make one.
             if (::mount("dialnook-test", QFile::encodeName(full.path()).constData(), "tmpfs", 0, "size=8m") != 0)
                 return QString();
             const QString path = full.filePath(QStringLiteral("shop.fdb"));
             QFile::copy(d.path(), path);
             return path;
         }, false, Cause::DiskFull, "The disk holding the shop is full: "},
    };
    for (const Case& c : cases) {
        TempDatabase made;
        const QString path = c.prepare(made);
        if (path.isEmpty())
            continue;
        db::Database database;
        const auto [cause, text] = RefusalOf([&] {
            OpenAt(database, path);
            WriteUntilRefused(database);
        });
        EXPECT_EQ(cause, c.cause) << c.name;
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.text))) << c.name << ": " << text.toStdString();
        // Tells apart a refusal on attaching, which leaves the database closed, from one on
        // writing, which leaves it open.
        EXPECT_EQ(database.isOpen(), !c.failsAtOpen) << c.name;
        database.close();
    }
}
