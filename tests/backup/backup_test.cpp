/*
 * Checks database backups at two levels: db::Backup used directly, and the menu command in the
 * running program. A backup is proved by restoring it into a new file and comparing the
 * everyTable() maps of both databases, not by looking at the backup file. The command tests add
 * their operator and set up CounterScript before start(), since the sign-in happens there, and the
 * same script later answers the file chooser.
 */
#include "EveryTable.h"

#include "app/main.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ModalDialogs.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A shop's worth of rows in every table the program writes.
const char* const ShopRows =
    "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)"
    " values (100, 'anna', 'x', 'Anna', 'Ł€ñ', 1);"
    "insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Retail', 19.5);"
    "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
    " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
    " MARGIN_PERCENT) values (1, 1, '0044', 'United Kingdom', 0.05, 0.05, 0.1, 0.1, 0.05, 0.05, 0, 0, 100);"
    "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
    " TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (1, 100, 3, 17, '2026-03-01 10:00:00', '2026-03-01 10:20:00', 1, 0.24, 0.24);"
    "insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, PURCHASING_PRICE_EURO,"
    " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
    " VAT_EURO, VAT_LOCAL) values (1, 1, '2026-03-01 10:01:00', 125, 180, 0.15, 0.15, 0.3, 0.3, 0, 0, 0.06, 0.06);"
    "insert into CONFIG (config_key, config_value) values ('rpc_url', 'http://service/');"
    "commit;";

// The caller owns the connection and keeps the file locked while it lives; name, user and password
// must be set before open().
std::unique_ptr<db::Database> open(const QString& path)
{
    auto database = std::make_unique<db::Database>();
    database->setDatabaseName(path);
    database->setUserName(TempDatabase::user());
    database->setPassword(TempDatabase::password());
    database->open();
    return database;
}

TEST(Backup, TakenWhileTheProgramHoldsTheFileItRestoresWithEveryRow)
{
    TempDatabase source;
    // ShopRows ends with its own commit and goes in before open(): once this process is attached,
    // the engine's lock keeps isql out.
    source.isql(ShopRows);
    auto attached = open(source.path());   // the embedded engine now locks the file to this process
    QTemporaryDir folder;
    const QString file = folder.filePath("shop.fbk");
    QStringList lines;
    db::Backup(*attached).run(file, [&](const QString& line) { lines << line; });
    EXPECT_FALSE(lines.isEmpty()) << "gbak's verbose lines come as progress";

    const QString restored = folder.filePath("restored.fdb");
    // gbak -c creates a database and does not replace one, so the target must be a new name.
    restore(file, restored);
    auto copy = open(restored);
    const auto original = everyTable(*attached);
    EXPECT_EQ(everyTable(*copy), original);
    // True only for exactly one row: an empty list would be compared with a list of one empty
    // string, and two rows with one. Two maps that are equal because nothing was read would not
    // pass.
    EXPECT_EQ(original.value("CALLS"), QStringList({original.value("CALLS").value(0)}));
    EXPECT_TRUE(original.value("OPERATORS").value(0).contains("Ł€ñ")) << "text survives as it was stored";
}

