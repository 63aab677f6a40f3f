/*
 * Checks how the program settles on its shop folder, refuses one it shouldn't use, and narrows the
 * modes of the shop's files and of the Firebird lock folder. The tests work on real temporary
 * folders, since owners, modes and links are what decides the result. Both classes report by text:
 * an empty string means the folder was accepted, anything else is the problem to show. The umask
 * and the environment belong to the whole process, so the tests that change them save the earlier
 * values first.
 */
#include "app/firebirdLockFolder.h"
#include "app/shopFolder.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ModeOf(const QString& path)
{
    // Zeroed first, so a path that can't be read gives mode 0, which is none of the modes expected
    // below.
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return int(info.st_mode & 0777);
}

TEST(ShopFolder, NamedOnTheCommandLineOrBesideTheProgram)
{
    QTemporaryDir shop;
    struct Case { const char* name; QStringList arguments; QString folder; };
    const Case cases[] = {
        {"--shop DIR", {"dialnook", "--shop", shop.path() + "/"}, shop.path()},
        {"no --shop", {"dialnook"}, "/usr/lib/dialnook"},
    };
    for (const Case& c : cases) {
        const TShopFolder folder(c.arguments, "/usr/lib/dialnook/dialnook");
        EXPECT_EQ(folder.Folder(), c.folder) << c.name;
        EXPECT_EQ(folder.File(".fdb"), c.folder + "/dialnook.fdb") << c.name;
        EXPECT_EQ(folder.ExecutablePath(), c.folder + "/dialnook") << c.name;
    }
}

TEST(ShopFolder, AMissingFolderOrAnotherUsersIsRefused)
{
    QTemporaryDir root;
    // Root gives a folder away; anyone else finds one of root's.
    QString others = QStringLiteral("/");
    // The owner 65534 is simply a user other than root. Without root's rights the test takes "/",
    // which belongs to root and so to someone else.
    if (::geteuid() == 0) {
        others = root.filePath("others");
        QDir().mkpath(others);
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
    }
    struct Case { const char* name; QString folder; QString problem; };
    const Case cases[] = {
        {"the user's own", root.path(), QString()},
        {"missing", root.filePath("gone"),
         "The shop folder " + root.filePath("gone") + " does not exist. Make a shop with: dialnook-new-shop DIR"},
        {"another user's", others,
         "The shop folder " + others + " belongs to another user. Dialnook serves only a shop of its user's own:"
         " start it as that user, or make a shop of yours with: dialnook-new-shop DIR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TShopFolder({"dialnook", "--shop", c.folder}).Problem(), c.problem) << c.name;
}

TEST(ShopFolder, TheShopsFilesBecomeTheUsersAlone)
{
    QTemporaryDir shop;
    QDir().mkpath(shop.filePath("backups"));
    // The file in backups shows that the narrowing reaches into that folder and doesn't stop at
    // the shop's own level.
    const QStringList files = {"dialnook.fdb", "dialnook.ini", "dialnook.key", "backups/old.fbk"};
    for (const QString& name : files) {
        // Opening creates the file, and the chmod after it sets 0664 whatever the umask, so each
        // file surely starts wider than the 0600 expected.
        QFile file(shop.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ::chmod(QFile::encodeName(shop.filePath(name)).constData(), 0664);
    }
    // With 022 a new file would come out as 0666 less 022, that is 0644. The 0600 expected of
    // made-later therefore needs KeepFilesPrivate to have narrowed the process's umask, as the
    // file doesn't exist yet when it is called.
    const mode_t previous = ::umask(022);
    TShopFolder({"dialnook", "--shop", shop.path()}, "/usr/lib/dialnook/dialnook").KeepFilesPrivate();
    QFile made(shop.filePath("made-later"));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    ::umask(previous);
    for (const QString& name : files)
        EXPECT_EQ(ModeOf(shop.filePath(name)), 0600) << name.toStdString();
    EXPECT_EQ(ModeOf(shop.filePath("made-later")), 0600) << "whatever the umask was";
    EXPECT_EQ(ModeOf(shop.filePath("backups")), 0700);
}

TEST(FirebirdLockFolder, TheEngineKeepsItsLocksInAFolderOfTheUsersOwn)
{
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    // A null value means the variable was not set, and the end of the test uses that to choose
    // between unsetting it and putting the value back.
    const QByteArray lock = qgetenv("FIREBIRD_LOCK");
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    // UseOwn leaves a variable that is already set alone, so it is unset before each call that
    // should choose the folder.
    qunsetenv("FIREBIRD_LOCK");
    EXPECT_EQ(TFirebirdLockFolder::UseOwn(), QString());
    EXPECT_EQ(qgetenv("FIREBIRD_LOCK"), (runtime.path() + "/firebird").toUtf8());
    EXPECT_EQ(ModeOf(runtime.path() + "/firebird"), 0700);

    // This path doesn't exist, and still no problem is reported: a folder the user names is
    // neither checked nor made.
    qputenv("FIREBIRD_LOCK", "/chosen/by/the/user");
    EXPECT_EQ(TFirebirdLockFolder::UseOwn(), QString());
    EXPECT_EQ(qgetenv("FIREBIRD_LOCK"), "/chosen/by/the/user") << "the user's own choice stands";

    // As the engine leaves a lock folder it had to make again: the user's own, taken back.
    const QString folder = runtime.path() + "/firebird";
    qunsetenv("FIREBIRD_LOCK");
    ::chmod(QFile::encodeName(folder).constData(), 0770);
    // The folder has the right owner and only too wide a mode, so it is narrowed from 0770 to 0700
    // and used, not refused.
    EXPECT_EQ(TFirebirdLockFolder::UseOwn(), QString());
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(qgetenv("FIREBIRD_LOCK"), folder.toUtf8());

    // What is not a folder of the user's own is refused, and left as it is.
    QTemporaryDir elsewhere;
    struct Case
    {
        const char* name;
        // Each function puts its obstacle at the very path where the lock folder belongs, and the
        // loop clears that path before calling it.
        std::function<bool()> make;   // false: this user cannot make the case
    } cases[] = {
        {"a link to a folder", [&] { return QFile::link(elsewhere.path(), folder); }},
        {"a file", [&] { QFile file(folder); return file.open(QIODevice::WriteOnly); }},
        {"another user's folder",
         [&] { return QDir().mkdir(folder) && ::chown(QFile::encodeName(folder).constData(), 65534, gid_t(-1)) == 0; }},
    };
    for (const Case& c : cases) {
        // The first turn removes the good folder made above. Later turns find a link or a file
        // there, which the second call takes away.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        qunsetenv("FIREBIRD_LOCK");
        if (!c.make())
            continue;   // chown needs root
        EXPECT_TRUE(TFirebirdLockFolder::UseOwn().contains(folder + " is not one")) << c.name;
        // The variable stays unset after a refusal, so the engine isn't pointed at a folder that
        // was just turned down.
        EXPECT_FALSE(qEnvironmentVariableIsSet("FIREBIRD_LOCK")) << c.name;
    }
    // The last case may leave a folder behind, so the path is cleared once more after the loop.
    QDir(folder).removeRecursively();
    QFile::remove(folder);

    qputenv("XDG_RUNTIME_DIR", previousRuntime);
    if (lock.isNull())
        qunsetenv("FIREBIRD_LOCK");
    else
        qputenv("FIREBIRD_LOCK", lock);
}

} // namespace
