#pragma once

#include "platform/ui/MessageRecorder.h"
#include "support/TempDatabase.h"

#include <QString>
#include <functional>
#include <memory>

class TfLogin;
class TfMain;
class ServiceSim;

// What start-up says in a shop whose service account is missing or refused.
inline const QString AccountWarning = QStringLiteral("Check your WEB account username and password in Options dialog");

// A shop folder made for one test: the database beside a pretend executable, its
// settings file, and the main window with its login dialog, started as the program
// starts them. Rows are put into the database before start-up (the embedded engine
// lets one process at a time open the file).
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

    // Creates the windows and runs start-up until the main window is idle or has closed.
    TfMain& start();
    // Closes the main window (saving what a normal end saves) and destroys the windows.
    void stop();

    TfMain* main() const { return mainWindow.get(); }

    // Every box the windows show while the fixture lives, answered with its default button.
    ui::MessageRecorder boxes;
    TfLogin* login() const { return loginDialog.get(); }

private:
    TempDatabase db;
    std::unique_ptr<TfLogin> loginDialog;
    std::unique_ptr<TfMain> mainWindow;
};
