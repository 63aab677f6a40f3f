#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// The folder whose files the program serves: the one named by "--shop DIR" on the
// command line, else the executable's own folder. Its files share the executable's
// base name (dialnook.fdb, dialnook.ini, ...), as they did beside a copy of the program.
class TShopFolder
{
    Q_DECLARE_TR_FUNCTIONS(TShopFolder)
public:
    explicit TShopFolder(const QStringList& arguments,
                         const QString& executablePath = QCoreApplication::applicationFilePath());

    QString Folder() const { return FFolder; }
    // Where the shop's files would sit beside a program of this name: TfMain's path.
    QString ExecutablePath() const;
    QString File(const QString& extension) const;

    // Why the shop cannot be served, or empty: the folder is missing, or another
    // user's (its database and password would then be open to this user's mistakes).
    QString Problem() const;

    // Files made from now on are the user's alone, whatever the umask, and the
    // shop's existing database, settings, key and backups are made so too.
    void KeepFilesPrivate() const;

    // Points database at the shop's database: the settings file's "dbname" (a shop on
    // a Firebird server) or the file beside the program, with "dbuser" and "dbpassword".
    void SetUpDatabase(db::Database& database) const;

private:
    QString FFolder;
    QString FProgramName;
};
