/*
 * Starts the whole program on a temporary shop and checks what an operator meets: sign-in,
 * refusals, settings, relayed notifications, actions and the Window menu. The order matters: rows,
 * settings and the dialog script have to be in place before start(), because start() itself runs
 * the sign-in and reads the settings. Modal dialogs are answered by a runner set on
 * ui::ModalDialogs, message boxes collect in shop.boxes, and what the program stored is read with
 * isql after stop().
 */
#include "app/about.h"
#include "app/helpContents.h"
#include "app/login.h"
#include "app/main.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/Operator.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Answers the login dialog from a list of (user name, password) attempts; an attempt
// with no user name cancels.
class LoginScript
{
public:
    // The parameter hides the member of the same name and is moved from here, so the lambda below
    // has to say this->attempts to reach the list.
    explicit LoginScript(QList<QPair<QString, QString>> attempts) : attempts(std::move(attempts))
    {
        // The runner holds this, so the script must live as long as the runner is installed; the
        // destructor puts the earlier one back.
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            auto* login = dynamic_cast<TfLogin*>(&dialog);
            // Other dialogs, and a login past the end of the list, are rejected before shown is
            // raised: shown counts only the attempts taken from the list.
            if (!login || this->attempts.isEmpty())
                return int(QDialog::Rejected);
            ++shown;
            // Read before setText overwrites it, so this is what the program left in the field.
            passwordsLeft << login->edPassword->text();
            const auto [user, password] = this->attempts.takeFirst();
            // Only a null QString cancels; QString("") is empty but not null and would be typed as
            // an empty name.
            if (user.isNull())
                return int(QDialog::Rejected);
            login->edUsername->setText(user);
            login->edPassword->setText(password);
            return int(QDialog::Accepted);
        });
    }
    ~LoginScript() { ui::ModalDialogs::setRunner(std::move(previous)); }
    int shown = 0;
    QStringList passwordsLeft;   // what the password field held as the dialog came back

private:
    QList<QPair<QString, QString>> attempts;
    ui::ModalDialogs::Runner previous;
};

TEST(StartUp, WithoutOperatorsRunsAsNamelessOperatorWithoutDialog)
{
    ShopFixture shop;
    LoginScript login({});
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();
    EXPECT_EQ(login.shown, 0);
    EXPECT_EQ(main.Shop().CurrentOperator->OperatorId, 0);
    EXPECT_FALSE(main.Shop().CurrentOperator->IsAdmin);
    EXPECT_EQ(main.StatusPanel1->text(), "Operator: ") << "no empty parentheses for an operator without names";
    EXPECT_TRUE(main.StatusPanel0->text().startsWith("Version: "));
    EXPECT_EQ(main.windowTitle(), "Dialnook");
}

TEST(StartUp, LoginLoopTakesOnlyExactNameAndDigest)
{
    ShopFixture shop;
    shop.addOperator("anna", "secret", true, "Anna", "Berg");
    shop.addOperator("bob", "", false, "Bob");
    // Plain SQL stores this digest in capital letters, just as written, and then makes bob
    // inactive; the commit lets the program's own connection see both.
    shop.database().isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)"
                         " values (gen_id(GEN_OPERATOR_ID, 1), 'upper', "
                         "'5EBE2294ECD0E0F08EAB7690D2A6EE69', '', '', 0);"
                         "update OPERATORS set ACTIVE = 0 where USERNAME = 'bob'; commit;");
    // In order: wrong case in the name, wrong case in the password, a digest stored in capitals,
    // an unknown name, the right password of an inactive operator, and at last a pair that is
    // accepted.
    LoginScript login({{"Anna", "secret"}, {"anna", "Secret"}, {"upper", "secret"}, {"nobody", ""}, {"bob", ""},
                       {"anna", "secret"}});
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    EXPECT_EQ(login.shown, 6);
    EXPECT_EQ(login.passwordsLeft, QStringList({"", "", "", "", "", ""})) << "a refused password is typed afresh";
    const QString wrong = "The user name or password is wrong. Type them again.";
    // Five refusals and the account warning after the sign-in make six boxes. This is an ASSERT
    // because texts()[5] is read below.
    ASSERT_EQ(shop.boxes.texts().size(), 6) << "one message for each refused attempt";
    // The first four refusals share one text, which does not tell an unknown name from a wrong
    // password. bob's empty password matches, so he learns that he is inactive.
    EXPECT_EQ(shop.boxes.texts().mid(0, 5),
              QStringList({wrong, wrong, wrong, wrong,
                           "The operator bob is inactive and cannot sign in. An administrator can make the operator "
                           "active again."}));
    EXPECT_TRUE(shop.boxes.texts()[5].startsWith(AccountWarning + "\r\n"));
    EXPECT_EQ(main.Shop().CurrentOperator->Username, "anna");
    EXPECT_TRUE(main.Shop().CurrentOperator->IsAdmin);
    EXPECT_EQ(main.StatusPanel1->text(), "Administrator: anna (Anna Berg)");
}

