/*
 * Checks what the options dialog shows on opening and how its currency controls react to one
 * another. Tests write CONFIG rows and the settings file first, then Start loads them, and scripts
 * passed to Open inspect the controls. Apart from one opening that presses OK, the scripts return
 * Rejected, so a choice made in one opening is not saved for the next. The last test connects a
 * simulated service and has to end the shop before the simulator goes.
 */
#include "options/OptionsFixture.h"

#include "platform/ui/Translations.h"
#include "support/ServiceSim.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Points the service at this machine itself, so a request made here would not leave it. The text
// ends with a line break, which lets a test append further sections directly.
const QByteArray NoService = "[config]\nrpcurl=http://127.0.0.1:9/rpc\n";

TEST_F(OptionsTest, OpeningFallsBackToEuroDecodesTheDisclaimerAndReadsAnOldEuroByte)
{
    // No currency has the id 99, so the dialog falls back to the euro, whose id is 1 and whose
    // rate is fixed at 1.
    Config({{"currency_id", "99"}, {"currency_code", "XXX"}, {"exchange_rate", "1"}});
    // The sign is a single byte that is not valid UTF-8 by itself, and the disclaimer is in its
    // stored, encoded form; it has to come out as two lines.
    shop.writeSettings(NoService + "[invoice]\nUseEuro=0\nCurrencySign=\x88\nDisclaimer=|Thank you|+Welcome\n");
    Start();
    Open([](TfOptions& d) {
        EXPECT_EQ(d.lcbCurrency->currentText(), "Euro (EUR)");
        EXPECT_EQ(d.edExchangeRate->text(), "1");
        EXPECT_FALSE(d.edExchangeRate->isEnabled());
        EXPECT_FALSE(d.btnUpdateNow->isEnabled());
        EXPECT_FALSE(d.rbEuro->isChecked()) << "the stored invoice currency wins over the euro reaction";
        EXPECT_TRUE(d.rbLocal->isChecked());
        // With the euro as currency the local choice is hidden, yet it stays checked because the
        // file says UseEuro=0.
        EXPECT_TRUE(d.rbLocal->isHidden());
        EXPECT_FALSE(d.edCurrencySign->isHidden());
        EXPECT_EQ(d.edCurrencySign->text(), QString::fromUtf8("€")) << "byte 0x88 of an older installation";
        EXPECT_EQ(d.edDisclaimer->toPlainText(), "Thank you\nWelcome");
        EXPECT_EQ(d.focusWidget(), d.edGraceTime);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Store().CurrencyId, 1) << "the fallback holds although the dialog was cancelled";
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();

    // A second opening saved without a change: reading and writing alone convert the sign. It
    // becomes the three bytes E2 82 AC, none of which is 0x88, so the last check proves that the
    // old byte is gone.
    EXPECT_EQ(Open(Ok), QDialog::Accepted);
    const QByteArray file = SettingsFile();
    EXPECT_TRUE(file.contains("UseEuro=0\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("CurrencySign=\xe2\x82\xac\n")) << "the euro sign in UTF-8";
    EXPECT_FALSE(file.contains('\x88'));
}

// The database names its currencies in English; a Bulgarian or Russian counter reads
// them in its own language, in its own order, and the stored euro is still found.
TEST_F(OptionsTest, CurrencyNamesReadInTheWindowsLanguage)
{
    // The language holds for the whole process, so it is installed before the shop starts and set
    // back at the end for the tests that follow.
    ui::Translations::install(QStringLiteral("bg"));
    Config({{"currency_id", "15"}, {"currency_code", "BGN"}, {"exchange_rate", "1.95583"}});
    shop.writeSettings(NoService);
    Start();
    Open([](TfOptions& d) {
        EXPECT_EQ(d.lcbCurrency->currentText(), QStringLiteral("Български лев (BGN)"));
        const int euro = d.lcbCurrency->findText(QStringLiteral("Евро (EUR)"));
        const int lev = d.lcbCurrency->findText(QStringLiteral("Български лев (BGN)"));
        EXPECT_GE(euro, 0);
        EXPECT_LT(lev, euro) << "Б before Е, as Bulgarian sorts";
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString() << ": the euro is found by its stored name";
    ui::Translations::install(QStringLiteral("en"));
}

// The euro is found by its name, and "EURO" does not match "Euro". Even the currency with the code
// EUR then counts as local: its rate can be edited and the local choice is shown with EUR as its
// caption.
TEST_F(OptionsTest, WithoutACurrencyNamedEuroEveryOpeningSaysSoAndEveryCurrencyIsLocal)
{
    shop.database().isql("update CURRENCIES set DESCRIPTION = 'EURO' where CODE = 'EUR'; commit;");
    Config({{"currency_id", "1"}, {"currency_code", "EUR"}});
    Start();
    // Two openings, because the message has to come each time and not just once per run.
    for (int opening = 0; opening < 2; ++opening)
        Open([](TfOptions& d) {
            EXPECT_EQ(d.lcbCurrency->currentText(), "EURO (EUR)");
            EXPECT_TRUE(d.edExchangeRate->isEnabled());
            EXPECT_FALSE(d.rbLocal->isHidden());
            EXPECT_EQ(d.rbLocal->text(), "EUR");
            return int(QDialog::Rejected);
        });
    EXPECT_EQ(boxes.texts(), QStringList({"Unable to find default Euro currency!", "Unable to find default Euro currency!"}));
    EXPECT_EQ(boxes.boxes.first().kind, ui::MessageBoxes::Kind::Error);
}

// Each case starts from a dollar shop with invoices and credit in local currency. Choosing the
// euro sets the rate to 1, locks it and moves both pairs to euro. Choosing the pound changes only
// the captions: the dollar's 1.085 stays in the field until someone updates it.
TEST_F(OptionsTest, ChoosingACurrencyRelabelsTheLocalChoicesOrSwitchesToEuro)
{
    struct Case
    {
        const char* name;
        const char* currency;
        const char* rate;
        bool rateEnabled;
        bool localShown;
        const char* localCaption;
        bool invoiceInEuro;
        bool creditInEuro;
    };
    const Case cases[] = {
        {"euro chosen", "Euro (EUR)", "1", false, false, "EUR", true, true},
        {"another currency", "Pound Sterling (GBP)", "1.085", true, true, "GBP", false, false},
    };
    Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.085"}, {"show_credit_in_euro", "0"}});
    shop.writeSettings(NoService + "[invoice]\nUseEuro=0\nCurrencySign=$\n");
    Start();
    for (const Case& c : cases)
        Open([&](TfOptions& d) {
            // Holds in the second case too, since the euro chosen in the first was cancelled.
            EXPECT_EQ(d.rbLocal->text(), "USD") << c.name;
            Choose(d.lcbCurrency, c.currency);
            EXPECT_EQ(d.edExchangeRate->text(), c.rate) << c.name;
            EXPECT_EQ(d.lbWorkingCurrency->text(), c.localCaption) << c.name;
            for (QWidget* control : std::initializer_list<QWidget*>{d.edExchangeRate, d.btnUpdateNow, d.lbEUR,
                                                                    d.lbWorkingCurrency})
                EXPECT_EQ(control->isEnabled(), c.rateEnabled) << c.name;
            for (QRadioButton* local : {d.rbLocal, d.rbCreditCurrencyLocal}) {
                EXPECT_EQ(!local->isHidden(), c.localShown) << c.name;
                // The caption follows the currency even while the button is hidden, as with "EUR"
                // in the first case.
                EXPECT_EQ(local->text(), c.localCaption) << c.name;
            }
            EXPECT_EQ(d.rbEuro->isChecked(), c.invoiceInEuro) << c.name;
            EXPECT_EQ(d.rbCreditCurrencyEuro->isChecked(), c.creditInEuro) << c.name;
            // The sign can be edited only for invoices in local currency.
            EXPECT_EQ(d.edCurrencySign->isHidden(), c.invoiceInEuro) << c.name;
            return int(QDialog::Rejected);
        });
}

TEST_F(OptionsTest, EuroInvoicesCarryTheEuroSignWhichStaysWhenSwitchingToLocal)
{
    Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.085"}});
    shop.writeSettings(NoService + "[invoice]\nUseEuro=0\nCurrencySign=$\n");
    Start();
    Open([](TfOptions& d) {
        EXPECT_EQ(d.edCurrencySign->text(), "$");
        // Replaces the "$" and hides the field; going back to local shows the field again but does
        // not bring the "$" back.
        d.rbEuro->click();
        EXPECT_TRUE(d.edCurrencySign->isHidden());
        EXPECT_TRUE(d.lbCurrencySign->isHidden());
        EXPECT_EQ(d.edCurrencySign->text(), QString::fromUtf8("€"));
        d.rbLocal->click();
        EXPECT_FALSE(d.edCurrencySign->isHidden());
        EXPECT_FALSE(d.lbCurrencySign->isHidden());
        EXPECT_EQ(d.edCurrencySign->text(), QString::fromUtf8("€"));
        // If both pairs shared one exclusive group, this click would uncheck rbLocal.
        d.rbCreditCurrencyLocal->click();
        EXPECT_TRUE(d.rbLocal->isChecked()) << "the credit pair is a choice of its own";
        return int(QDialog::Rejected);
    });
}

// Without a sign-in the button neither changes the rate nor reports anything.
TEST_F(OptionsTest, UpdateNowDoesNothingWhileNotSignedIn)
{
    Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.2"}});
    Start();
    Open([](TfOptions& d) {
        d.btnUpdateNow->click();
        EXPECT_EQ(d.edExchangeRate->text(), "1.2");
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
}

TEST_F(OptionsTest, UpdateNowFetchesTheChosenCurrencysRateWhenSignedIn)
{
    ServiceSim sim;
    // Has to come before Start, which signs in to the service.
    shop.connectService(sim);
    Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.2"}});
    Start(true);
    Open([&](TfOptions& d) {
        // The chosen currency counts, not the stored dollar: the simulator's rate for the pound is
        // 0.856.
        Choose(d.lcbCurrency, "Pound Sterling (GBP)");
        d.btnUpdateNow->click();
        EXPECT_EQ(d.edExchangeRate->text(), "0.856");
        sim.control("fault", {{"kind", "http"}, {"action", "exchange_rate"}});
        // Differs from the fetched 0.856, so a rate that was kept can be told from one that was
        // fetched again.
        Retype(d.edExchangeRate, "0.9");
        d.btnUpdateNow->click();
        EXPECT_EQ(d.edExchangeRate->text(), "0.9") << "a failed request leaves the typed rate";
        return int(QDialog::Rejected);
    });
    // Only the failed request reports. The assertion stops the test here if there is no box,
    // because first() needs a list that is not empty.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith("The telephony service did not send the exchange rate of GBP;"))
        << boxes.texts().first().toStdString();
    // The main text is for the operator; the name of the failed call appears in the details.
    EXPECT_TRUE(boxes.details().first().startsWith("XMLRPC.GetExchangeRate: ")) << boxes.details().first().toStdString();
    Stop(); // before the simulator: the program's connection to it would hold it up
}

} // namespace
