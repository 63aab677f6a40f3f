/*
 * Works the options dialog as a user would and checks where OK, Cancel, Escape and leaving a field
 * put the values. A test calls Start, then Open with a function that plays the user and returns
 * the dialog's result, which ends up in lastResult. Saved values are looked up in the store in
 * memory, the CONFIG table and the settings file, while recalculations, probe.messages and boxes
 * collect the side effects. Those lists grow from one Open to the next, so the tables clear
 * between cases what a case may have filled. The recalculation is a hook that some tests replace
 * to make it fail or commit.
 */
#include "options/OptionsFixture.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/messages.h"
#include "shop/shop.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// The shop works in US dollars, shows the credit in euro and prints euro invoices.
class OptionsSavingTest : public OptionsTest
{
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.085"},
                {"show_credit_in_euro", "-1"}, {"grace_time", "5"}, {"billing_step_1", "30"},
                {"billing_step_2", "6"}, {"default_rates_group_id", "1"}});
        shop.writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n[invoice]\nUseEuro=1\nCompanyName=Corner shop\n");
    }

    // The store's values that the dialog edits, as one text.
    QString StoreText()
    {
        const TOptionsContainer& s = Store();
        // Both texts go into one arg call, so that a %N typed in the user name is not taken for
        // the password's place. The two flags stand together without a space: 10 means
        // AllowCallsOnClose 1 and ConfirmBoothActions 0.
        return QStringLiteral("%1/%2/%3 %4 %5:%6 cur %7 %8 %9 group %10 %11%12 credit %13")
            .arg(s.GraceTime).arg(s.BillingStep1).arg(s.BillingStep2).arg(s.BoothsRefreshPeriod)
            .arg(s.Username, s.Password).arg(s.CurrencyId).arg(s.CurrencyCode).arg(s.ExchangeRate)
            .arg(s.DefaultRatesGroupId).arg(s.AllowCallsOnClose).arg(s.ConfirmBoothActions).arg(s.ShowCreditInEuro);
    }

    QString ConfigRow(const char* key) { return Store().ReadValue(key); }

    // The journal's entries as "kind|before|after".
    QStringList Journaled()
    {
        db::Database& database = shop.context()->dbDialnook;
        db::Query query(database, database.defaultTransaction());
        query.setSql("select KIND, BEFORE_VALUE, AFTER_VALUE from JOURNAL order by ENTRY_NO");
        query.exec();
        QStringList entries;
        while (query.next())
            entries.append(QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()}
                               .join('|'));
        query.close();
        // Ends the transaction the read used, so that a later call starts a new one and sees
        // entries written since.
        database.defaultTransaction().commit();
        return entries;
    }
};

