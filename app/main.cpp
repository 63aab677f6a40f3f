#include "app/main.h"

#include "app/about.h"
#include "app/backupDatabase.h"
#include "app/helpContents.h"
#include "app/indicator.h"
#include "app/login.h"
#include "app/upgradeAtStart.h"
#include "booths/booths.h"
#include "booths/boothsContainer.h"
#include "booths/customerDisplay.h"
#include "booths/poleDisplay.h"
#include "history/Checkout.h"
#include "history/Calls.h"
#include "history/CashUp.h"
#include "reports/ShiftReportDialog.h"
#include "shop/shiftFigures.h"
#include "history/Payments.h"
#include "journal/JournalKinds.h"
#include "journal/JournalWriter.h"
#include "reports/journalWindow.h"
#include "reconcile/reconcile.h"
#include "operators/operators.h"
#include "options/customerDisplayChoice.h"
#include "options/options.h"
#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/EventAlerter.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/AccessibleNames.h"
#include "platform/ui/DatabaseTrouble.h"
#include "platform/ui/HelpKey.h"
#include "platform/ui/Application.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PictureMdiArea.h"
#include "platform/ui/PropStorage.h"
#include "platform/ui/ScreenFit.h"
#include "rates/rates.h"
#include "reports/reports.h"
#include "service/XMLRPC.h"
#include "service/versionText.h"
#include "shop/Operator.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <algorithm>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

TfMain* fMain = nullptr;

namespace {

QPixmap BackgroundPicture()
{
    QPixmap picture(420, 160);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(255, 255, 255, 150));
    QFont font(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Dialnook"));
    return picture;
}

} // namespace

TfMain::TfMain(const QString& executablePath) : FExecutablePath(executablePath), FShop(executablePath)
{
    fMain = this;
    FShop.MainWindow = this;
    setObjectName(QStringLiteral("TfMain"));
    // The program's own name, as About gives it: the window system adds nothing to it.
    setWindowTitle(QStringLiteral("Dialnook"));
    resize(838, 594);
    // Below this the tool bar's buttons and a child window's controls no longer fit.
    setMinimumSize(640, 460);
    setContextMenuPolicy(Qt::PreventContextMenu);
    auto* area = new ui::PictureMdiArea(this);
    area->setPicture(BackgroundPicture());
    area->setBackground(QColor(0x3a, 0x6e, 0xa5));
    MdiArea = area;
    setCentralWidget(MdiArea);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    ui::WindowRegistry::add(this);
    new ui::HelpKey([this](QWidget* AContext) { ui::guarded([this, AContext] { ShowHelpFor(AContext); }); }, this);
    FormCreate();
}

TfMain::~TfMain()
{
    // Statements and data sets go before the connection they run on.
    FIBEventAlerter.reset();
    dsetOperators.reset();
    qCheckRates.reset();
    FShop.OptionsContainer.reset();
    FShop.JournalWriter.reset();
    FShop.dbDialnook.close();
    if (fLogin == FLogin.get())
        fLogin = nullptr;
    if (fMain == this)
        fMain = nullptr;
}

