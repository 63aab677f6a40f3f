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
    struct stat info = {};
    const bool own = !base.isEmpty() && ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
                     && info.st_uid == ::getuid();
    // The engine makes a missing lock folder 0770 when it opens a database (after a clean-up
    // of the temporary files, say). A folder of the user's own inside the user's private
    // folder, which nobody else can enter, is taken back to 0700.
    if (!own || ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0))
        return tr("The database engine keeps its locks in a folder of its user's own, and %1 is not one:"
                  " remove it, or make it a folder of yours alone (chmod 700), and start again.")
            .arg(folder);
    qputenv("FIREBIRD_LOCK", name);
    return QString();
}
