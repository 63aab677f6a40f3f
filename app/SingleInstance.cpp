#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder only this user can write to: a lock under a predictable name in a folder
// others can write to could be taken first by another local user.
bool IsPrivateFolder(const QString& path)
{
    struct stat info = {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString OwnFolder()
{
    return QDir::tempPath() + QStringLiteral("/dialnook-%1").arg(::getuid());
}

} // namespace

QString SingleInstance::LockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return runtime;
    const QString own = OwnFolder();
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsPrivateFolder(own) ? own : QString();
}

SingleInstance::SingleInstance(const QString& name)
{
    // Per user, as the counter PC has one shop account; the name keeps only the file
    // name so any folder's copy of the same executable is refused.
    const QString folder = LockFolder();
    if (folder.isEmpty()) {
        FProblem = QCoreApplication::translate("SingleInstance",
                                               "Dialnook keeps its lock in a folder of its user's own, and %1 is not:"
                                               " it is a link, another user's, or open to others. Remove it, or make"
                                               " it a folder of yours alone (chmod 700), and start Dialnook again.")
                       .arg(OwnFolder());
        return;
    }
    const QString path = folder + QStringLiteral("/%1-%2.lock").arg(name).arg(getuid());
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (handle < 0) {
        FProblem = QCoreApplication::translate("SingleInstance", "Dialnook cannot write its lock %1: %2.")
                       .arg(path, QString::fromLocal8Bit(::strerror(errno)));
        return;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return;
    }
    FHandle = handle;
}

SingleInstance::~SingleInstance()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

QString SingleInstance::ExecutableLockName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