// Every picture named here (and in the login) is one the Adwaita theme has: a name it
// lacks sends the lookup on into hicolor, whose index of 650 folders costs the start-up
// about 4 ms to read.
void TfMain::CreateActions()
{
    auto action = [this](QAction*& target, const char* caption, const char* category, const QString& icon,
                         QStyle::StandardPixmap fallback, void (TfMain::*handler)()) {
        target = new QAction(ui::themeIcon(icon, fallback), tr(caption), this);
        target->setProperty("category", QString::fromLatin1(category));
        if (handler)
            connect(target, &QAction::triggered, this, handler);
    };
    action(aDialnookBooths, QT_TR_NOOP("&Booths"), "Dialnook", "call-start", QStyle::SP_ComputerIcon, &TfMain::aDialnookBoothsExecute);
    action(aDialnookAdminRates, QT_TR_NOOP("&Rates"), "Dialnook", "accessories-calculator", QStyle::SP_FileDialogDetailedView,
           &TfMain::aDialnookAdminRatesExecute);
    action(aDialnookAdminOperators, QT_TR_NOOP("Op&erators"), "Dialnook", "system-users", QStyle::SP_DirHomeIcon,
           &TfMain::aDialnookAdminOperatorsExecute);
    action(aDialnookAdminOptions, QT_TR_NOOP("&Options"), "Dialnook", "preferences-system", QStyle::SP_FileDialogContentsView,
           &TfMain::aDialnookAdminOptionsExecute);
    action(aDialnookExit, QT_TR_NOOP("E&xit"), "Dialnook", "application-exit", QStyle::SP_DialogCloseButton, &TfMain::aDialnookExitExecute);
    action(aHistoryCalls, QT_TR_NOOP("C&alls"), "History", "x-office-spreadsheet", QStyle::SP_FileDialogListView,
           &TfMain::aHistoryCallsExecute);
    action(aHistoryReports, QT_TR_NOOP("&Reports"), "History", "x-office-presentation", QStyle::SP_FileDialogInfoView,
           &TfMain::aHistoryReportsExecute);
    action(aHelpContents, QT_TR_NOOP("&Contents"), "Help", "help-contents", QStyle::SP_DialogHelpButton,
           &TfMain::aHelpContentsExecute);
    action(aHelpAbout, QT_TR_NOOP("&About"), "Help", "help-about", QStyle::SP_MessageBoxInformation,
           &TfMain::aHelpAboutExecute);
    action(aDialnookBackup, QT_TR_NOOP("Back &up database…"), "Dialnook", "document-save", QStyle::SP_DialogSaveButton,
           &TfMain::aDialnookBackupExecute);
    aDialnookBackup->setEnabled(false);
    action(aDialnookAdminReconcile, QT_TR_NOOP("&Provider's calls"), "Dialnook", "edit-find", QStyle::SP_FileDialogContentsView,
           &TfMain::aDialnookAdminReconcileExecute);
    aDialnookAdminReconcile->setEnabled(false);
    action(aDialnookAdminJournal, QT_TR_NOOP("&Journal"), "Dialnook", "text-x-generic", QStyle::SP_FileDialogListView,
           &TfMain::aDialnookAdminJournalExecute);
    aDialnookAdminJournal->setEnabled(false);
    action(aDialnookAdminVerifyJournal, QT_TR_NOOP("&Verify journal"), "Dialnook", "emblem-default",
           QStyle::SP_DialogApplyButton, &TfMain::aDialnookAdminVerifyJournalExecute);
    aDialnookAdminVerifyJournal->setEnabled(false);
    action(aHistoryPayments, "&Payments", "History", "emblem-documents", QStyle::SP_FileDialogListView,
           &TfMain::aHistoryPaymentsExecute);
    aHistoryPayments->setText(tr("&Payments"));
    action(aDialnookSignOut, "Sign &out", "Dialnook", "system-log-out", QStyle::SP_DialogResetButton,
           &TfMain::aDialnookSignOutExecute);
    aDialnookSignOut->setText(tr("Sign &out"));
    aDialnookCloseShift = new QAction(tr("Close &shift..."), this);
    connect(aDialnookCloseShift, &QAction::triggered, this, [this] { ui::guarded([this] { aDialnookCloseShiftExecute(); }); });
    aDialnookCloseShift->setEnabled(false);
    action(aDialnookConnect, "Connect to the service", "Dialnook", "network-transmit-receive", QStyle::SP_BrowserReload,
           &TfMain::aDialnookConnectExecute);
    aDialnookConnect->setText(tr("&Connect to the service"));
    aDialnookSignOut->setEnabled(false);
    aDialnookConnect->setEnabled(false);
    aHistoryPayments->setEnabled(false);
    // Nothing but Exit until the sign-in has decided what this run may do.
    for (QAction* command : {aDialnookBooths, aDialnookAdminRates, aDialnookAdminOperators, aDialnookAdminOptions,
                             aHistoryCalls, aHistoryReports})
        command->setEnabled(false);
    // The shop's everyday windows on keys of their own, the rest on the desktop's usual ones.
    aDialnookBooths->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    aHistoryCalls->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    aDialnookAdminRates->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    aHistoryReports->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_4));
    aDialnookAdminOperators->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5));
    aDialnookAdminOptions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    aDialnookExit->setShortcut(QKeySequence::Quit);
    aHelpContents->setShortcut(QKeySequence::HelpContents);
}

