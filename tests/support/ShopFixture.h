#pragma once

#include "platform/ui/MessageRecorder.h"
#include "support/TempDatabase.h"

#include <QString>
#include <functional>
#include <memory>

class QDialog;
class TfLogin;
class TfMain;
class TShop;
class TXMLRPC;
class ServiceSim;

// What start-up says in a shop whose service account is missing or refused.
inline const QString AccountWarning = QStringLiteral("Check your WEB account username and password in the Options dialog");

// Fills the login dialog with the user name and password, for a dialog runner to accept;
// false, and the dialog left alone, for any other dialog.
bool SignInWith(QDialog& ADialog, const QString& AUsername, const QString& APassword);

// A shop folder made for one test: the database beside a pretend executable, its
// settings file, and either the shop's context that a window is built on, or the main
// window with its login dialog, started as the program starts them. Rows are put into
// the database before either is opened (the embedded engine lets one process at a time
// open the file).
class ShopFixture
{
public:
    ShopFixture();
    ~ShopFixture();

    QString executablePath() const;
    QString file(const QString& extension) const;
    TempDatabase& database() { return db; }

    // Writes the settings file's text as given.
    void writeSettings(const QByteArray& text);
    // Points the shop at a running simulator and stores its account, so start-up signs in.
    void connectService(const ServiceSim& sim);
    // Adds an operator with the lowercase MD5 digest of the password.
    void addOperator(const QString& username, const QString& password, bool isAdmin,
                     const QString& firstName = QString(), const QString& lastName = QString());
    // The rates group "Standard" with one route (Germany), made the shop's default group:
    // rates that work, so start-up warns of none.
    void addWorkingRates();

    // open() attaches with this name and login instead of the fixture's own file embedded:
    // another shop's database through a server, as a second counter of that shop.
    void attachAs(const QString& databaseName, const QString& user, const QString& password);

    // The context as start-up leaves it, without a main window: the database opened, the
    // options read, `username` signed in (operator 0 when there is no such operator) and,
    // with `signIn`, the service client signed in to the shop's account. Throws on failure.
    TShop& open(const QString& username, bool signIn = false);
    // Creates the windows and runs start-up until the main window is idle or has closed.
    TfMain& start();
    // Saves what a normal end saves, closing the main window if there is one, and lets go
    // of the windows and the context. Windows built on the context go before.
    void stop();

    TfMain* main() const { return mainWindow.get(); }
    // The context of the main window or the one opened; none before either.
    TShop* context() const;

    // Every box the windows show while the fixture lives, answered with its default button.
    ui::MessageRecorder boxes;
    TfLogin* login() const { return loginDialog.get(); }

private:
    TempDatabase db;
    QString attachName;
    QString attachUser;
    QString attachPassword;
    std::unique_ptr<TfLogin> loginDialog;
    std::unique_ptr<TfMain> mainWindow;
    std::unique_ptr<TShop> shopContext;
    std::unique_ptr<TXMLRPC> client;
};
