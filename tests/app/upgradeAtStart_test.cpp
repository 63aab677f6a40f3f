/*
 * Starts the program on a database of another schema version and checks when it is upgraded,
 * refused or left alone. OlderShop replaces the fixture's database with a first-release one and
 * scripts a single sign-in; a test may then alter that database or the backup folder before it
 * calls start(). The expected course is version check, sign-in, backup, upgrade, and a stop at any
 * of these must leave the version as it was. The result is read from the message boxes, the backup
 * folder and, after stop(), the database itself.
 */
#include "app/login.h"
#include "app/main.h"
#include "app/schemaUpgrade.h"
#include "platform/ui/ModalDialogs.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A shop whose database was made by the first release, with an administrator and a
// clerk (password "secret" both) and a session, signing in as the given user.
class OlderShop
{
public:
    explicit OlderShop(const QString& user) : user(user)
    {
        // This database lives only as long as the constructor, so its file is copied into the
        // fixture's place here.
        TempDatabase old(QStringLiteral("tests/fixtures/schema/schema-1.sql"));
        // QFile::copy does not overwrite: with the old file still there it would return false, and
        // the shop would keep the fixture's own schema.
        QFile::remove(shop.database().path());
        QFile::copy(old.path(), shop.database().path());
        // The operators go in after the copy, or they would be lost with the replaced file.
        shop.addOperator("boss", "secret", true);
        shop.addOperator("clerk", "secret", false);
        shop.database().isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
                             " values (1, 1, 3, 0, '2026-03-01 10:00:00'); commit;");
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            auto* login = dynamic_cast<TfLogin*>(&dialog);
            // The count rises only for login dialogs, and a second one is rejected, so a refused
            // sign-in ends the program instead of asking again and again.
            if (!login || ++logins > 1)
                return int(QDialog::Rejected);
            login->edUsername->setText(this->user);
            login->edPassword->setText("secret");
            return int(QDialog::Accepted);
        });
    }
    // This runs before the member shop is destroyed, so the lambda holding this is no longer
    // installed by then.
    ~OlderShop() { ui::ModalDialogs::setRunner(std::move(previous)); }

    QString backups() const { return QFileInfo(shop.executablePath()).absolutePath() + "/backups"; }
    // A database without a version record is of the first release.
    QString version()
    {
        // Selecting from a table that does not exist would be an error, so Firebird's system table
        // is asked first. With the heading off, trimmed() leaves the bare number.
        TempDatabase& database = shop.database();
        if (database.isql("set heading off; select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SCHEMA_VERSION';")
                .trimmed() == "0")
            return QStringLiteral("1");
        return database.isql("set heading off; select VERSION from SCHEMA_VERSION;").trimmed();
    }
    QString config() { return shop.database().isql("select * from CONFIG;"); }

    ShopFixture shop;
    QString user;
    int logins = 0;

private:
    ui::ModalDialogs::Runner previous;
};

TEST(UpgradeAtStart, AnAdministratorsSignInUpgradesAfterABackup)
{
    OlderShop older("boss");
    TfMain& main = older.shop.start();
    ASSERT_TRUE(main.Started()) << older.shop.boxes.texts().join("; ").toStdString();
    const QStringList backups = QDir(older.backups()).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups[0].endsWith(QStringLiteral("-before-version-%1.fbk").arg(TSchemaUpgrade::ProgramVersion())));
    EXPECT_TRUE(older.shop.boxes.texts().contains(
        QStringLiteral("The database was upgraded to version %1. The backup taken before the upgrade is %2.")
            .arg(TSchemaUpgrade::ProgramVersion())
            .arg(older.backups() + "/" + backups[0])))
        << older.shop.boxes.texts().join("; ").toStdString();
    // Stopping also writes the sign-out entry that the journal is expected to hold below.
    older.shop.stop();
    EXPECT_EQ(older.version(), QString::number(TSchemaUpgrade::ProgramVersion()));
    // The upgrade is the journal's first entry, by the administrator, naming the backup; then the sign-in.
    EXPECT_EQ(older.shop.database()
                  .isql("set list on; select J.KIND || '|' || O.USERNAME || '|' || J.SUBJECT || '|' || J.BEFORE_VALUE"
                        " || '|' || J.AFTER_VALUE as R from JOURNAL J join OPERATORS O on O.OPERATOR_ID = J.OPERATOR_ID"
                        " order by J.ENTRY_NO;")
                  .simplified(),
              QStringLiteral("R upgrade|boss|%1|%2|%3 R sign-in|boss|boss|| R sign-out|boss|boss||")
                  .arg(older.backups() + "/" + backups[0], "1")   // a first-release shop
                  .arg(TSchemaUpgrade::ProgramVersion()));
}

