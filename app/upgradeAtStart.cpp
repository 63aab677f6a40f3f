/*
 * Settles at start whether the shop's database and this program fit together, and raises an older
 * database to the program's version. KnownDatabaseVersion comes first and yields a number only
 * when the program can work with the database; that number goes into Run once an operator has
 * signed in. Run lets an equal version through, turns away anyone but an administrator, and
 * otherwise backs up, applies the steps and writes a journal entry, in that order. A failure
 * before the journal entry ends the run with false.
 */
#include "app/upgradeAtStart.h"

#include "shop/Operator.h"
#include "app/schemaUpgrade.h"
#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ProgressWindow.h"

#include <QDir>
#include <QLabel>

// An older version passes here as well as an equal one, since Run deals with it later. With a
// program at version 5, databases at 3 and 5 return their number, while one at 6 gets the box and
// no value.
std::optional<int> TUpgradeAtStart::KnownDatabaseVersion(db::Database& database)
{
    int version = 0;
    try {
        version = TSchemaUpgrade(database).DatabaseVersion();
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The version of the shop's database cannot be read, so Dialnook closes. Check that"
                                   " the database server is running, then start Dialnook again."),
                                QString::fromUtf8(failure.what()));
        return std::nullopt;
    }
    if (version <= TSchemaUpgrade::ProgramVersion())
        return version;
    ui::MessageBoxes::error(TSchemaUpgrade::NewerMessage(version));
    return std::nullopt;
}

// The version handed in decides only whether an upgrade is due and what the messages and the
// journal say; Apply reads the database's version again to choose its first step.
bool TUpgradeAtStart::Run(db::Database& database, int databaseVersion, const TOperator& signedIn,
                          const QString& shopFolder)
{
    const TSchemaUpgrade upgrade(database);
    const int from = databaseVersion;
    const int to = TSchemaUpgrade::ProgramVersion();
    if (from >= to)
        return true;
    // Asked before the backup, so an operator without the right leaves neither a backup file nor a
    // changed database behind.
    if (!signedIn.IsAdmin) {
        ui::MessageBoxes::warning(tr("This shop's database is of an older version (%1) than this program (%2) and must"
                                     " be upgraded first. Ask an administrator to start Dialnook and sign in: the"
                                     " upgrade then runs after a backup. Nothing was changed.")
                                      .arg(from)
                                      .arg(to));
        return false;
    }

    // Busy, not measured: neither the backup nor a step tells how far it is. Nothing else
    // uses the database before the sign-in has ended, so both run on the worker. No
    // Cancel: neither may stop half-way.
    ui::ProgressWindow progress(tr("Backing up the database before its upgrade…"), ui::ProgressWindow::WithoutCancel);
    QString backup;
    try {
        // The worker fills the captured string, which is read only after run has returned.
        progress.run([&] { backup = upgrade.BackUp(shopFolder + QStringLiteral("/backups")); });
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The database was not upgraded: the backup that must come first failed, so nothing"
                                   " was changed. Make room or fix the folder and start Dialnook again."),
                                QString::fromUtf8(failure.what()));
        return false;
    }
    backup = QDir::toNativeSeparators(backup);
    progress.lbText->setText(tr("Upgrading the database…"));
    try {
        progress.run([&upgrade] { upgrade.Apply(); });
    } catch (const TSchemaUpgrade::Failed& failure) {
        // Earlier steps stay committed. Going from 2 to 5 with step 4 failing, step 3 is kept and
        // the box names 4 as failed and 3 as the present version. The subtraction relies on steps
        // being numbered without gaps.
        ui::MessageBoxes::error(tr("Upgrading the database to version %1 failed, and nothing of that step was kept:"
                                   " the database is at version %2. The backup taken before the upgrade is %3.")
                                    .arg(failure.Step())
                                    .arg(failure.Step() - 1)
                                    .arg(backup),
                                QString::fromUtf8(failure.what()));
        return false;
    }
    // The steps are committed by now, so a journal that cannot be written is reported but does not
    // turn the upgrade into a failure: the program still starts.
    try {
        // The backup taken before it is named, to be found again.
        Journal::Record(database, {QString::fromLatin1(JournalKind::Upgrade), signedIn.OperatorId, backup,
                                   QString::number(from), QString::number(to)});
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The upgrade was not written into the journal."), QString::fromUtf8(failure.what()));
    }
    ui::MessageBoxes::information(
        tr("The database was upgraded to version %1. The backup taken before the upgrade is %2.").arg(to).arg(backup));
    return true;
}