void TfMain::CreateMenus()
{
    QMenu* dialnook = menuBar()->addMenu(tr("&Dialnook"));
    dialnook->addAction(aDialnookBooths);
    QMenu* administrator = dialnook->addMenu(tr("&Administrator"));
    administrator->addAction(aDialnookAdminOperators);
    administrator->addAction(aDialnookAdminRates);
    administrator->addAction(aDialnookAdminOptions);
    administrator->addAction(aDialnookAdminReconcile);
    administrator->addAction(aDialnookAdminJournal);
    administrator->addAction(aDialnookAdminVerifyJournal);
    dialnook->addAction(aDialnookBackup);
    dialnook->addSeparator();
    dialnook->addAction(aDialnookConnect);
    dialnook->addAction(aDialnookCloseShift);
    dialnook->addAction(aDialnookSignOut);
    dialnook->addSeparator();
    dialnook->addAction(aDialnookExit);
    QMenu* history = menuBar()->addMenu(tr("H&istory"));
    history->addAction(aHistoryCalls);
    history->addAction(aHistoryReports);
    history->addAction(aHistoryPayments);
    mnWindow = menuBar()->addMenu(tr("&Window"));
    mnWindow->addAction(tr("&Cascade"), MdiArea, &QMdiArea::cascadeSubWindows);
    mnWindow->addAction(tr("&Tile"), MdiArea, &QMdiArea::tileSubWindows);
    aWindowTabbed = mnWindow->addAction(tr("Ta&bbed view"));
    aWindowTabbed->setCheckable(true);
    connect(aWindowTabbed, &QAction::toggled, this, [this](bool tabbed) {
        MdiArea->setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        MdiArea->setTabsClosable(true);
    });
    connect(mnWindow, &QMenu::aboutToShow, this, &TfMain::ListOpenWindows);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(aHelpContents);
    help->addAction(aHelpAbout);
}

// The Window menu ends with the open windows, the active one ticked; choosing one brings it
// to the front.
void TfMain::ListOpenWindows()
{
    for (QAction* listed : std::as_const(FWindowEntries))
        delete listed;
    FWindowEntries.clear();
    const QList<QMdiSubWindow*> children = MdiArea->subWindowList();
    if (!children.isEmpty())
        FWindowEntries.append(mnWindow->addSeparator());
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children[i];
        QAction* entry = mnWindow->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == MdiArea->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            if (child)
                MdiArea->setActiveSubWindow(child);
        });
        FWindowEntries.append(entry);
    }
}

// Only the everyday commands get a button; payments, backup, connect, sign-out and help are left
// to the menus.
void TfMain::CreateToolBar()
{
    auto* toolBar = new ui::LargeButtonsToolBar(QStringLiteral("Dialnook"), this);
    toolBar->addGroup({aDialnookBooths});
    toolBar->addGroup({aDialnookAdminOperators, aDialnookAdminRates, aDialnookAdminOptions});
    toolBar->addGroup({aHistoryCalls, aHistoryReports});
    toolBar->addAtRightEnd({aDialnookExit});
    addToolBar(Qt::TopToolBarArea, toolBar);
}

void TfMain::CreateStatusBar()
{
    // Both panels start with placeholder texts: FormShow fills in the version, ShowOperator the
    // operator.
    StatusPanel0 = new QLabel(tr("Version:"), this);
    StatusPanel0->setMinimumWidth(100);
    StatusPanel1 = new QLabel(tr("Administrator/Operator"), this);
    StatusPanel1->setMinimumWidth(300);
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
}

void TfMain::FormCreate()
{
    ui::PropStorage::setIniFileName(FShop.ShopFile(QStringLiteral(".ini")));
    // The first start takes the whole work area: a shop's booths all show at once.
    (new ui::PropStorage(this, QStringLiteral("TfMain")))->setFirstState(Qt::WindowMaximized);
    FIBEventAlerter = std::make_unique<db::EventAlerter>(FShop.dbDialnook);
    FIBEventAlerter->setEvents({QStringLiteral("ChangedCalls"), QStringLiteral("ChangedRates")});
    connect(FIBEventAlerter.get(), &db::EventAlerter::eventAlert, this,
            [this](const QString& name, int) { FIBEventAlerterEventAlert(name); });
}

void TfMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events can come again, for instance when a hidden window is shown once more; the flag
    // lets the start-up run once.
    if (FShown)
        return;
    FShown = true;
    // Start-up runs from the event loop, so that a step ending the program really ends it.
    QMetaObject::invokeMethod(this, [this] { ui::guarded([this] { FormShow(); }); }, Qt::QueuedConnection);
}

void TfMain::FormShow()
{
    StatusPanel0->setText(tr("Version: %1").arg(GetFileVersionText()));
    FitToWorkArea();
    // The frame is painted before the database and the service are reached, so the
    // counter sees the program at once, whatever the sign-in request then costs.
    repaint();
    if (!OpenDatabase())
        return;
    const std::optional<int> databaseVersion = TUpgradeAtStart::KnownDatabaseVersion(FShop.dbDialnook);
    if (!databaseVersion) {
        EndProgram();
        return;
    }
    FShop.OptionsContainer = std::make_unique<TOptionsContainer>(FShop.dbDialnook, FShop.ShopFile(QStringLiteral(".key")));
    if (!ReadConfigSection())
        return;
    FShop.XMLRPC = new TXMLRPC(this, FShop.OptionsContainer->RpcUrl);
    FShop.XMLRPC->SetProgress(fIndicator);
    if (!LogIn())
        return;
    if (!TUpgradeAtStart::Run(FShop.dbDialnook, *databaseVersion, *FShop.CurrentOperator, QFileInfo(FExecutablePath).absolutePath())) {
        FShop.OptionsContainer.reset();   // nothing is saved into a database left as it was
        EndProgram();
        return;
    }
    ShowOperator();
    TfJournal::Record(FShop, JournalKind::SignIn, FShop.CurrentOperator->Username);
    SignInAndEnableCommands();
    FStarted = true;
    ShowCustomerDisplay();
    OpenBoothsAtSignIn();
    emit Idle();
}

void TfMain::FitToWorkArea()
{
    ui::keepOnScreen(this);
}

bool TfMain::OpenDatabase()
{
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    // A shop on a Firebird server names its database ("host:/path/shop.fdb"); a counter on
    // its own keeps the file beside the program.
    const QString server = ini.readString(QStringLiteral("config"), QStringLiteral("dbname"));
    FShop.dbDialnook.setDatabaseName(server.isEmpty() ? FShop.ShopFile(QStringLiteral(".fdb")) : server);
    FShop.dbDialnook.setUserName(ini.readString(QStringLiteral("config"), QStringLiteral("dbuser"), QStringLiteral("SYSDBA")));
    FShop.dbDialnook.setPassword(ini.readString(QStringLiteral("config"), QStringLiteral("dbpassword"), QStringLiteral("tulipfarm")));
    try {
        FShop.dbDialnook.open();
        if (!FIBEventAlerter->isRegistered())
            FIBEventAlerter->registerEvents();
    } catch (const std::exception& failure) {
        const auto* refused = dynamic_cast<const db::DatabaseError*>(&failure);
        const QString trouble = refused ? ui::databaseTroubleText(*refused) : QString();
        ui::MessageBoxes::error(!trouble.isEmpty()
                                    ? trouble
                                    : tr("The shop's database could not be opened, so Dialnook closes. Check that the database"
                                         " file or the database server can be reached and that the database user and"
                                         " password in the settings file are right, then start Dialnook again."),
                                QStringLiteral("Oops! dbDialnook.Open\r\n") + QString::fromUtf8(failure.what()));
        EndProgram();
        return false;
    }
    return true;
}

// Copies the settings kept in the .ini file, not in the database, into the options container,
// which must already exist. A missing africamode reads as 0, but a missing rpcurl ends the
// program, as no service client can be made without it.
bool TfMain::ReadConfigSection()
{
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    FShop.OptionsContainer->RpcUrl = ini.readString(QStringLiteral("config"), QStringLiteral("rpcurl"));
    FShop.OptionsContainer->AfricaMode = ini.readInteger(QStringLiteral("config"), QStringLiteral("africamode"), 0);
    if (FShop.OptionsContainer->RpcUrl.isEmpty()) {
        ui::MessageBoxes::error(tr("RPC URL is empty!"));
        EndProgram();
        return false;
    }
    return true;
}





