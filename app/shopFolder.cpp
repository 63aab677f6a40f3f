/*
 * Finds the folder of the shop to serve and derives the paths of its files from the program's
 * name. The constructor fixes folder and name, and the other methods build on them without
 * changing them. Problem only reports, so a caller has to ask it before using the folder.
 */
#include "app/shopFolder.h"

#include "platform/db/Database.h"
#include "platform/settings/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file of the user's that others may read or write becomes the user's alone.
void MakePrivate(const QString& path)
{
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    // lstat looks at a link itself, so links are left alone, as are missing files and those of
    // other users. Only the owner's bits survive: 0644 becomes 0600, and a folder's 0755 becomes
    // 0700, which keeps it enterable.
    if (::lstat(name.constData(), &info) == 0 && !S_ISLNK(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), info.st_mode & 0700);
}

} // namespace

TShopFolder::TShopFolder(const QStringList& arguments, const QString& executablePath)
    : FProgramName(QFileInfo(executablePath).fileName())
{
    const qsizetype option = arguments.indexOf(QStringLiteral("--shop"));
    // value() gives an empty string past the end of the list, so "--shop" as the last argument
    // falls back to the executable's folder, as does no option at all.
    const QString named = option >= 0 ? arguments.value(option + 1) : QString();
    // A relative folder is taken from the current directory and made absolute here, so a later
    // change of directory does not move the shop.
    FFolder = QDir::cleanPath(QFileInfo(named.isEmpty() ? QFileInfo(executablePath).absolutePath() : named)
                                  .absoluteFilePath());
}

QString TShopFolder::ExecutablePath() const
{
    return FFolder + QLatin1Char('/') + FProgramName;
}

QString TShopFolder::File(const QString& extension) const
{
    // Only the last suffix of the program's name is dropped: "dialnook" with ".ini" gives
    // "dialnook.ini", and "shop.one.bin" gives "shop.one.ini".
    return FFolder + QLatin1Char('/') + QFileInfo(FProgramName).completeBaseName() + extension;
}

QString TShopFolder::Problem() const
{
    const QFileInfo folder(FFolder);
    if (!folder.isDir())
        return tr("The shop folder %1 does not exist. Make a shop with: dialnook-new-shop DIR").arg(FFolder);
    if (folder.ownerId() != ::getuid())
        return tr("The shop folder %1 belongs to another user. Dialnook serves only a shop of its user's own:"
                  " start it as that user, or make a shop of yours with: dialnook-new-shop DIR")
            .arg(FFolder);
    return QString();
}

void TShopFolder::KeepFilesPrivate() const
{
    ::umask(077);
    for (const char* extension : {".fdb", ".ini", ".key"})
        MakePrivate(File(QString::fromLatin1(extension)));
    const QString backups = FFolder + QStringLiteral("/backups");
    MakePrivate(backups);
    // A missing backups folder lists as empty, so nothing happens before the first backup.
    for (const QString& name : QDir(backups).entryList(QDir::Files))
        MakePrivate(backups + QLatin1Char('/') + name);
}

void TShopFolder::SetUpDatabase(db::Database& database) const
{
    const settings::IniFile ini(File(QStringLiteral(".ini")));
    const QString server = ini.readString(QStringLiteral("config"), QStringLiteral("dbname"));
    // An empty "dbname" counts as none and selects the .fdb file in the shop's folder.
    database.setDatabaseName(server.isEmpty() ? File(QStringLiteral(".fdb")) : server);
    database.setUserName(ini.readString(QStringLiteral("config"), QStringLiteral("dbuser"), QStringLiteral("SYSDBA")));
    database.setPassword(ini.readString(QStringLiteral("config"), QStringLiteral("dbpassword"), QStringLiteral("tulipfarm")));
}
