#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace db {
class Database;
}

// The administrator's "Back up database..." command: asks where to write the backup
// (a new file in the shop's "backups" folder by default), takes it through the
// program's own connection with a progress window, and says plainly how it ended.
class TBackupDatabase
{
    Q_DECLARE_TR_FUNCTIONS(TBackupDatabase)
public:
    // The backup file written; empty when none was.
    static QString Execute(QWidget* parent, const db::Database& database, const QString& shopFolder);
};