// Runs each case on a fresh Start from dollars at 1.085. A new rate calls for a recalculation,
// which asks only if the currency stayed the same. A new currency at the old rate leaves the
// prices alone, as the same factor still holds, and the credit currency sends a notice of its own.
TEST_F(OptionsSavingTest, CurrencyChangesSetOffTheRecalculationAndTheNoticesTheyCall)
{
    struct Case
    {
        const char* name;
        const char* currency;   // null: unchanged
        const char* rate;       // null: unchanged
        bool creditInLocal;
        std::vector<bool> recalculations;   // one entry per run: whether it asked
        QList<int> notices;
    };
    // The last case differs by 1e-14, which must count as a new rate. A tolerant comparison would
    // miss it: qFuzzyCompare takes 1.085 and 1.08500000000001 as equal, since 1e-14 * 1e12 = 0.01
    // is below 1.085.
    const Case cases[] = {
        {"same rate and currency", nullptr, nullptr, false, {}, {}},
        {"new rate, same currency", nullptr, "1.09", false, {true}, {WM_USER}},
        {"new currency and new rate", "Pound Sterling (GBP)", "0.856", false, {false}, {WM_USER}},
        {"new currency, same rate", "Swiss Franc (CHF)", nullptr, false, {}, {WM_USER}},
        {"credit currency only", nullptr, nullptr, true, {}, {WM_USER + 2}},
        {"a rate differing in the last digit", nullptr, "1.08500000000001", false, {true}, {WM_USER}},
    };
    for (const Case& c : cases) {
        Start();
        Open([&](TfOptions& d) {
            if (c.currency)
                Choose(d.lcbCurrency, c.currency);
            if (c.rate)
                Retype(d.edExchangeRate, c.rate);
            if (c.creditInLocal)
                d.rbCreditCurrencyLocal->click();
            return Ok(d);
        });
        EXPECT_EQ(lastResult, QDialog::Accepted) << c.name;
        EXPECT_EQ(recalculations, c.recalculations) << c.name;
        EXPECT_EQ(probe.messages, c.notices) << c.name;
        // In CONFIG at once: a recalculation commits its prices at once as well.
        EXPECT_EQ(ConfigRow("currency_code"), Store().CurrencyCode) << c.name;
        // Compared exactly, so the text in CONFIG has to carry enough digits for 1.08500000000001
        // to come back as the same double.
        EXPECT_EQ(ConfigRow("exchange_rate").toDouble(), Store().ExchangeRate) << c.name;
        EXPECT_EQ(ConfigRow("show_credit_in_euro"), c.creditInLocal ? "0" : "-1") << c.name;
        EXPECT_EQ(ConfigRow("currency_id").toInt(), Store().CurrencyId) << c.name;
        if (c.currency) {
            // Cuts the code out of the brackets: "Pound Sterling (GBP)" has 20 characters, so
            // mid(16, 3) gives GBP.
            EXPECT_EQ(Store().CurrencyCode, QString(c.currency).mid(QString(c.currency).size() - 4, 3)) << c.name;
        }
        EXPECT_TRUE(boxes.boxes.isEmpty()) << c.name << ": " << boxes.texts().join("; ").toStdString();
        // Back to the starting point for the next case.
        Stop();
        // Written while the shop is stopped, so that the next Start begins with these values and
        // not with those the case saved.
        Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.085"}, {"show_credit_in_euro", "-1"}});
        recalculations.clear();
        probe.messages.clear();
    }
}

// The rate and the prices for it are stored together: a failed recalculation stores
// neither, the dialog stays open and no window relabels.
TEST_F(OptionsSavingTest, AFailedRecalculationStoresNoCurrencySettingAndSaysSo)
{
    Start();
    // Fails as a recalculation does when another writer holds a rate. The exception's text must
    // reach the user as the box's details, under a message that says what to do.
    options->RecalculateRates = [](bool, double, db::Transaction&) {
        throw std::runtime_error("lock conflict on no wait transaction");
    };
    Open([](TfOptions& d) {
        Retype(d.edExchangeRate, "2");
        return Ok(d);
    });
    EXPECT_NE(lastResult, QDialog::Accepted);
    EXPECT_EQ(boxes.texts(), QStringList({"The rates could not be recalculated for the new exchange rate. The exchange"
                                          " rate, the currency and the prices stay as they were; check that the database"
                                          " server is running, then press OK again."}));
    EXPECT_EQ(boxes.details(), QStringList({"lock conflict on no wait transaction"}));
    EXPECT_TRUE(probe.messages.isEmpty());
    EXPECT_EQ(ConfigRow("exchange_rate"), "1.085");
    EXPECT_DOUBLE_EQ(Store().ExchangeRate, 1.085);
}

// OK journals what it changed, in the transaction of the exchange rate: a refused one
// leaves no entry, and an OK that changes nothing none either.
TEST_F(OptionsSavingTest, OkJournalsWhatChangedAndARefusedOkNothing)
{
    Start();
    options->RecalculateRates = [](bool, double, db::Transaction&) {
        throw std::runtime_error("lock conflict on no wait transaction");
    };
    Open([](TfOptions& d) {
        Retype(d.edExchangeRate, "2");
        return Ok(d);
    });
    EXPECT_EQ(Journaled(), QStringList());

    // Replaces the failing hook by one that commits the transaction it is given, so that what OK
    // wrote there is kept.
    options->RecalculateRates = [](bool, double, db::Transaction& transaction) { transaction.commit(); };
    // The first run saves the three values. The second types the same ones again, so nothing
    // differs from what is stored and no second entry may appear.
    for (int run = 0; run < 2; ++run)
        Open([](TfOptions& d) {
            Retype(d.edGraceTime, "3");
            Retype(d.edExchangeRate, "2");
            Retype(d.edPassword, "s3cret");
            return Ok(d);
        });
    // One entry holds the old and the new values of one OK. The password shows up only as changed,
    // on the after side, so that the journal does not give it away.
    EXPECT_EQ(Journaled(), QStringList({"options-save|grace_time=5; exchange_rate=1.085|grace_time=3; password changed;"
                                        " exchange_rate=2"}))
        << "the second OK changed nothing";
    EXPECT_FALSE(Journaled().join(' ').contains("s3cret"));
}

