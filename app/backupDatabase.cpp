#include "app/backupDatabase.h"

#include "platform/db/Backup.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>

void TBackupDatabase::Execute(QWidget* parent, const db::Database& database, const QString& shopFolder)
{
    const QString folder = shopFolder + QStringLiteral("/backups");
    QDir().mkpath(folder);
    QFileDialog chooser(parent, tr("Back up database"),
                        folder + QStringLiteral("/dialnook-")
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
                            + QStringLiteral(".fbk"),
                        tr("Firebird backups (*.fbk)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(QStringLiteral("fbk"));
    if (ui::ModalDialogs::exec(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString file = chooser.selectedFiles().constFirst();

    // Busy, not measured: gbak tells what it is doing, not how far it is.
    QProgressDialog progress(tr("Backing up the database..."), QString(), 0, 0, parent);
    progress.setWindowTitle(tr("Back up database"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.show();
    QString failure;
    try {
        db::Backup(database).run(file, [&progress](const QString& line) {
            progress.setLabelText(line);
            // Painted, but no click reaches another window while the backup runs.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const db::DatabaseError& error) {
        failure = error.message();
    }
    progress.close();
    if (failure.isEmpty())
        ui::MessageBoxes::information(tr("The database was backed up to %1").arg(QDir::toNativeSeparators(file)));
    else
        ui::MessageBoxes::error(tr("The database was not backed up, and no backup file was written.\r\n%1").arg(failure));
}
