/*
 * Starts the program against a simulated service and checks what the operator is told and which
 * commands are left when the account, the working rates or the service fail. The fixture writes
 * the settings, the operator and the configuration first, because the sign-in happens inside the
 * start and reads them there. Message boxes are collected by the shop fixture, so a test compares
 * the whole list of texts and catches a warning that is repeated as well as one that is absent.
 * The last test has no operator's rights to check and varies only the way the service fails.
 */
#include "app/login.h"
#include "app/main.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/optionsContainer.h"
#include "support/QtPrinters.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString RatesWarning = QStringLiteral("Select working rates in the Options dialog\r\nA rates group gets its rates in "
                                            "Dialnook > Administrator > Rates: make the group there, fetch its rates "
                                            "from the service, then choose it as Working rates in Options.");
const QString ConnectAgain = QStringLiteral("Then choose Dialnook > Connect to the service: Booths, Calls, Operators and "
                                            "Rates come back once the service answers. Reports, Payments and backups "
                                            "work meanwhile.");

// A shop signed in (or not) to the simulator with the account stored in its configuration,
// logged in as one operator.
class SignInTest : public ::testing::Test
{
protected:
    TfMain& start(bool admin, const QString& accountPassword, bool workingRates)
    {
        shop.writeSettings(QStringLiteral("[config]\nrpcurl=%1\n").arg(sim.url()).toUtf8());
        shop.addOperator("clerk", "pw", admin);
        // The default group is 3, the group made here and the one RateInsert fills, so
        // workingRates alone decides whether the working group has a rate.
        QString sql = QStringLiteral("insert into CONFIG values ('username', '%1');"
                                     "insert into CONFIG values ('password', '%2');"
                                     "insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (3, 'Shop', 20);"
                                     "insert into CONFIG values ('default_rates_group_id', '3');")
                          .arg(sim.login, QString(accountPassword).replace("'", "''"));
        if (workingRates)
            sql += RateInsert;
        shop.database().isql(sql + "commit;");
        previous = ui::ModalDialogs::setRunner([](QDialog& dialog) {
            // The cast to a reference throws for any other dialog, so an unexpected modal dialog
            // can't be accepted as if it were the login.
            auto& login = dynamic_cast<TfLogin&>(dialog);
            login.edUsername->setText("clerk");
            login.edPassword->setText("pw");
            return int(QDialog::Accepted);
        });
        return shop.start();
    }
    void TearDown() override { ui::ModalDialogs::setRunner(std::move(previous)); }

    QList<bool> commands(TfMain& main) const
    {
        // The order is Booths, Calls, Operators, Rates, Options, Exit; the lists of true and false
        // in the tests follow it.
        return {main.aDialnookBooths->isEnabled(), main.aHistoryCalls->isEnabled(),
                main.aDialnookAdminOperators->isEnabled(), main.aDialnookAdminRates->isEnabled(),
                main.aDialnookAdminOptions->isEnabled(), main.aDialnookExit->isEnabled()};
    }

    // The closing semicolon separates this statement from the commit that start adds after it.
    static inline const QString RateInsert = QStringLiteral(
        "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, "
        "SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, "
        "MARGIN_PERCENT) values (3, '0044', 'United Kingdom', 0.1, 0.1, 0.2, 0.2, 0.1, 0.1, 0, 0, 100);");

    // Declared before the shop, so it is destroyed after it and the service is still there while
    // the program shuts down.
    ServiceSim sim;
    ShopFixture shop;
    ui::ModalDialogs::Runner previous;
};

TEST_F(SignInTest, RefusedAccountWarnsOnceAndLeavesOnlyOptionsToAnAdministrator)
{
    // Two things are wrong at once, the password and the empty rates group, yet one box is
    // expected: the account's.
    TfMain& main = start(true, "wrong", false);
    ASSERT_TRUE(main.Started());
    EXPECT_EQ(shop.boxes.texts(),
              QStringList({AccountWarning + "\r\n" + ConnectAgain + "\r\nXMLRPC.Authorize: response not ok"}))
        << "no rates warning after a failed sign-in, and the operation named once";
    // Only Options, where an administrator can correct the account, and Exit stay enabled.
    EXPECT_EQ(commands(main), QList<bool>({false, false, false, false, true, true}));
    // The shop's own records need no service.
    for (QAction* own : {main.aHistoryReports, main.aHistoryPayments, main.aDialnookBackup, main.aHelpContents})
        EXPECT_TRUE(own->isEnabled()) << own->text().toStdString();
    EXPECT_TRUE(main.aDialnookConnect->isEnabled());
}

