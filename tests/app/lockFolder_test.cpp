/*
 * Tries the choice of folder for the single-instance lock against real folders with given modes
 * and owners. Each case lays out the folders, points the environment at them for its own turn,
 * then compares the folder chosen with the one expected and takes a lock there. An empty expected
 * folder means refusal: no lock, no file written, and a problem that names the folder.
 */
#include "app/SingleInstance.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string_view>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Points XDG_RUNTIME_DIR and TMPDIR elsewhere for one check and puts them back.
class EnvironmentScope
{
public:
    // A null runtime unsets XDG_RUNTIME_DIR, which is how a case asks for no runtime folder.
    // Whether each variable was set is kept beside its value, so one that was unset is unset again
    // and not left empty.
    EnvironmentScope(const QByteArray& runtime, const QByteArray& temp)
        : FRuntime(qgetenv("XDG_RUNTIME_DIR")), FHadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
          FTemp(qgetenv("TMPDIR")), FHadTemp(qEnvironmentVariableIsSet("TMPDIR"))
    {
        Set("XDG_RUNTIME_DIR", runtime, !runtime.isNull());
        Set("TMPDIR", temp, true);
    }
    ~EnvironmentScope()
    {
        Set("XDG_RUNTIME_DIR", FRuntime, FHadRuntime);
        Set("TMPDIR", FTemp, FHadTemp);
    }

private:
    static void Set(const char* name, const QByteArray& value, bool set)
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    QByteArray FRuntime;
    bool FHadRuntime;
    QByteArray FTemp;
    bool FHadTemp;
};

QString MakeFolder(const QString& path, int mode, uid_t owner = ::getuid())
{
    // The mode is set by chmod after the folder is made, because the umask would cut down a mode
    // given at creation. The owner changes last: once the folder belongs to another, only root
    // could still change its mode.
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, gid_t(-1)), 0);
    return path;
}

// The lock lives where no other local user can create it first.
TEST(SingleInstanceLock, LivesInAFolderOfTheUsersOwn)
{
    QTemporaryDir root;
    // The fallback name carries the user's id: with TMPDIR at root, user 1000 gets
    // root/dialnook-1000.
    const QString own = root.filePath(QStringLiteral("dialnook-%1").arg(::getuid()));
    const QString runtime = MakeFolder(root.filePath("runtime"), 0700);
    const QString sharedRuntime = MakeFolder(root.filePath("shared-runtime"), 0777);

    struct Case { const char* name; QByteArray runtime; std::function<void()> prepare; QString folder; };
    const uid_t nobody = 65534;
    const Case cases[] = {
        {"the runtime folder", runtime.toUtf8(), [] {}, runtime},
        {"no runtime folder: made private", QByteArray(), [] {}, own},
        {"a runtime folder others can write to is passed over", sharedRuntime.toUtf8(), [] {}, own},
        {"a private folder others can enter is refused", QByteArray(), [&] { MakeFolder(own, 0755); }, QString()},
        {"another user's folder is refused", QByteArray(), [&] { MakeFolder(own, 0700, nobody); }, QString()},
        {"a link to the user's own folder is refused", QByteArray(),
         [&] { QFile::link(runtime, own); }, QString()},
    };
    const QString name = QStringLiteral("dialnook-lockfolder-test-%1").arg(QCoreApplication::applicationPid());
    for (const auto& c : cases) {
        // Each case starts with nothing at the fallback path: the first call clears a folder, the
        // second a file or a link.
        QDir(own).removeRecursively();
        QFile::remove(own);
        // Lock files of earlier cases go too. In the link case the listing of own below shows the
        // runtime folder's files, and a leftover would look like something written through the
        // link.
        for (const QString& file : QDir(runtime).entryList(QDir::Files))
            QFile::remove(runtime + "/" + file);
        // Only root can give a folder to another user; as anyone else that case is not made.
        if (std::string_view(c.name) == "another user's folder is refused" && ::geteuid() != 0)
            continue;
        c.prepare();
        // Made inside the loop, so the variables are put back at the end of each turn, also when
        // an ASSERT returns early.
        EnvironmentScope scope(c.runtime, root.path().toUtf8());
        EXPECT_EQ(SingleInstance::LockFolder(), c.folder) << c.name;
        SingleInstance lock(name);
        EXPECT_EQ(lock.Acquired(), !c.folder.isEmpty()) << c.name;
        if (c.folder == own) {
            struct stat info = {};
            // lstat looks at the entry itself, so a link in the folder's place would show its own
            // mode and not its target's.
            ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &info), 0) << c.name;
            EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
        }
        if (c.folder.isEmpty()) {
            EXPECT_TRUE(QDir(own).entryList(QDir::Files).isEmpty()) << c.name << ": nothing written there";
            EXPECT_TRUE(lock.Problem().contains(own + " is not")) << c.name << ": " << lock.Problem().toStdString();
        } else {
            EXPECT_TRUE(lock.Problem().isEmpty()) << c.name;
        }
    }
}

} // namespace
