#pragma once

#include "shop/shop.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QList>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class TfCustomerDisplay;
class TPoleDisplay;
class TfHelpContents;
class TfLogin;

namespace db {
class DataSet;
class EventAlerter;
class Query;
}

// The program's frame: makes the shop's context and hands it to every window, starts the
// program up (database, options, sign-in), relays the database's events to every other
// window and opens the child windows.
class TfMain : public QMainWindow
{
    Q_OBJECT
public:
    // The shop's files sit beside the executable and share its base name.
    explicit TfMain(const QString& executablePath = QCoreApplication::applicationFilePath());
    ~TfMain() override;

    TShop& Shop() { return FShop; }

    bool CheckWorkingRates();

    // True once start-up reached the idle main window; false while starting or when it ended the program.
    bool Started() const { return FStarted; }

    std::unique_ptr<db::EventAlerter> FIBEventAlerter;
    std::unique_ptr<db::DataSet> dsetOperators;
    std::unique_ptr<db::Query> qCheckRates;

    QMdiArea* MdiArea = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;

    QAction* aDialnookBooths = nullptr;
    QAction* aDialnookAdminRates = nullptr;
    QAction* aDialnookAdminOperators = nullptr;
    QAction* aDialnookAdminOptions = nullptr;
    QAction* aDialnookExit = nullptr;
    QAction* aDialnookBackup = nullptr;
    QAction* aDialnookAdminReconcile = nullptr;   // the provider's calls against ours
    QAction* aDialnookAdminJournal = nullptr;
    QAction* aDialnookAdminVerifyJournal = nullptr;
    QAction* aHistoryCalls = nullptr;
    QAction* aHistoryReports = nullptr;
    QAction* aHistoryPayments = nullptr;
    QAction* aDialnookCloseShift = nullptr;
    QAction* aDialnookSignOut = nullptr;      // "Sign in" again while nobody is signed in
    QAction* aDialnookConnect = nullptr;      // retries a failed sign-in to the service
    QAction* aHelpContents = nullptr;
    QAction* aHelpAbout = nullptr;
    QPointer<TfHelpContents> HelpContents;
    // Opens the guide at the page of the window AContext is in (F1 there, or Help > Contents).
    void ShowHelpFor(QWidget* AContext);
    QAction* aWindowTabbed = nullptr;
    QMenu* mnWindow = nullptr;

signals:
    // Start-up has finished and the main window is idle.
    void Idle();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void ListOpenWindows();
    void CreateStatusBar();
    void FitToWorkArea();
    bool OpenDatabase();
    bool ReadConfigSection();
    bool LogIn();
    bool RunLoginLoop();
    TfLogin& Login();
    bool OperatorIsActive(const QVariant& AOperatorID);
    void ShowAllBooths();
    void ShowOperator();
    void SignInAndEnableCommands();
    bool SignInToService();
    static QString WorkingRatesWarning();
    void EnableCommands();
    void SignInAgain();
    void OpenBoothsAtSignIn();
    // Opens, moves or closes the customer display as this counter's settings file says.
    void ShowCustomerDisplay();
    void EndProgram();

    template <class TForm>
    void ShowChild(TForm*& AForm, const QSize& ASize, const QString& AStorageName);
    static void NameStayOnTop(QMdiSubWindow& AChild);
    void aDialnookBoothsExecute();
    void aDialnookAdminRatesExecute();
    void aDialnookAdminOperatorsExecute();
    void aDialnookAdminOptionsExecute();
    void aDialnookExitExecute();
    void aDialnookBackupExecute();
    void aDialnookAdminReconcileExecute();
    void aDialnookAdminJournalExecute();
    void aDialnookAdminVerifyJournalExecute();
    void aHistoryCallsExecute();
    void aHistoryReportsExecute();
    void aHistoryPaymentsExecute();
    void aDialnookSignOutExecute();
    // The signed-in operator counts the drawer and the shift closes; false when cancelled
    // or not stored.
    bool aDialnookCloseShiftExecute();
    void aDialnookConnectExecute();
    void aHelpContentsExecute();
    void aHelpAboutExecute();
    void FIBEventAlerterEventAlert(const QString& name);

    QString FExecutablePath;
    TShop FShop;
    bool FShown = false;
    bool FStarted = false;
    bool FServiceSignedIn = false;
    bool FSignedOut = false;
    QList<QAction*> FWindowEntries;   // the Window menu's entries of the open windows
    std::unique_ptr<TfLogin> FLogin;
    std::unique_ptr<TfCustomerDisplay> FCustomerDisplay;
    std::unique_ptr<TPoleDisplay> FPoleDisplay;
};

extern TfMain* fMain;