TEST_F(OptionsSavingTest, EveryFieldGoesWhereItBelongs)
{
    Start();
    Open([](TfOptions& d) {
        Retype(d.edGraceTime, "3");
        Retype(d.edBillingStep1, "60");
        Retype(d.edBillingStep2, "10");
        Retype(d.edRefreshPeriod, "20");
        Retype(d.edUsername, "shop");
        Retype(d.edPassword, "p w+|");
        Choose(d.lcbRatesGroup, "Night");
        // A click toggles, so the 10 expected below means that this box was off before and the
        // next one on.
        d.cbAllowCallsOnClose->click();
        d.cbConfirmBoothActions->click();
        d.rbLocal->click();
        Retype(d.edCurrencySign, "$");
        Retype(d.edCompanyAddress, "1 High Street");
        return Ok(d);
    });
    EXPECT_EQ(StoreText(), "3/60/10 20 shop:p w+| cur 2 USD 1.085 group 2 10 credit 1");
    // Keys already in the section keep their place and new ones follow them; the untouched
    // disclaimer is written too, as an empty value.
    const QByteArray file = SettingsFile();
    EXPECT_TRUE(file.contains("[invoice]\nUseEuro=0\nCompanyName=Corner shop\nCurrencySign=$\nCompanyAddress=1 High Street\n"
                              "Disclaimer=\n"))
        << file.toStdString();
    EXPECT_TRUE(file.contains("rpcurl=http://127.0.0.1:9/rpc\n")) << "the other sections stay";
}

TEST_F(OptionsSavingTest, DisclaimerLinesRoundTripThroughTheSettingsFile)
{
    Start();
    Open([](TfOptions& d) {
        d.edDisclaimer->setFocus();
        QTest::keyClicks(d.edDisclaimer, "Thank you");
        QTest::keyClick(d.edDisclaimer, Qt::Key_Return);
        QTest::keyClicks(d.edDisclaimer, "Welcome");
        return Ok(d);
    });
    // Two lines of text share one line of the file: the first goes between bars, then a plus joins
    // the second, written without bars.
    EXPECT_TRUE(SettingsFile().contains("Disclaimer=|Thank you|+Welcome\n")) << SettingsFile().toStdString();
    // Opens the dialog again to see the value decoded, and rejects it so that this look saves
    // nothing.
    Open([](TfOptions& d) {
        EXPECT_EQ(d.edDisclaimer->toPlainText(), "Thank you\nWelcome");
        return int(QDialog::Rejected);
    });
}

TEST_F(OptionsSavingTest, CancelLeavesTheSettingsFileAndTheStoreAsTheyWere)
{
    Start();
    const QByteArray file = SettingsFile();
    const QString store = StoreText();
    Open([](TfOptions& d) {
        Retype(d.edGraceTime, "9");
        Choose(d.lcbCurrency, "Euro (EUR)");
        Retype(d.edCompanyName, "Another shop");
        d.rbCreditCurrencyEuro->click();
        d.btnCancel->click();
        return d.result();
    });
    EXPECT_EQ(lastResult, QDialog::Rejected);
    EXPECT_EQ(SettingsFile(), file);
    EXPECT_EQ(StoreText(), store);
    EXPECT_EQ(ConfigRow("currency_code"), "USD");
    EXPECT_TRUE(recalculations.empty());
    EXPECT_TRUE(probe.messages.isEmpty());
}