TEST(UpgradeAtStart, AnOperatorIsSentToAnAdministratorAndNothingIsTouched)
{
    OlderShop older("clerk");
    const QString config = older.config();
    TfMain& main = older.shop.start();
    EXPECT_FALSE(main.Started());
    EXPECT_FALSE(main.isVisible()) << "the program ends";
    ASSERT_EQ(older.shop.boxes.boxes.size(), 1);
    EXPECT_EQ(older.shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Warning);
    EXPECT_EQ(older.shop.boxes.boxes[0].text,
              QStringLiteral("This shop's database is of an older version (1) than this program (%1) and must be"
                             " upgraded first. Ask an administrator to start Dialnook and sign in: the upgrade then"
                             " runs after a backup. Nothing was changed.")
                  .arg(TSchemaUpgrade::ProgramVersion()));
    older.shop.stop();
    // Not even the folder exists, so the refusal came before any attempt at a backup.
    EXPECT_FALSE(QFileInfo::exists(older.backups()));
    EXPECT_EQ(older.version(), "1");
    EXPECT_EQ(older.config(), config) << "the settings were not saved into it";
}

TEST(UpgradeAtStart, WithTheDiskFullTheBackupFailsAndNothingIsUpgraded)
{
    OlderShop older("boss");
    // The backup's name holds the time to the second: every name of the next seconds
    // leads to a device that is always full.
    QDir().mkpath(older.backups());
    const QDateTime now = QDateTime::currentDateTime();
    // Thirty names are taken: from 10:00:05 they run to 10:00:34, and the program must reach its
    // backup within that time. The links can be opened, but writing to /dev/full fails as on a
    // full disk.
    for (int second = 0; second < 30; ++second)
        QFile::link("/dev/full", older.backups()
                                     + QStringLiteral("/dialnook-%1-before-version-%2.fbk")
                                           .arg(now.addSecs(second).toString("yyyyMMdd-HHmmss"))
                                           .arg(TSchemaUpgrade::ProgramVersion()));
    TfMain& main = older.shop.start();
    EXPECT_FALSE(main.Started());
    ASSERT_EQ(older.shop.boxes.boxes.size(), 1);
    EXPECT_EQ(older.shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(older.shop.boxes.boxes[0].text.startsWith(
        "The database was not upgraded: the backup that must come first failed, so nothing was changed."))
        << older.shop.boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(older.shop.boxes.boxes[0].details.contains("free disk space exhausted"))
        << older.shop.boxes.boxes[0].details.toStdString();
    older.shop.stop();
    EXPECT_EQ(older.version(), "1");
}

TEST(UpgradeAtStart, AStepFailingHalfWayKeepsNothingOfItAndNamesTheBackup)
{
    OlderShop older("boss");
    // Index names are unique in a Firebird database, so an upgrade step that creates an index of
    // this name now fails on it.
    older.shop.database().isql("CREATE INDEX IX_SESSIONS_OPERATOR ON SESSIONS (OPERATOR_ID); COMMIT;");
    TfMain& main = older.shop.start();
    EXPECT_FALSE(main.Started());
    const QStringList backups = QDir(older.backups()).entryList(QDir::Files);
    // The backup comes before the first step, so it is there although the upgrade failed.
    ASSERT_EQ(backups.size(), 1);
    ASSERT_EQ(older.shop.boxes.boxes.size(), 1);
    EXPECT_EQ(older.shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    const QString text = older.shop.boxes.boxes[0].text;
    EXPECT_EQ(text, QStringLiteral("Upgrading the database to version 2 failed, and nothing of that step was"
                                   " kept: the database is at version 1. The backup taken before the"
                                   " upgrade is %1.")
                        .arg(older.backups() + "/" + backups[0]));
    EXPECT_TRUE(older.shop.boxes.boxes[0].details.contains("IX_SESSIONS_OPERATOR"))
        << older.shop.boxes.boxes[0].details.toStdString();
    older.shop.stop();
    EXPECT_EQ(older.version(), "1");
}

TEST(UpgradeAtStart, ANewerDatabaseIsRefusedBeforeAnyoneSignsIn)
{
    OlderShop newer("boss");
    // A view can stand in for the version table: RDB$DATABASE holds exactly one row, so selecting
    // from the view gives the single version 99.
    newer.shop.database().isql("CREATE VIEW SCHEMA_VERSION (VERSION) AS SELECT 99 FROM RDB$DATABASE; COMMIT;");
    TfMain& main = newer.shop.start();
    EXPECT_FALSE(main.Started());
    EXPECT_EQ(newer.logins, 0);
    EXPECT_EQ(newer.shop.boxes.texts(), QStringList({TSchemaUpgrade::NewerMessage(99)}));
    EXPECT_EQ(TSchemaUpgrade::NewerMessage(99),
              QStringLiteral("This shop's database was made or upgraded by a newer Dialnook (schema version 99); this"
                             " program knows versions up to %1. Install the newer Dialnook to open it.")
                  .arg(TSchemaUpgrade::ProgramVersion()));
}

} // namespace