TEST(Backup, AFailedBackupSaysWhyAndLeavesNoFile)
{
    TempDatabase source;
    auto attached = open(source.path());
    QTemporaryDir folder;
    const QString file = folder.filePath("missing-folder/shop.fbk");
    try {
        db::Backup(*attached).run(file);
        // FAIL() leaves the test at once, so this line is reached only if run() did not throw.
        FAIL() << "a backup into a folder that does not exist went through";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("missing-folder/shop.fbk")) << error.what();
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST(Backup, ServiceManagerAndPathFollowTheDatabaseName)
{
    // The part before the path's colon, port included, moves in front of service_mgr:
    // counter1:/srv/shop.fdb gives counter1:service_mgr and /srv/shop.fdb. A plain local path has
    // no such part and stays whole.
    struct Case { const char* name; const char* manager; const char* path; };
    const Case cases[] = {
        {"/shops/one/dialnook.fdb", "service_mgr", "/shops/one/dialnook.fdb"},
        {"counter1:/srv/shop.fdb", "counter1:service_mgr", "/srv/shop.fdb"},
        {"127.0.0.1/3051:/srv/shop.fdb", "127.0.0.1/3051:service_mgr", "/srv/shop.fdb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db::Backup::serviceManagerOf(c.name), c.manager) << c.name;
        EXPECT_EQ(db::Backup::pathOnServer(c.name), c.path) << c.name;
    }
}

// Logs in as the given operator (password "secret") and answers the file chooser with a
// chosen name.
class CounterScript
{
public:
    // The parameter user hides the member and is moved from, so the lambda needs this->user; file
    // has no such namesake and means the member.
    CounterScript(QString user, QString backupFile) : user(std::move(user)), file(std::move(backupFile))
    {
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            if (SignInWith(dialog, this->user, "secret"))
                return int(QDialog::Accepted);
            if (auto* chooser = dynamic_cast<QFileDialog*>(&dialog)) {
                // Taken before selectFile() replaces it, so this is the name the program itself
                // offered.
                proposed = chooser->selectedFiles().value(0);
                chooser->selectFile(file);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }
    ~CounterScript() { ui::ModalDialogs::setRunner(std::move(previous)); }
    QString user;
    QString file;
    QString proposed;

private:
    ui::ModalDialogs::Runner previous;
};

TEST(BackupCommand, AnAdministratorBacksUpTheRunningShop)
{
    ShopFixture shop;
    shop.addOperator("boss", "secret", true);
    shop.database().isql(ShopRows);
    QTemporaryDir folder;
    CounterScript counter("boss", folder.filePath("counter.fbk"));
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    ASSERT_TRUE(main.aDialnookBackup->isEnabled());
    EXPECT_EQ(main.aDialnookBackup->text(), "Back &up database…");
    // Drops the boxes shown during the start, so that the comparison below sees the command's own
    // message alone.
    shop.boxes.boxes.clear();
    // The backup's own journal entry is written after it.
    const auto backedUp = everyTable(main.Shop().dbDialnook);
    main.aDialnookBackup->trigger();

    // Only the folder and the start of the name are compared; the rest of the proposed name is
    // left open.
    EXPECT_TRUE(counter.proposed.startsWith(QFileInfo(shop.executablePath()).absolutePath() + "/backups/dialnook-"))
        << counter.proposed.toStdString();
    EXPECT_EQ(shop.boxes.texts(), QStringList({"The database was backed up to " + counter.file}));
    const QString restored = folder.filePath("restored.fdb");
    restore(counter.file, restored);
    auto copy = open(restored);
    EXPECT_EQ(everyTable(*copy), backedUp);
}

TEST(BackupCommand, IsForAdministratorsOnly)
{
    ShopFixture shop;
    shop.addOperator("clerk", "secret", false);
    // The file name can stay null, as the command is disabled and no chooser is answered in this
    // test.
    CounterScript counter("clerk", QString());
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    EXPECT_FALSE(main.aDialnookBackup->isEnabled());
}

TEST(BackupCommand, AFailureIsShownAndTheProgramGoesOn)
{
    ShopFixture shop;
    shop.addOperator("boss", "secret", true);
    QTemporaryDir folder;
    // The folder gone is not created, so the backup file cannot be written there.
    CounterScript counter("boss", folder.filePath("gone/counter.fbk"));
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    shop.boxes.boxes.clear();
    main.aDialnookBackup->trigger();
    ASSERT_EQ(shop.boxes.boxes.size(), 1);
    EXPECT_EQ(shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(shop.boxes.boxes[0].text.startsWith(
        "The database was not backed up, and no backup file was written."))
        << shop.boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(shop.boxes.boxes[0].details.contains("gone/counter.fbk")) << shop.boxes.boxes[0].details.toStdString();
    // A failed backup must not end the program, so the main window has to be still showing.
    EXPECT_TRUE(main.isVisible());
}

} // namespace