void TfMain::SignInAndEnableCommands()
{
    FServiceSignedIn = SignInToService();
    if (FServiceSignedIn)
        ui::guarded([this] {
            if (!CheckWorkingRates())
                ui::MessageBoxes::warning(WorkingRatesWarning());
        });
    EnableCommands();
}


// The commands follow the operator signed in and the service's sign-in; while nobody is
// signed in only Sign in and Exit are left.
void TfMain::EnableCommands()
{
    const bool signedIn = FServiceSignedIn && !FSignedOut;
    const bool admin = FShop.CurrentOperator && FShop.CurrentOperator->IsAdmin && !FSignedOut;
    aDialnookBooths->setEnabled(signedIn);
    aHistoryCalls->setEnabled(signedIn);
    // The shop's own records need only the database: an outage of the service must not
    // also hide the day's takings.
    aHistoryReports->setEnabled(!FSignedOut);
    aHistoryPayments->setEnabled(!FSignedOut);
    aDialnookAdminOperators->setEnabled(signedIn && admin);
    aDialnookAdminRates->setEnabled(signedIn && admin);
    aDialnookAdminOptions->setEnabled(admin);
    // A backup needs no service: only the database and an administrator.
    aDialnookBackup->setEnabled(admin);
    // The provider's records are set against the database only: no service needed.
    aDialnookAdminReconcile->setEnabled(admin);
    aDialnookAdminJournal->setEnabled(admin);
    aDialnookAdminVerifyJournal->setEnabled(admin);
    aDialnookConnect->setEnabled(!FServiceSignedIn && !FSignedOut);
    aDialnookCloseShift->setEnabled(FShop.CurrentOperator && !FSignedOut);
    aDialnookSignOut->setEnabled(true);
    aDialnookSignOut->setText(FSignedOut ? tr("Sign &in") : tr("Sign &out"));
}

void TfMain::aDialnookConnectExecute()
{
    // Tries again with the account the options hold now, so a corrected user name or password
    // takes effect without a restart.
    SignInAndEnableCommands();
    if (FServiceSignedIn)
        OpenBoothsAtSignIn();
}

// The operator hands the counter over: the booths keep running and the booths window
// keeps polling, but nothing can be clicked until the next operator has signed in. The
// other windows close, as they were opened with the previous operator's rights.
bool TfMain::aDialnookCloseShiftExecute()
{
    if (!FShop.CurrentOperator)
        return false;
    TfCashUp dialog(FShop, this);
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted)
        return false;
    // The count is stored; a report that cannot be read leaves it so.
    try {
        TfShiftReport report(FShop, {TShiftFigures::OfCashUp(FShop.dbDialnook, dialog.Result().CashUpId)}, this);
        ui::ModalDialogs::exec(report);
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The count is stored, but the shift report could not be read: %1").arg(QString::fromUtf8(failure.what())));
    }
    return true;
}

void TfMain::aDialnookSignOutExecute()
{
    // A shop that takes money at the counter counts the drawer as the operator leaves; a
    // count given up leaves the shift open, to be counted at the operator's next close.
    const TOptionsContainer& options = *FShop.OptionsContainer;
    if (!FSignedOut && FShop.CurrentOperator && (options.PrepaidBooths || options.Checkout))
        aDialnookCloseShiftExecute();
    if (!FSignedOut) {
        TfJournal::Record(FShop, JournalKind::SignOut, FShop.CurrentOperator->Username);
        for (QMdiSubWindow* child : MdiArea->subWindowList())
            if (child->widget() != fBooths)
                child->close();
        FSignedOut = true;
        // Nobody is signed in: no money is taken and no session started until somebody is.
        FShop.CurrentOperator.reset();
        MdiArea->setEnabled(false);
        StatusPanel1->setText(tr("Nobody is signed in"));
        EnableCommands();
    }
    SignInAgain();
}


// Must run after EnableCommands, as it takes the state of the booths action for the right to open
// them. When the window is already open it is only brought to the front.
void TfMain::OpenBoothsAtSignIn()
{
    if (FShop.OptionsContainer->BoothsAtSignIn && aDialnookBooths->isEnabled())
        ui::guarded([this] { aDialnookBoothsExecute(); });
}