TEST(StartUp, EmptyPasswordAndMissingLastNameShowTheUserNameAlone)
{
    ShopFixture shop;
    shop.addOperator("bob", "", false, "Bob");
    LoginScript login({{QString("bob"), QString("")}});
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    EXPECT_EQ(main.StatusPanel1->text(), "Operator: bob");
}

TEST(StartUp, CancelEndsTheProgram)
{
    ShopFixture shop;
    shop.addOperator("anna", "secret", true);
    // The first pair is refused and brings the dialog back; the null name then cancels it. Both
    // count in shown, which is raised before the null check.
    LoginScript login({{"anna", "wrong"}, {QString(), QString()}});
    TfMain& main = shop.start();
    EXPECT_FALSE(main.Started());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(login.shown, 2);
    EXPECT_EQ(main.Shop().CurrentOperator, nullptr);
}

TEST(StartUp, MissingRpcUrlEndsTheProgramAfterSavingTheStore)
{
    ShopFixture shop;
    // The settings file has no rpcurl, the CONFIG table has one: the error expected below shows
    // that the stored value does not fill the gap.
    shop.writeSettings("[config]\nafricamode=1\n");
    shop.database().isql("insert into CONFIG values ('rpc_url', 'http://stored/'); commit;");
    TfMain& main = shop.start();
    EXPECT_FALSE(main.Started());
    EXPECT_EQ(shop.boxes.texts(), QStringList({"RPC URL is empty!"}));
    // value(0) gives a default box if none was recorded, where [0] would be out of range; the
    // EXPECT above does not stop the test.
    EXPECT_EQ(shop.boxes.boxes.value(0).kind, ui::MessageBoxes::Kind::Error);
    // The embedded engine locks the file to the process that has it open, so the program has to
    // let go before isql can count the rows.
    shop.stop();
    const QString rows = shop.database().isql("select count(*) from CONFIG;");
    EXPECT_TRUE(rows.contains("22")) << rows.toStdString();
}

TEST(StartUp, UnopenableDatabaseShowsTheServerMessageAndSavesNothing)
{
    ShopFixture shop;
    // The file still exists but is cut to 100 bytes, too short for a Firebird database, so the
    // failure comes at opening it.
    QFile::resize(shop.file(".fdb"), 100);
    TfMain& main = shop.start();
    EXPECT_FALSE(main.Started());
    ASSERT_EQ(shop.boxes.boxes.size(), 1);
    EXPECT_EQ(shop.boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(shop.boxes.boxes[0].text.startsWith("The shop's database could not be opened, so Dialnook closes."))
        << shop.boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(shop.boxes.boxes[0].details.startsWith("Oops! dbDialnook.Open\r\n")) << shop.boxes.boxes[0].details.toStdString();
    EXPECT_GT(shop.boxes.boxes[0].details.size(), QString("Oops! dbDialnook.Open\r\n").size());
}

TEST(StartUp, SettingsFileUrlWinsAndAllKeysAreStoredAtTheEnd)
{
    ShopFixture shop;
    shop.writeSettings("[config]\nrpcurl=http://from-settings/rpc\nafricamode=1\n");
    shop.database().isql("insert into CONFIG values ('rpc_url', 'http://stored/'); commit;");
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    EXPECT_EQ(main.Shop().OptionsContainer->RpcUrl, "http://from-settings/rpc");
    EXPECT_EQ(main.Shop().OptionsContainer->AfricaMode, 1);
    shop.stop();
    // Joining key and value in one column lets a single contains() match the pair. The test sets
    // booths_refresh_period nowhere, so its row shows that keys left at their default are stored
    // too.
    const QString rows = shop.database().isql(
        "select config_key || '=' || config_value from CONFIG where config_key in ('rpc_url', 'booths_refresh_period');");
    EXPECT_TRUE(rows.contains("rpc_url=http://from-settings/rpc")) << rows.toStdString();
    EXPECT_TRUE(rows.contains("booths_refresh_period=30")) << rows.toStdString();
}

// A hidden window that logs the notifications it receives.
class Receiver : public QWidget
{
public:
    Receiver() { ui::WindowRegistry::add(this); }
    bool event(QEvent* event) override
    {
        if (event->type() == ui::MessageEvent::eventType()) {
            const auto* message = static_cast<ui::MessageEvent*>(event);
            log.append(QStringLiteral("%1:%2").arg(message->message()).arg(message->wParam()));
            return true;
        }
        return QWidget::event(event);
    }
    QStringList log;
};

TEST(StartUp, RelaysNotificationsAndDatabaseEventsToOtherWindows)
{
    ShopFixture shop;
    shop.addOperator("anna", "x", true);
    LoginScript login({{QString("anna"), QString("x")}});
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    Receiver receiver;
    // postEvent takes ownership of both events and only queues them; they are delivered in this
    // order once the loop below processes events.
    QCoreApplication::postEvent(&main, new ui::MessageEvent(WM_USER + 2, 0, 0));
    QCoreApplication::postEvent(&main, new ui::MessageEvent(WM_USER, 0, 0));
    db::Query insert(main.Shop().dbDialnook, main.Shop().trDefaultUpdate());
    insert.setSql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE) "
                  "values (1, :op, 7, 0, current_timestamp)");
    insert.setParam("op", main.Shop().CurrentOperator->OperatorId);
    insert.exec();
    insert.setSql("insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, "
                  "PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, "
                  "CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) "
                  "values (1, 1, current_timestamp, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0)");
    insert.exec();
    // Firebird delivers posted events only after the commit, so without it the third log entry
    // would not come.
    main.Shop().trDefaultUpdate().commit();
    const QDeadlineTimer deadline(10000);
    while (receiver.log.size() < 3 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // WM_USER is 1024: the two posted messages arrive as 1026 and 1024, the database event as
    // 1025, which is WM_USER + 1.
    EXPECT_EQ(receiver.log, QStringList({"1026:0", "1024:0", "1025:100"}));
}

