#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString LockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const QString& name)
{
    // Per user, as the counter PC has one shop account; the name keeps only the file
    // name so any folder's copy of the same executable is refused.
    const QString path = LockFolder() + QStringLiteral("/%1-%2.lock").arg(name).arg(getuid());
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0)
        return;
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