void TfMain::ShowCustomerDisplay()
{
    const TCustomerDisplayChoice::TSetting setting = TCustomerDisplayChoice::Stored(FShop.ShopFile(QStringLiteral(".ini")));
    // Both read the board's tiles each second and follow the checkout; they keep nothing of their own.
    const auto booths = [] { return fBooths ? fBooths->LiveBooths() : QList<TBoothLive>(); };
    if (setting.Mode == TCustomerDisplayChoice::TMode::Off)
        FCustomerDisplay.reset();
    else {
        if (!FCustomerDisplay)
            FCustomerDisplay = std::make_unique<TfCustomerDisplay>(booths);
        FCustomerDisplay->Place(setting.Mode == TCustomerDisplayChoice::TMode::FullScreen, setting.Screen);
    }
    if (setting.PoleDevice.isEmpty())
        FPoleDisplay.reset();
    else if (!FPoleDisplay || FPoleDisplay->Device() != setting.PoleDevice) {
        FPoleDisplay.reset();
        // Said from the event loop, not from within the display's second.
        FPoleDisplay = std::make_unique<TPoleDisplay>(setting.PoleDevice, booths, [this](const QString& AText) {
            QMetaObject::invokeMethod(this, [AText] { ui::MessageBoxes::warning(AText); }, Qt::QueuedConnection);
        });
    }
    if (!FCustomerDisplay && !FPoleDisplay) {
        TfCheckout::Watched = {};
        return;
    }
    TfCheckout::Watched = [main = QPointer<TfMain>(this)](const std::optional<TCheckoutLive>& ACheckout) {
        if (fCustomerDisplay)
            fCustomerDisplay->CheckoutChanged(ACheckout);
        if (main && main->FPoleDisplay)
            main->FPoleDisplay->CheckoutChanged(ACheckout);
    };
}

