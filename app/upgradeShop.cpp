// dialnook-upgrade SHOPFOLDER: what the program does at start for an administrator,
// from the command line, while the program is closed: the shop's database is backed
// up into the shop's "backups" folder and brought to this program's version.
#include "app/firebirdLockFolder.h"
#include "app/schemaUpgrade.h"
#include "app/shopFolder.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

// Stands in for the tr() of a class, as the functions here are free ones. Translations are looked
// up under the context "dialnook-upgrade"; without one, the English text comes back.
QString tr(const char* text)
{
    return QCoreApplication::translate("dialnook-upgrade", text);
}

// Returns the exit code 1 so that a caller can report and leave in one statement. Errors go to
// stderr, while Say writes progress to stdout.
int Fail(const QString& message)
{
    std::fprintf(stderr, "dialnook-upgrade: %s\n", qPrintable(message));
    return 1;
}

void Say(const QString& message)
{
    std::printf("%s\n", qPrintable(message));
}

// Returns the exit code of the program. The database is local, so it is destroyed before main
// shuts the provider down.
int Upgrade(const TShopFolder& shop)
{
    db::Database database;
    shop.SetUpDatabase(database);
    try {
        database.open();
    } catch (const db::DatabaseError& failure) {
        return Fail(tr("cannot open the database of %1 (close Dialnook on this shop first):\n%2")
                        .arg(shop.Folder(), QString::fromUtf8(failure.what())));
    }
    const TSchemaUpgrade upgrade(database);
    // The outer handler takes what the inner ones do not: a version that cannot be read, either
    // here or when Apply reads it again. The backup and the steps have their own handlers because
    // their messages must say what state the database is left in.
    try {
        const int from = upgrade.DatabaseVersion();
        const int to = TSchemaUpgrade::ProgramVersion();
        if (from > to)
            return Fail(TSchemaUpgrade::NewerMessage(from));
        if (from == to) {
            Say(tr("The database of %1 is at version %2 already; nothing was changed.").arg(shop.Folder()).arg(to));
            return 0;
        }
        QString backup;
        try {
            backup = QDir::toNativeSeparators(upgrade.BackUp(shop.Folder() + QStringLiteral("/backups")));
        } catch (const db::DatabaseError& failure) {
            return Fail(tr("the database was not upgraded: the backup that must come first failed, so nothing was"
                           " changed.\n%1")
                            .arg(QString::fromUtf8(failure.what())));
        }
        // Said before the steps run, so the backup's path is on the screen whatever happens next.
        Say(tr("Backed the database up to %1.").arg(backup));
        try {
            upgrade.Apply();
        } catch (const TSchemaUpgrade::Failed& failure) {
            return Fail(tr("upgrading the database to version %1 failed, and nothing of that step was kept: the"
                           " database is at version %2. The backup taken before the upgrade is %3.\n%4")
                            .arg(failure.Step())
                            .arg(failure.Step() - 1)
                            .arg(backup, QString::fromUtf8(failure.what())));
        }
        Say(tr("Upgraded the database of %1 from version %2 to version %3.").arg(shop.Folder()).arg(from).arg(to));
        return 0;
    } catch (const db::DatabaseError& failure) {
        return Fail(QString::fromUtf8(failure.what()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The count is tested first, so the index is valid. An option such as "--help" is answered
    // with the usage line instead of being taken for a folder.
    if (arguments.size() != 1 || arguments[0].startsWith('-'))
        return Fail(tr("usage: dialnook-upgrade SHOPFOLDER"));
    // The shop's files are named after the program it serves, not after this tool.
    const TShopFolder shop({QStringLiteral("--shop"), arguments[0]},
                           QCoreApplication::applicationDirPath() + QStringLiteral("/dialnook"));
    // The folder must be accepted before KeepFilesPrivate changes the permissions of the files in
    // it.
    if (const QString problem = shop.Problem(); !problem.isEmpty())
        return Fail(problem);
    if (const QString problem = TFirebirdLockFolder::UseOwn(); !problem.isEmpty())
        return Fail(problem);
    // Comes before the upgrade so that the backup it makes is private from the start.
    shop.KeepFilesPrivate();
    const int result = Upgrade(shop);
    // Reached after a failed upgrade too, since Upgrade turns database errors into an exit code.
    // The returns above need no shutdown: they leave before a database is opened.
    db::Database::shutdownProvider();
    return result;
}
