/*
 * Points the embedded engine at a private lock folder by creating or checking it and then setting
 * an environment variable of this process.
 */
#include "app/firebirdLockFolder.h"

#include "app/SingleInstance.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

QString TFirebirdLockFolder::UseOwn()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return QString();
    const QString base = SingleInstance::LockFolder();
    const QString folder = base + QStringLiteral("/firebird");
    const QByteArray name = QFile::encodeName(folder);
    ::mkdir(name.constData(), 0700);
    // The result of mkdir is not looked at, since the folder may remain from an earlier run; lstat
    // decides instead and does not follow a link. Mode 0750 is refused, as 0750 & 077 is 050.
    struct stat info = {};
    if (base.isEmpty() || ::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return tr("The database engine keeps its locks in a folder of its user's own, and %1 is not one:"
                  " remove it, or make it a folder of yours alone (chmod 700), and start again.")
            .arg(folder);
    qputenv("FIREBIRD_LOCK", name);
    return QString();
}