// Queues the close, so the calling step finishes first and closeEvent runs from the event loop.
// Callers still have to return at once.
void TfMain::EndProgram()
{
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfMain::closeEvent(QCloseEvent* event)
{
    // A booth's request in flight is finished first (the client's deadline bounds the
    // wait): cut, its stop could be done at the service and never stored here.
    if (fBooths && fBooths->RequestInFlight()) {
        event->ignore();
        fBooths->WhenIdle([main = QPointer<TfMain>(this)] {
            if (main)
                main->close();
        });
        return;
    }
    if (fBooths && !fBooths->ConfirmClose(TBoothsClosing::Program)) {
        event->ignore();
        return;
    }
    ui::guarded([this] { FormClose(); });
    event->accept();
}

void TfMain::FormClose()
{
    TfCheckout::Watched = {};
    FCustomerDisplay.reset();
    FPoleDisplay.reset();
    // Ending the program signs the operator out.
    if (FStarted && !FSignedOut)
        TfJournal::Record(FShop, JournalKind::SignOut, FShop.CurrentOperator->Username);
    if (FShop.OptionsContainer)
        FShop.OptionsContainer->Save();
}

// Works as a relay: a currency change sent to the main window is passed on to the other registered
// windows. Other message events are taken as handled and go no further.
bool TfMain::event(QEvent* event)
{
    if (event->type() == ui::MessageEvent::eventType()) {
        const int message = static_cast<ui::MessageEvent*>(event)->message();
        if (message == WM_CURRENCY_CHANGED || message == WM_CREDIT_CURRENCY_CHANGED)
            ui::WindowRegistry::postToOthers(this, message, 0);
        return true;
    }
    return QMainWindow::event(event);
}

void TfMain::FIBEventAlerterEventAlert(const QString& name)
{
    // Turns the database's event name into the number that travels with the message. ChangedCalls
    // gives CHANGED_CALLS_PARAM; a name not listed gives 0 and is still posted.
    const int param = name == QLatin1String("ChangedCalls")   ? CHANGED_CALLS_PARAM
                      : name == QLatin1String("ChangedRates") ? CHANGED_RATES_PARAM
                                                              : 0;
    ui::WindowRegistry::postToOthers(this, WM_DATABASE_EVENT, param);
}

// A new shop has no group to select yet: the warning says where rates come from.
QString TfMain::WorkingRatesWarning()
{
    return tr("Select working rates in the Options dialog") + QStringLiteral("\r\n")
           + tr("A rates group gets its rates in Dialnook > Administrator > Rates: make the group there, fetch its "
                "rates from the service, then choose it as Working rates in Options.");
}

// True when the rates group chosen in the options holds at least one rate. Database errors are
// passed to the caller.
bool TfMain::CheckWorkingRates()
{
    // The query is made at the first call and kept for the later ones; the destructor drops it
    // before the connection closes.
    if (!qCheckRates) {
        qCheckRates = std::make_unique<db::Query>(FShop.dbDialnook, FShop.trDefault());
        qCheckRates->setSql(QStringLiteral("select count(*) as rates_count \nfrom rates\nwhere rates_group_id = :aRatesGroupID"));
    }
    qCheckRates->prepare();
    qCheckRates->setParam(QStringLiteral("aRatesGroupID"), FShop.OptionsContainer->DefaultRatesGroupId);
    int count = 0;
    try {
        qCheckRates->exec();
        if (qCheckRates->next())
            count = qCheckRates->value(QStringLiteral("rates_count")).toInt();
        qCheckRates->close();
    } catch (...) {
        // Closed on the failing path too, so that the kept query can be executed again next time.
        qCheckRates->close();
        throw;
    }
    return count > 0;
}

// Qt's Russian catalogue gives "Stay on Top" the letter of "Minimize" in a child window's
// menu: the program's own catalogue names that command.
void TfMain::NameStayOnTop(QMdiSubWindow& AChild)
{
    static const char* const QtStayOnTop = "Stay on &Top";
    // The command is found by its visible text, so the text is looked up in Qt's own catalogue
    // first. With no translation loaded this is the English source, which matches as well.
    const QString shown = QMdiSubWindow::tr(QtStayOnTop);
    for (QAction* command : AChild.systemMenu()->actions())
        if (command->text() == shown)
            command->setText(tr("Stay on &Top"));
}

// A child window is made by the first command that needs it and then only brought to the
// front: each form points its global reference at itself and clears it when destroyed.
template <class TForm>
void TfMain::ShowChild(TForm*& AForm, const QSize& ASize, const QString& AStorageName)
{
    // AForm is the global pointer itself, not a copy: constructing the form sets it, which is why
    // it can be used further down although nothing here assigns it.
    if (!AForm) {
        auto form = std::make_unique<TForm>(FShop);
        // Compiled only for forms that have an Opened method. When it returns false, the
        // unique_ptr destroys the form, whose destructor clears the global, so the next command
        // tries again.
        if constexpr (requires { form->Opened(); }) {
            if (!form->Opened())
                return;
        }
        // The child window takes over the form, hence the release. As it is deleted on closing,
        // the form goes with it and the next command builds a new one.
        QMdiSubWindow* child = MdiArea->addSubWindow(form.release());
        child->setAttribute(Qt::WA_DeleteOnClose);
        NameStayOnTop(*child);
        child->resize(ASize);
        new ui::PropStorage(child, AStorageName);
        ui::WindowRegistry::add(AForm);
        ui::nameControlsByLabels(AForm);
    }
    AForm->show();
    // The area activates the frame around a form, not the form, so the frame is taken from the
    // parent.
    MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(AForm->parentWidget()));
}

void TfMain::aDialnookBoothsExecute()
{
    if (!CheckWorkingRates()) {
        ui::MessageBoxes::warning(WorkingRatesWarning());
        return;
    }
    const bool opening = !fBooths;
    ShowChild(fBooths, QSize(524, 451), QStringLiteral("TfBooths"));
    if (opening && fBooths)
        ShowAllBooths();
}