TEST_F(SignInTest, EmptyWorkingGroupWarnsOnceAndTheBoothsCommandRefusesUntilRatesExist)
{
    TfMain& main = start(true, sim.password, false);
    ASSERT_TRUE(main.Started());
    EXPECT_EQ(shop.boxes.texts(), QStringList({RatesWarning}));
    // An empty group disables nothing. The Booths command stays enabled and makes its check when
    // triggered, which is why the same warning comes a second time below.
    EXPECT_EQ(commands(main), QList<bool>({true, true, true, true, true, true}));
    main.aDialnookBooths->trigger();
    EXPECT_EQ(shop.boxes.texts(), QStringList({RatesWarning, RatesWarning}));

    db::Query insert(main.Shop().dbDialnook, main.Shop().trDefaultUpdate());
    // chopped(1) takes off the semicolon: it ends a statement in a script and isn't part of the
    // statement a query runs.
    insert.setSql(RateInsert.chopped(1));
    insert.exec();
    // The commit makes the row visible to other transactions, such as the one in which the command
    // looks for rates.
    main.Shop().trDefaultUpdate().commit();
    main.aDialnookBooths->trigger();
    EXPECT_EQ(shop.boxes.texts().size(), 2) << "rates fetched later let the command through without a restart";
}

TEST_F(SignInTest, OperatorWithoutRightsNeverGetsTheAdministratorCommands)
{
    // The account is right and the rates exist, so the three disabled commands, Operators, Rates
    // and Options, can only come from the operator's lack of rights.
    TfMain& main = start(false, sim.password, true);
    ASSERT_TRUE(main.Started());
    EXPECT_TRUE(shop.boxes.texts().isEmpty()) << shop.boxes.texts().join("; ").toStdString();
    EXPECT_EQ(commands(main), QList<bool>({true, true, false, false, false, true}));
}

// The account warning stays first; the failure's own message under it tells a service
// that is down from a wrong password.
TEST(SignInFailure, TheWarningNamesItsCause)
{
    struct Case { const char* kind; const char* code; const char* cause; };
    // Only the http fault has a text of its own to look for, the status 503. The other two repeat
    // the prefix as their cause, so for them the last line is checked only for naming the
    // operation.
    const Case cases[] = {
        {"http", "503", "503"},
        {"malformed", "", "XMLRPC.Authorize: "},
        {"truncated", "", "XMLRPC.Authorize: "},
    };
    ServiceSim sim;
    for (const Case& c : cases) {
        // A new shop for each case starts with no boxes, so a count of one belongs to this case
        // alone.
        ShopFixture shop;
        shop.connectService(sim);
        ServiceSim::Fields fault{{"kind", c.kind}, {"action", "auth"}};
        if (*c.code)
            fault.append(qMakePair(QString("code"), QString(c.code)));
        // The fault has to be in place before the start, as that is when the account is
        // authorized.
        sim.control("fault", fault);
        TfMain& main = shop.start();
        ASSERT_TRUE(main.Started()) << c.kind;
        ASSERT_EQ(shop.boxes.boxes.size(), 1) << c.kind << ": " << shop.boxes.texts().join("; ").toStdString();
        EXPECT_EQ(shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Warning);
        const QStringList lines = shop.boxes.boxes[0].text.split("\r\n");
        // The warning, the advice to connect again and the cause make three lines; a split at
        // "\r\n" would show a fourth if the failure's message were given twice.
        ASSERT_EQ(lines.size(), 3) << c.kind << ": " << shop.boxes.boxes[0].text.toStdString();
        EXPECT_EQ(lines[0], AccountWarning) << c.kind;
        EXPECT_EQ(lines[1], ConnectAgain) << c.kind;
        EXPECT_TRUE(lines[2].startsWith("XMLRPC.Authorize: ") && lines[2].contains(c.cause))
            << c.kind << ": " << lines[2].toStdString();
    }
}

} // namespace
