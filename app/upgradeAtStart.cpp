#include "app/upgradeAtStart.h"

#include "shop/Operator.h"
#include "app/schemaUpgrade.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxes.h"

#include <QDir>
#include <QProgressDialog>

bool TUpgradeAtStart::DatabaseIsKnown(db::Database& database)
{
    int version = 0;
    try {
        version = TSchemaUpgrade(database).DatabaseVersion();
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The version of the shop's database cannot be read.\r\n%1").arg(failure.message()));
        return false;
    }
    if (version <= TSchemaUpgrade::ProgramVersion())
        return true;
    ui::MessageBoxes::error(TSchemaUpgrade::NewerMessage(version));
    return false;
}

bool TUpgradeAtStart::Run(db::Database& database, const TOperator& signedIn, const QString& shopFolder)
{
    const TSchemaUpgrade upgrade(database);
    const int from = upgrade.DatabaseVersion();
    const int to = TSchemaUpgrade::ProgramVersion();
    if (from >= to)
        return true;
    if (!signedIn.IsAdmin) {
        ui::MessageBoxes::warning(tr("This shop's database is of an older version (%1) than this program (%2) and must"
                                     " be upgraded first. Ask an administrator to start Dialnook and sign in: the"
                                     " upgrade then runs after a backup. Nothing was changed.")
                                      .arg(from)
                                      .arg(to));
        return false;
    }

    // Busy, not measured: neither the backup nor a step tells how far it is.
    QProgressDialog progress(tr("Backing up the database before its upgrade..."), QString(), 0, 0);
    progress.setWindowTitle(tr("Upgrade database"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QString backup;
    try {
        backup = upgrade.BackUp(shopFolder + QStringLiteral("/backups"));
    } catch (const db::DatabaseError& failure) {
        progress.close();
        ui::MessageBoxes::error(tr("The database was not upgraded: the backup that must come first failed, so nothing"
                                   " was changed. Make room or fix the folder and start Dialnook again.\r\n%1")
                                    .arg(failure.message()));
        return false;
    }
    backup = QDir::toNativeSeparators(backup);
    progress.setLabelText(tr("Upgrading the database..."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        upgrade.Apply();
    } catch (const TSchemaUpgrade::Failed& failure) {
        progress.close();
        ui::MessageBoxes::error(tr("Upgrading the database to version %1 failed, and nothing of that step was kept:"
                                   " the database is at version %2. The backup taken before the upgrade is %3.\r\n%4")
                                    .arg(failure.Step())
                                    .arg(failure.Step() - 1)
                                    .arg(backup, failure.Message()));
        return false;
    }
    progress.close();
    ui::MessageBoxes::information(
        tr("The database was upgraded to version %1. The backup taken before the upgrade is %2.").arg(to).arg(backup));
    return true;
}