// The booths window opens large enough for every tile, up to the main window's area.
void TfMain::ShowAllBooths()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(fBooths->parentWidget());
    const int count = fBooths->Board->Count();
    // Besides having nothing to show, a count of 0 would give the clamp below an upper bound under
    // its lower one.
    if (!frame || count == 0)
        return;
    const QRect area = MdiArea->viewport()->rect();
    // What the frame needs around the tiles: its title, borders and whatever lies beside the
    // board's visible part.
    const QSize chrome = frame->size() - fBooths->Board->viewport()->size();
    // With an area 1000 wide, 40 of chrome and cells of 200, 960 / 200 gives 4 tiles a row; ten
    // booths then need (10 + 3) / 4 = 3 rows. The clamp keeps at least one tile a row and no more
    // than there are booths.
    const int perRow = std::clamp((area.width() - chrome.width()) / TBoothsContainer::CellWidth, 1, count);
    const int rows = (count + perRow - 1) / perRow;
    const QSize tiles(perRow * TBoothsContainer::CellWidth + 2 * TBoothsContainer::Margin,
                      rows * TBoothsContainer::CellHeight + 2 * TBoothsContainer::Margin);
    // Grows the window but does not shrink it, except that the area's size, applied last, wins
    // over both. The move follows, as it works from the new geometry.
    frame->resize((tiles + chrome).expandedTo(frame->size()).boundedTo(area.size()));
    frame->move(ui::placeOnWorkArea(frame->geometry(), area).topLeft());
}

void TfMain::aDialnookAdminRatesExecute()
{
    // Wide enough for every command of its tool bar, the undo among them.
    ShowChild(fRates, QSize(1000, 560), QStringLiteral("TfRates"));
}

void TfMain::aDialnookAdminOperatorsExecute()
{
    ShowChild(fOperators, QSize(495, 497), QStringLiteral("TfOperators"));
}

void TfMain::aDialnookAdminOptionsExecute()
{
    FShop.NeedDialogs();
    if (fOptions && fOptions->Execute() == QDialog::Accepted)
        ShowCustomerDisplay();
}

void TfMain::aDialnookExitExecute()
{
    // Goes through closeEvent, so Exit waits and asks just as the window's close button does.
    close();
}

void TfMain::aDialnookBackupExecute()
{
    const QString file = TBackupDatabase::Execute(this, FShop.dbDialnook, QFileInfo(FExecutablePath).absolutePath());
    if (!file.isEmpty())
        TfJournal::Record(FShop, JournalKind::Backup, QDir::toNativeSeparators(file));
}

void TfMain::aDialnookAdminJournalExecute()
{
    ShowChild(fJournal, QSize(1000, 600), QStringLiteral("TfJournal"));
}

void TfMain::aDialnookAdminVerifyJournalExecute()
{
    TfJournal::VerifyJournal(FShop);
}

void TfMain::aDialnookAdminReconcileExecute()
{
    ShowChild(fReconcile, QSize(1000, 600), QStringLiteral("TfReconcile"));
}

void TfMain::aHistoryCallsExecute()
{
    ShowChild(fCalls, QSize(996, 506), QStringLiteral("TfCalls"));
}

void TfMain::aHistoryReportsExecute()
{
    ShowChild(fReports, QSize(900, 600), QStringLiteral("TfReports"));
}

void TfMain::aHistoryPaymentsExecute()
{
    ShowChild(fPayments, QSize(900, 500), QStringLiteral("TfPayments"));
}

void TfMain::aHelpContentsExecute()
{
    QWidget* context = QApplication::focusWidget();
    if (!context && MdiArea->activeSubWindow())
        context = MdiArea->activeSubWindow()->widget();
    ShowHelpFor(context ? context : this);
}

void TfMain::ShowHelpFor(QWidget* AContext)
{
    // A modal dialog blocks every window but its own children: the guide opened from one
    // is its child while it is open, so it can be read and scrolled.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == HelpContents)
        owner = this;
    if (!HelpContents)
        HelpContents = new TfHelpContents(owner);
    else if (HelpContents->parentWidget() != owner)
        HelpContents->setParent(owner, HelpContents->windowFlags());
    if (!AContext || AContext->window() != HelpContents)
        HelpContents->ShowPageFor(AContext);
    HelpContents->show();
    HelpContents->raise();
    HelpContents->activateWindow();
}

void TfMain::aHelpAboutExecute()
{
    // Built anew each time, so it shows the database name as it is now.
    TfAbout about(this, FShop.dbDialnook.databaseName());
    ui::ModalDialogs::exec(about);
}
