/*
 * Takes one backup from the question to the answer: it proposes a file, runs the backup behind a
 * progress window and reports the outcome in a message box. A DatabaseError is caught here and
 * becomes the failure text; any other exception is not handled here. The result is empty both
 * after a cancel and after a failure, but only a failure shows a message.
 */
#include "app/backupDatabase.h"

#include "platform/db/Backup.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>

QString TBackupDatabase::Execute(QWidget* parent, const db::Database& database, const QString& shopFolder)
{
    const QString folder = shopFolder + QStringLiteral("/backups");
    QDir().mkpath(folder);
    // The time in the proposed name runs from year to second, so backups taken at different
    // seconds get different names and sort by age.
    QFileDialog chooser(parent, tr("Back up database"),
                        folder + QStringLiteral("/dialnook-")
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
                            + QStringLiteral(".fbk"),
                        tr("Firebird backups (*.fbk)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "monday" becomes "monday.fbk".
    chooser.setDefaultSuffix(QStringLiteral("fbk"));
    if (ui::ModalDialogs::exec(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    const QString file = chooser.selectedFiles().constFirst();

    // Busy, not measured: gbak tells what it is doing, not how far it is. No Cancel: a
    // backup stopped half-way is no backup.
    const QString doing = tr("Backing up the database…");
    ui::ProgressWindow progress(doing, ui::ProgressWindow::WithoutCancel, parent);
    const db::Backup backup(database);
    QString failure;
    try {
        progress.run([&] {
            // The heading is repeated above each line, so the window goes on saying what is being
            // done.
            backup.run(file, [&](const QString& line) { progress.tell(doing + QLatin1Char('\n') + line); });
        });
    } catch (const db::DatabaseError& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure.isEmpty()) {
        ui::MessageBoxes::information(tr("The database was backed up to %1").arg(QDir::toNativeSeparators(file)));
        return file;
    }
    ui::MessageBoxes::error(tr("The database was not backed up, and no backup file was written. Check that the"
                               " folder exists and has room, then back up again."),
                            failure);
    return {};
}