TEST_F(OptionsSavingTest, EscapeAndTheTitleBarAskAboutUnsavedChangesOnly)
{
    using Answer = ui::MessageBoxes::Answer;
    const QString asked = "Save changes?";
    struct Case
    {
        const char* name;
        const char* graceTime;
        bool titleBar;
        Answer answer;
        QStringList boxes;
        int result;
        int stored;
        // Needed beside result, because QDialog::Rejected is 0, the same as the result of a dialog
        // that has not finished.
        bool open;
    };
    // The cases build on one another: the 9 saved by the fourth is the stored value for the last
    // two. The first types 5 over 5, so a change is judged by value and not by whether the field
    // was touched.
    const Case cases[] = {
        {"retyped as it was: Escape closes at once", "5", false, Answer::Yes, {}, QDialog::Rejected, 5, false},
        {"a change, No discards it", "9", false, Answer::No, {asked}, QDialog::Rejected, 5, false},
        {"a change, Cancel stays open", "9", false, Answer::Cancel, {asked}, 0, 5, true},
        {"a change, Yes saves it", "9", false, Answer::Yes, {asked}, QDialog::Accepted, 9, false},
        {"the title bar's close asks too", "7", true, Answer::No, {asked}, QDialog::Rejected, 9, false},
        {"Yes to a change that does not convert keeps it open", "", false, Answer::Yes,
         {asked, "Grace time must be a whole number of seconds."}, 0, 9, true},
    };
    Start();
    for (const Case& c : cases) {
        boxes.boxes.clear();
        boxes.answers = {c.answer};
        bool open = false;
        Open([&](TfOptions& d) {
            // Shown first, or isVisible below would be false whether or not the dialog closed.
            ShowActive(d);
            Retype(d.edGraceTime, c.graceTime);
            if (c.titleBar)
                d.close();
            else
                QTest::keyClick(d.edGraceTime, Qt::Key_Escape);
            open = d.isVisible();
            return d.result();
        });
        EXPECT_EQ(boxes.texts(), c.boxes) << c.name;
        EXPECT_EQ(lastResult, c.result) << c.name;
        EXPECT_EQ(Store().GraceTime, c.stored) << c.name;
        EXPECT_EQ(open, c.open) << c.name;
        if (!c.boxes.isEmpty()) {
            EXPECT_EQ(boxes.boxes[0].buttons, ui::MessageBoxes::Buttons::YesNoCancel) << c.name;
        }
    }
}

TEST_F(OptionsSavingTest, AFieldThatDoesNotConvertKeepsTheDialogOpenAndSavesNothing)
{
    struct Case
    {
        const char* name;
        // A pointer to member lets the table name a field before there is a dialog; d.*c.field
        // finds it in the one now open.
        QLineEdit* TfOptions::*field;
        const char* text;
        const char* message;
    };
    const char* step = "Billing step must be a whole number of seconds, at least 1.";
    const char* rate = "Exchange rate must be a positive number of local units per euro.";
    // 99999999999 consists of digits but exceeds the largest int, 2147483647, so it must be
    // refused like an empty field rather than be cut to some other number.
    const Case cases[] = {
        {"empty grace time", &TfOptions::edGraceTime, "", "Grace time must be a whole number of seconds."},
        {"empty first step", &TfOptions::edBillingStep1, "", step},
        {"second step 0", &TfOptions::edBillingStep2, "0", step},
        {"grace time past the integers", &TfOptions::edGraceTime, "99999999999", "Grace time must be a whole number of seconds."},
        {"rate not a number", &TfOptions::edExchangeRate, "abc", rate},
        {"rate 0", &TfOptions::edExchangeRate, "0", rate},
        {"negative rate", &TfOptions::edExchangeRate, "-1.5", rate},
        {"empty rate", &TfOptions::edExchangeRate, "", rate},
    };
    Start();
    const QByteArray file = SettingsFile();
    const QString store = StoreText();
    for (const Case& c : cases) {
        Open([&](TfOptions& d) {
            ShowActive(d);
            // These changes are valid by themselves. They would show up in the file or the store
            // if OK saved fields before it had checked them all.
            Retype(d.edCompanyName, "Changed");
            Retype(d.edRefreshPeriod, "60");
            d.rbCreditCurrencyLocal->click();
            (d.*c.field)->setText(c.text);
            d.btnOk->click();
            EXPECT_TRUE(d.isVisible()) << c.name;
            EXPECT_EQ(d.focusWidget(), d.*c.field) << c.name;
            EXPECT_TRUE((d.*c.field)->isVisible()) << c.name << ": the field's page in front";
            return d.result();
        });
        EXPECT_NE(lastResult, QDialog::Accepted) << c.name;
        EXPECT_EQ(boxes.texts(), QStringList({c.message})) << c.name;
        EXPECT_EQ(SettingsFile(), file) << c.name;
        EXPECT_EQ(StoreText(), store) << c.name;
        EXPECT_EQ(ConfigRow("show_credit_in_euro"), "-1") << c.name;
        EXPECT_TRUE(probe.messages.isEmpty()) << c.name;
        boxes.boxes.clear();
    }
}

