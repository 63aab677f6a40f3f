/*
 * Checks how the shop's options travel between the CONFIG table and TOptionsContainer, including
 * defaults, several counters on one database and the sealed password. A typical test puts rows in,
 * calls load, changes a field and calls savedValue, which saves, closes everything and reads the
 * raw text back. A reference obtained from load is therefore dead after savedValue.
 */
#include "shop/optionsContainer.h"
#include "platform/db/Database.h"
#include "platform/settings/SecretBox.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A test database with CONFIG rows put in before the store loads them.
class OptionsContainerTest : public ::testing::Test
{
protected:
    // German writes decimals with a comma, which the exchange rate tests rely on.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override
    {
        // The store was given a reference to the database, so it has to go first.
        store.reset();
        database.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Keys and values are pasted into the statement as they are, so they must not contain a single
    // quote.
    void storeRows(const QList<QPair<QString, QString>>& rows)
    {
        QString sql;
        for (const auto& [key, value] : rows)
            sql += QStringLiteral("insert into CONFIG (config_key, config_value) values ('%1', '%2');\n").arg(key, value);
        temp.isql(sql + "commit;");
    }

    // Call it again only after savedValue or after resetting both members. Otherwise the old
    // database would be replaced while the old store still refers to it.
    TOptionsContainer& load()
    {
        database = std::make_unique<db::Database>();
        database->setDatabaseName(temp.path());
        database->setUserName(TempDatabase::user());
        database->setPassword(TempDatabase::password());
        database->open();
        store = std::make_unique<TOptionsContainer>(*database, keyFile());
        return *store;
    }

    // Saves, detaches and returns the stored text of one key.
    QString savedValue(const QString& key)
    {
        store->Save();
        store.reset();
        database.reset();
        // The brackets mark where the value starts and ends in the tool's output, so an empty
        // value can be told from a missing row. A value that itself contains a closing bracket
        // would be cut short.
        const QString output = temp.isql(QStringLiteral("select '[' || config_value || ']' from CONFIG where config_key = '%1';").arg(key));
        const auto start = output.indexOf('[');
        return start < 0 ? QString("<missing>") : output.mid(start + 1, output.indexOf(']', start) - start - 1);
    }

    // Lies beside the temporary database, and its path stays the same from one load to the next,
    // so a sealed password can be opened again.
    QString keyFile() const { return temp.path() + ".key"; }

    TempDatabase temp;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<TOptionsContainer> store;
};

TEST_F(OptionsContainerTest, EmptyTableGivesDefaultsAndHoldsAllKeysAfterSave)
{
    TOptionsContainer& options = load();
    EXPECT_EQ(options.GraceTime, 0);
    EXPECT_EQ(options.BillingStep1, 1);
    EXPECT_EQ(options.BillingStep2, 1);
    EXPECT_EQ(options.ExchangeRate, 1.0);
    EXPECT_EQ(options.BoothsRefreshPeriod, 30);
    EXPECT_FALSE(options.AllowCallsOnClose);
    EXPECT_TRUE(options.ConfirmBoothActions);
    EXPECT_TRUE(options.ShowCreditInEuro);
    EXPECT_FALSE(options.StopFlaggedCalls);
    // Yes and no are stored as -1 and 0.
    EXPECT_EQ(savedValue("confirm_booth_actions"), "-1");
    // Read directly, because savedValue has already closed the store and can run only once per
    // load.
    EXPECT_TRUE(temp.isql("select config_value from CONFIG where config_key = 'stop_flagged_calls';").contains("0"));
    EXPECT_TRUE(temp.isql("select count(*) from CONFIG;").contains("22"));
}

// A bad value costs only its own key: "6x" gives the default step of 1 and "TRUE" the default
// period of 30, while the good rows beside them are used.
TEST_F(OptionsContainerTest, ReadsTheTextFormsAndFallsBackPerKey)
{
    storeRows({{"grace_time", ""}, {"billing_step_1", "30"}, {"billing_step_2", "6x"},
               {"allow_calls_on_close", "-1"}, {"confirm_booth_actions", "0"}, {"show_credit_in_euro", "x"},
               {"exchange_rate", "1.95583"}, {"currency_code", "BGN"}, {"booths_refresh_period", "TRUE"}});
    TOptionsContainer& options = load();
    EXPECT_EQ(options.GraceTime, 0) << "empty text takes the default";
    EXPECT_EQ(options.BillingStep1, 30);
    EXPECT_EQ(options.BillingStep2, 1);
    EXPECT_TRUE(options.AllowCallsOnClose);
    EXPECT_FALSE(options.ConfirmBoothActions);
    EXPECT_TRUE(options.ShowCreditInEuro) << "unknown word keeps the default";
    EXPECT_DOUBLE_EQ(options.ExchangeRate, 1.95583);
    EXPECT_EQ(options.CurrencyCode, "BGN");
    EXPECT_EQ(options.BoothsRefreshPeriod, 30);
    EXPECT_EQ(savedValue("grace_time"), "0") << "rewritten with the default";
}

// Two counters on one database: the one ending later writes back only what it changed
// itself, never its start-up copy over what the other one saved meanwhile.
TEST_F(OptionsContainerTest, SaveKeepsWhatAnotherCounterChangedMeanwhile)
{
    storeRows({{"grace_time", "5"}, {"booths_refresh_period", "30"}});
    TOptionsContainer& options = load();
    {
        // This block ends before the first counter saves, so the other one's change is already in
        // the table by then.
        db::Database other;
        other.setDatabaseName(temp.path());
        other.setUserName(TempDatabase::user());
        other.setPassword(TempDatabase::password());
        other.open();
        TOptionsContainer otherCounter(other, keyFile());
        otherCounter.BoothsRefreshPeriod = 60;
        otherCounter.Save();
    }
    options.GraceTime = 7;
    // The first counter still holds the 30 it loaded, but as it never changed that field its save
    // must leave the 60 alone.
    EXPECT_EQ(savedValue("booths_refresh_period"), "60");
    const QString rows = temp.isql("select config_key || '=' || config_value from CONFIG;");
    EXPECT_TRUE(rows.contains("grace_time=7")) << rows.toStdString();
}

TEST_F(OptionsContainerTest, ExchangeRateWithEitherSeparatorUnderACommaLocale)
{
    for (const char* stored : {"1,5", "1.5"}) {
        // A new database for each spelling, so the two rows for the same key never meet.
        TempDatabase fresh;
        fresh.isql(QStringLiteral("insert into CONFIG values ('exchange_rate', '%1'); commit;").arg(stored));
        db::Database database;
        database.setDatabaseName(fresh.path());
        database.open();
        TOptionsContainer options(database, fresh.path() + ".key");
        EXPECT_DOUBLE_EQ(options.ExchangeRate, 1.5) << stored;
    }
    TOptionsContainer& options = load();
    options.ExchangeRate = 1.95583;
    EXPECT_EQ(savedValue("exchange_rate"), "1,95583") << "written with the regional separator";
}

TEST_F(OptionsContainerTest, PasswordIsStoredSealedAndReadBack)
{
    TOptionsContainer& options = load();
    // Contains characters that have a meaning in key=value text and must come back unchanged.
    options.Password = "p&ss=w+rd";
    const QString stored = savedValue("password");
    EXPECT_TRUE(settings::SecretBox::isSealed(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains("p&ss"));
    // The key file opens the password, so neither the group nor others may read it.
    EXPECT_EQ(QFile::permissions(keyFile()) & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(load().Password, "p&ss=w+rd");
}

// Sealing draws a new nonce each time: a run that changed nothing must not rewrite the
// password (a write and a commit at every end), and one that changed it must.
TEST_F(OptionsContainerTest, UnchangedPasswordKeepsItsSealedTextAndAChangedOneIsResealed)
{
    load().Password = "secret";
    const QString first = savedValue("password");
    // Loads without changing anything; the save inside savedValue then has to leave the text as it
    // was, as a new sealing would differ even for the same password.
    load();
    EXPECT_EQ(savedValue("password"), first);
    load().Password = "another";
    const QString changed = savedValue("password");
    EXPECT_NE(changed, first);
    EXPECT_EQ(load().Password, "another");
}

TEST_F(OptionsContainerTest, LegacyPlainPasswordIsAcceptedAndResealed)
{
    storeRows({{"password", "legacy"}});
    EXPECT_EQ(load().Password, "legacy");
    // The password is the same as loaded, yet the save must replace its text because the stored
    // form was plain.
    EXPECT_TRUE(settings::SecretBox::isSealed(savedValue("password")));
    EXPECT_EQ(load().Password, "legacy");
}

TEST_F(OptionsContainerTest, UnreadableKeyGivesEmptyPasswordButKeepsTheStoredOne)
{
    load().Password = "secret";
    const QString sealed = savedValue("password");
    // Three ways to lose the key: no file at all, a file that is too short, and 32 bytes that are
    // not the key the password was sealed with.
    for (const QByteArray& key : {QByteArray(), QByteArray("short"), QByteArray(32, 'k')}) {
        QFile::remove(keyFile());
        // The file object closes at the end of this block, so the key is on disk before load reads
        // it.
        if (!key.isEmpty()) {
            QFile file(keyFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(key);
        }
        EXPECT_EQ(load().Password, "") << key.size();
        // The field is empty now, but it was not changed by the user, so saving must not write
        // that emptiness over the sealed text. With the right key the password could still be
        // opened.
        EXPECT_EQ(savedValue("password"), sealed) << "a stored password nobody could read is kept";
    }
}

} // namespace

namespace {

TEST_F(OptionsContainerTest, KeyFileThatCannotBeWrittenCostsOnlyThePassword)
{
    QDir().mkpath(keyFile()); // a folder where the key file should be
    TOptionsContainer& options = load();
    options.Password = "secret";
    options.BoothsRefreshPeriod = 45;
    // The failure is reported only after the remaining options have been written, as the row check
    // below shows.
    EXPECT_THROW(options.Save(), std::runtime_error);
    // The members are reset by hand because savedValue would call Save again and throw.
    store.reset();
    database.reset();
    const QString rows = temp.isql("select config_key || '=' || config_value from CONFIG;");
    EXPECT_TRUE(rows.contains("booths_refresh_period=45")) << "keys after the password still saved";
    // Without a key there must be no password row at all, neither sealed nor plain.
    EXPECT_FALSE(rows.contains("password=")) << rows.toStdString();
}

} // namespace