TEST(StartUp, ActionsCarryTheirCaptionsAndKeysAndHelpIsThere)
{
    ShopFixture shop;
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    EXPECT_TRUE(main.aDialnookExit->isEnabled());
    EXPECT_TRUE(main.aHelpAbout->isEnabled());
    EXPECT_TRUE(main.aHelpContents->isEnabled());
    const QList<QKeySequence> keys = {main.aDialnookBooths->shortcut(), main.aHistoryCalls->shortcut(),
                                      main.aDialnookAdminRates->shortcut(), main.aHistoryReports->shortcut(),
                                      main.aDialnookExit->shortcut(), main.aHelpContents->shortcut()};
    EXPECT_EQ(keys, QList<QKeySequence>({QKeySequence("Ctrl+1"), QKeySequence("Ctrl+2"), QKeySequence("Ctrl+3"),
                                         QKeySequence("Ctrl+4"), QKeySequence(QKeySequence::Quit),
                                         QKeySequence(QKeySequence::HelpContents)}));

    QString about;
    // The lambda writes to the local variable about, so it must be taken out again before the test
    // ends. It reads the text while the dialog still exists.
    const auto previous = ui::ModalDialogs::setRunner([&](QDialog& dialog) {
        if (auto* shown = dynamic_cast<TfAbout*>(&dialog))
            about = shown->tbAbout->toPlainText();
        return int(QDialog::Rejected);
    });
    main.aHelpAbout->trigger();
    ui::ModalDialogs::setRunner(previous);
    for (const QString& part : {QStringLiteral("Version: ") + DIALNOOK_VERSION, shop.file(".fdb"), QStringLiteral("pugixml: MIT")})
        EXPECT_TRUE(about.contains(part)) << part.toStdString() << " in " << about.toStdString();

    main.aHelpContents->trigger();
    // The guide does not go through the runner above and stays open after trigger() returns. The
    // pointer is tested first because the checks below use it.
    ASSERT_TRUE(main.HelpContents && main.HelpContents->isVisible());
    EXPECT_TRUE(main.HelpContents->tbGuide->toPlainText().contains("An operator's day"));
    QTest::keyClick(main.HelpContents, Qt::Key_Escape);
    EXPECT_FALSE(main.HelpContents->isVisible()) << "Escape closes the guide";
    const QStringList captions = {main.aDialnookBooths->text(), main.aDialnookAdminRates->text(),
                                  main.aDialnookAdminOperators->text(), main.aDialnookAdminOptions->text(),
                                  main.aDialnookExit->text(), main.aHistoryCalls->text()};
    EXPECT_EQ(captions, QStringList({"&Booths", "&Rates", "Op&erators", "&Options", "E&xit", "C&alls"}));
}

// The Window menu lists the open windows; choosing one brings it to the front.
TEST(StartUp, TheWindowMenuListsTheOpenWindows)
{
    ShopFixture shop;
    shop.addOperator("root", "pw", true);
    LoginScript login({{QString("root"), QString("pw")}});
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    main.aHistoryReports->trigger();
    main.aHistoryPayments->trigger();
    // The entries are brought up to date on aboutToShow; the menu is not really opened here, so
    // the signal is emitted by hand.
    emit main.mnWindow->aboutToShow();
    QStringList listed;
    QAction* reports = nullptr;
    // Being checkable sets the window entries apart from plain commands; aWindowTabbed is
    // checkable as well and has to be left out by name.
    for (QAction* entry : main.mnWindow->actions())
        if (entry->isCheckable() && entry != main.aWindowTabbed) {
            listed << entry->text() + (entry->isChecked() ? " (active)" : "");
            if (entry->text().endsWith("Reports"))
                reports = entry;
        }
    EXPECT_EQ(listed, QStringList({"&1 Reports", "&2 Payments (active)"}));
    ASSERT_NE(reports, nullptr);
    reports->trigger();
    EXPECT_EQ(main.MdiArea->activeSubWindow()->windowTitle(), "Reports");
    emit main.mnWindow->aboutToShow();
    // Two of the six entries are the windows. If the second signal added them again without taking
    // the old ones out, there would be eight.
    EXPECT_EQ(main.mnWindow->actions().size(), 3 + 1 + 2) << "listed once, however often the menu opens";
}

} // namespace