TEST_F(OptionsSavingTest, RefreshPeriodBelowFifteenIsCheckedOnLeavingTheFieldAndOnOk)
{
    const QString warning = "The refresh period cannot be less than 15 seconds.";
    struct Case
    {
        const char* name;
        std::function<void(TfOptions&)> leave;
        int result;
        int stored;
        const char* fieldAfter;
        bool focusBack;
    };
    // The typed 5 can meet the limit of 15 at two points. Enter saves without moving the focus, so
    // the save warns and stores 15 while the field still reads 5. The other ways out take the
    // focus away first: the field warns and corrects itself to 15, and OK then finds nothing to
    // warn about. Cancel stores nothing, so 30 stays. Moving to another control brings the focus
    // back.
    const Case cases[] = {
        {"Enter in the field: the save warns", [](TfOptions& d) { QTest::keyClick(d.edRefreshPeriod, Qt::Key_Return); },
         QDialog::Accepted, 15, "5", false},
        {"mouse on OK: the field warns first", [](TfOptions& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); },
         QDialog::Accepted, 15, "15", false},
        {"mouse on Cancel", [](TfOptions& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }, QDialog::Rejected,
         30, "15", false},
        {"mouse on another field", [](TfOptions& d) { QTest::mouseClick(d.edGraceTime, Qt::LeftButton); }, 0, 30, "15",
         true},
        {"Tab to the next control", [](TfOptions& d) { QTest::keyClick(d.edRefreshPeriod, Qt::Key_Tab); }, 0, 30, "15",
         true},
    };
    Start();
    for (const Case& c : cases) {
        Open([&](TfOptions& d) {
            ShowActive(d);
            d.edRefreshPeriod->setFocus();
            Retype(d.edRefreshPeriod, "5");
            c.leave(d);
            // Delivers what the move has posted, so that text and focus are checked in their final
            // state.
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(d.edRefreshPeriod->text(), c.fieldAfter) << c.name;
            if (c.focusBack) {
                EXPECT_EQ(d.focusWidget(), d.edRefreshPeriod) << c.name;
            }
            return d.result();
        });
        EXPECT_EQ(lastResult, c.result) << c.name;
        EXPECT_EQ(boxes.texts(), QStringList({warning})) << c.name << ": exactly one warning";
        EXPECT_EQ(Store().BoothsRefreshPeriod, c.stored) << c.name;
        boxes.boxes.clear();
        // The cases that saved left 15 here, while the next case counts on 30 being stored.
        Store().BoothsRefreshPeriod = 30;
    }
}


TEST_F(OptionsSavingTest, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpenWithTheCurrencyUnsaved)
{
    Start();
    // A folder where the file should be: no write can replace it, whoever runs the test.
    QFile::remove(shop.file(".ini"));
    ASSERT_TRUE(QDir().mkdir(shop.file(".ini")));
    const QString store = StoreText();
    Open([](TfOptions& d) {
        Retype(d.edExchangeRate, "2");
        return Ok(d);
    });
    EXPECT_NE(lastResult, QDialog::Accepted);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith("The options were not saved: the settings file cannot be written."))
        << boxes.texts().first().toStdString();
    EXPECT_TRUE(boxes.details().first().startsWith("Cannot write the settings file")) << boxes.details().first().toStdString();
    EXPECT_EQ(StoreText(), store);
    EXPECT_EQ(ConfigRow("exchange_rate"), "1.085");
    // Empty because the settings file is tried first: its failure ends the save before the prices
    // are touched.
    EXPECT_TRUE(recalculations.empty());
    QDir().rmdir(shop.file(".ini"));
}

} // namespace
