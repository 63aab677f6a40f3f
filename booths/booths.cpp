/*
 * Runs the window of booth tiles and stands between them, the telephony service and the session
 * database. Opening it builds the tiles from the service's list, takes back sessions still open in
 * the ledger, then polls. While a booth is active, a one-second timer updates the tiles and counts
 * down to the next full poll; polled states go to the tiles, which report calls and changes of use
 * back here. Clicks, top-ups and automatic stops go to the click flows, which use this window as
 * their host. Work that must not interrupt a flow or poll is queued until both are done.
 */
#include "booths/booths.h"

#include "booths/creditAheadText.h"

#include "booths/booth.h"
#include "booths/boothFlows.h"
#include "booths/boothStatePictures.h"
#include "booths/boothsContainer.h"
#include "booths/flaggedCall.h"
#include "booths/liveTiles.h"
#include "booths/serviceTrouble.h"
#include "platform/ui/TroubleStrip.h"
#include "booths/openSessionFate.h"
#include "booths/priceCheck.h"
#include "booths/rateLookup.h"
#include "history/Checkout.h"
#include "history/CounterSale.h"
#include "history/PrintPreview.h"
#include "journal/JournalKinds.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Transaction.h"
#include "platform/rtf/DataSetRecords.h"
#include "platform/ui/Application.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "reports/journalWindow.h"
#include "service/XMLRPC.h"
#include "service/rounding.h"
#include "shop/counterCurrency.h"
#include "shop/destination.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/sessionLedger.h"
#include "shop/shop.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

TfBooths* fBooths = nullptr;

TfBooths::TfBooths(TShop& AShop, QWidget* AParent)
    : QWidget(AParent), dsetCalls(AShop.dbDialnook), FShop(AShop),
      FLedger(std::make_unique<TSessionLedger>(AShop.dbDialnook)), FFlows(std::make_unique<TBoothFlows>(*this))
{
    fBooths = this;
    setObjectName(QStringLiteral("TfBooths"));
    setWindowTitle(tr("Booths"));
    QFont font(QStringLiteral("Verdana"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    resize(524, 451);

    // The invoice templates name this data set.
    dsetCalls.setObjectName(QStringLiteral("dsetCalls"));
    dsetCalls.setReadTransaction(AShop.trDefault());
    dsetCalls.setUpdateTransaction(AShop.trDefaultUpdate());
    // The totals are not stored but added up by the query: a selling price of 0.50, a connection
    // fee of 0.10 and VAT of 0.12 give 0.72. By the rules of SQL, a null in one of the three makes
    // the total null.
    dsetCalls.setSelectSql(QStringLiteral(
        "SELECT CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
        " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, CONNECTION_FEE_EURO,"
        " PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL,"
        " (SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) AS TOTAL_EURO,"
        " (SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL) AS TOTAL_LOCAL"
        " FROM CALLS WHERE  SESSION_ID = :ASessionID ORDER BY CALL_ID"));
    dsetCalls.setKeyField(QStringLiteral("CALL_ID"));
    // Session 0 stands for no calls, so the data set can be opened before a booth has a session.
    dsetCalls.setParam(QStringLiteral("ASessionID"), 0);

    // The program ends by closing the connection before its windows are destroyed.
    connect(&AShop.dbDialnook, &db::Database::aboutToClose, this, [this] { FRateLookup.reset(); });

    // The lookup is passed as a function because FRateLookup is dropped when the database closes
    // and replaced when the window is first shown; a stored reference would dangle.
    FLiveTiles = std::make_unique<TLiveTiles>(*AShop.OptionsContainer, [this]() -> TRateLookup& { return RateLookup(); });
    FLiveTiles->DepositUsedUp = [this](TBooth& ABooth) { DepositUsedUp(ABooth); };
    FLiveTiles->ServiceClockAhead = [this] { return FShop.XMLRPC ? FShop.XMLRPC->ServiceClockAhead() : 0; };
    ilBoothStates = BoothStatePictures();
    UpdateTimer.setInterval(1000);
    connect(&UpdateTimer, &QTimer::timeout, this, [this] { OnUpdateTimer(); });

    // The actions must exist before FormCreate, which puts them on the toolbar and reads the
    // caption of aRefresh.
    CreateActions();
    FormCreate();
}

TfBooths::~TfBooths()
{
    // The tiles go while the window's members are still alive. Left to QWidget, they would be
    // destroyed after those members, although they use this window as their host.
    if (Board)
        Board->Clear();
    // Another booths window may have set the pointer to itself meanwhile; then it is left alone.
    if (fBooths == this)
        fBooths = nullptr;
}

void TfBooths::CreateActions()
{
    aRefresh = new QAction(ui::themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload), tr("&Refresh"), this);
    aClose = new QAction(ui::themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton), tr("&Close"), this);
    aPriceCheck = new QAction(ui::themeIcon(QStringLiteral("accessories-calculator"), QStyle::SP_FileDialogInfoView),
                              tr("&Price of a call..."), this);
    aCounterSale = new QAction(ui::themeIcon(QStringLiteral("emblem-money"), QStyle::SP_DialogApplyButton),
                               tr("Counter &sale..."), this);
    aCounterSale->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    aCounterSale->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(aCounterSale);
    connect(aCounterSale, &QAction::triggered, this, [this] { ui::guarded([this] { aCounterSaleExecute(); }); });
    // This needs no guard of its own, as RefreshGuarded turns a failed poll into a message on the
    // strip.
    connect(aRefresh, &QAction::triggered, this, [this] { aRefreshExecute(); });
    connect(aPriceCheck, &QAction::triggered, this, [this] { ui::guarded([this] { aPriceCheckExecute(); }); });
    connect(aClose, &QAction::triggered, this, [this] { aCloseExecute(); });
}

void TfBooths::CreateToolBar()
{
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Booths"), this);
    toolBar->addGroup({aRefresh, aPriceCheck, aCounterSale});
    const auto addStatic = [toolBar](QLabel*& target, const QString& text) {
        target = new QLabel(text, toolBar);
        target->setIndent(50);
        toolBar->addWidget(target);
    };
    addStatic(stCredit, tr("Credit:"));
    addStatic(stCreditLimit, tr("Credit limit:"));
    addStatic(stCreditAhead, QString());
    toolBar->addAtRightEnd({aClose});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    stTrouble = new ui::TroubleStrip(this);
    layout->addWidget(stTrouble);
    layout->addWidget(Board, 1);
}

void TfBooths::FormCreate()
{
    // The board comes before the toolbar, because CreateToolBar also lays out the window and
    // places the board in it.
    Board = new TBoothsContainer(this, ilBoothStates, this);
    CreateToolBar();
    FCountdown = FShop.OptionsContainer->BoothsRefreshPeriod;
    // The bare caption is kept because the timer appends the countdown to it on each tick;
    // appending to the current text would pile the numbers up.
    FRefreshCaption = aRefresh->text();
    UpdateTimer.stop();
    SetActiveBoothsCount(0);
}

void TfBooths::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    if (FShown)
        return;
    // Set before the loading starts: FormShow can wait in a message box, and a show event arriving
    // meanwhile must not load the booths a second time.
    FShown = true;
    ui::guarded([this] { FormShow(); });
}

void TfBooths::FormShow()
{
    try {
        dsetCalls.close();
        dsetCalls.open();
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The calls of the booths could not be read from the database. Check that the"
                                   " database server is running, then open the window again."),
                                QStringLiteral("Oops! dsetCalls.Open\r\n") + QString::fromUtf8(failure.what()));
        aCloseExecute();
        return;
    }
    // Kept in a field so that a lookup rebuilt later by RateLookup uses the same rates group, even
    // if the option has changed since.
    FRatesGroupID = FShop.OptionsContainer->DefaultRatesGroupId;
    FRateLookup = std::make_unique<TRateLookup>(FShop.dbDialnook, FShop.trDefault(), FRatesGroupID);

    TBoothsItemsList list;
    try {
        FShop.XMLRPC->GetBooths(list);
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The telephony service did not send the list of booths, so none is shown. Check"
                                   " the connection to the service, then open the window again."),
                                ui::MessageBoxes::applicationErrorText(QString::fromUtf8(failure.what())));
        return;
    }
    {
        const TBoothsContainer::TAdding adding(*Board);
        for (int i = 0; i < list.Count(); ++i) {
            TBooth* booth = Board->AddBooth();
            booth->BoothItem = list.Items(i);
            booth->SetBoothNum(booth->BoothItem->Username);
            // The list tells Disabled from Free and no more. TakeBackSessions then marks booths
            // with a running session as InUse, and the poll at the end brings in what the service
            // reports now.
            booth->SetState(booth->BoothItem->Disabled || !booth->BoothItem->CanRegister ? TBoothState::Disabled
                                                                                       : TBoothState::Free);
            AddTopUp(*booth);
        }
    }
    list.Clear();
    // This must come before the free booths are picked. A booth taken back as InUse is passed over
    // by FreeBoothIDs; still shown Free, it could be locked with the others while its customer is
    // using it.
    if (!TakeBackSessions())
        return;

    const QString ids = FreeBoothIDs(TWindowMoment::Opening);
    if (!ids.isEmpty()) {
        try {
            FShop.XMLRPC->BoothsInit(ids, false);
        } catch (const std::exception& failure) {
            ui::MessageBoxes::information(tr("The telephony service did not make the free booths ready. They are"
                                             " shown; if one does not start, open the window again."),
                                          QStringLiteral("fBooths.FormShow: ") + QString::fromUtf8(failure.what()));
        }
    }
    RefreshGuarded();
}

// Puts the mark, start and ID of each open session back on its booth's tile, so that a later stop
// can bill it. False means the sessions could not be read and the window has been told to close,
// so the caller must not go on.
bool TfBooths::TakeBackSessions()
{
    QList<TLedgerSession> sessions;
    try {
        sessions = FLedger->OpenSessions();
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The booths' open sessions could not be read from the database. Check that the"
                                   " database server is running, then open the window again."),
                                QStringLiteral("Oops! dsetSessions.Open\r\n") + QString::fromUtf8(failure.what()));
        aCloseExecute();
        return false;
    }
    for (const TLedgerSession& session : sessions) {
        TBooth* booth = Board->BoothById(session.BoothID);
        const TOpenSessionFate fate = OpenSessionFate(booth ? booth->BoothItem.get() : nullptr, session.StopAsked);
        if (fate == TOpenSessionFate::BoothNotFound) {
            bool forgotten = false;
            // The deletion is reported only if it went through. When Forget fails, forgotten stays
            // false and the loop goes on with the next session.
            ui::guarded([&] { forgotten = FLedger->Forget(session.SessionID); });
            if (forgotten)
                ui::MessageBoxes::information(tr("Booth not found, session deleted."));
            continue;
        }
        TBoothItem& item = *booth->BoothItem;
        item.LastCDRID = session.Mark;
        item.StartDate = session.StartDate;
        item.LocalSessionID = session.SessionID;
        // A deposit that cannot be read leaves the tile without one; the session is taken back all the same.
        if (FShop.OptionsContainer->PrepaidBooths)
            ui::guarded([&] { booth->Deposit = FLedger->Deposits(item.LocalSessionID); });
        if (fate == TOpenSessionFate::TakeBack) {
            // Going from Free to InUse also raises the count of active booths, which starts the
            // timer.
            booth->SetState(TBoothState::InUse);
        } else {
            // The tile keeps the state the service shows and says that a click finishes the stop.
            booth->OwedAtOpening = true;
            booth->UpdateNotice();
        }
    }
    return true;
}

// Builds the request's parameter text from the tiles shown Free: booths 3 and 7 give
// "id[]=3&id[]=7". The result is empty when none qualifies, and both callers then send nothing.
QString TfBooths::FreeBoothIDs(TWindowMoment AMoment) const
{
    QStringList ids;
    for (int i = 0; i < Board->Count(); ++i) {
        const TBooth& booth = *Board->Booths(i);
        if (booth.State() != TBoothState::Free)
            continue;
        // A booth that owes a stop stays locked: a call made on it while the window is
        // closed would be billed to the customer whose stop is finished later.
        if (AMoment == TWindowMoment::Closing && (booth.PendingStop || booth.StopOwed()))
            continue;
        // Where free booths are never left open to calls, one the service lets call runs for
        // a customer whose start's answer was lost (or another counter's): locking it would
        // end that rental unbilled. The poll shows it in use and its stop bills it.
        if (AMoment == TWindowMoment::Opening && booth.BoothItem->CanCall
            && !FShop.OptionsContainer->AllowCallsOnClose)
            continue;
        ids.append(QStringLiteral("id[]=") + QString::number(booth.BoothItem->ID));
    }
    return ids.join(QLatin1Char('&'));
}

void TfBooths::UpdateStates()
{
    // The count keeps RequestInFlight true for the whole poll. The scope guard lowers it on a
    // normal return and on an exception alike; otherwise one failed poll would hold back queued
    // work and the closing of the window for good.
    ++FPolls;
    const auto polled = qScopeGuard([this] {
        --FPolls;
        RunWhenIdle();
    });
    aRefresh->setEnabled(false);
    // No tick may arrive while the poll waits for its answers. SetActiveBoothsCount starts the
    // timer again on both ways out, if a booth is active.
    UpdateTimer.stop();
    // Reset before the requests, so after a failure the next full poll comes a whole period later
    // and not on the next tick.
    FCountdown = FShop.OptionsContainer->BoothsRefreshPeriod;
    try {
        double credit = 0;
        double creditLimit = 0;
        FShop.XMLRPC->Credit(credit, creditLimit);
        const bool inEuro = FShop.OptionsContainer->ShowCreditInEuro;
        stCredit->setText(CreditText(tr("Credit: "), credit, inEuro));
        stCreditLimit->setText(CreditText(tr("Credit limit: "), creditLimit, inEuro));
        // The calls go on until the credit and its limit are spent.
        FollowCredit(credit + creditLimit);
        PollStates();
        // Reached once credit and states have both been read. The polls that read states alone do
        // not clear the strip, so an earlier message stands until a full poll succeeds.
        stTrouble->clear();
        // Settling needs the states just polled, because it decides from them whether the
        // unconfirmed start took place.
        for (int i = 0; i < Board->Count(); ++i)
            if (Board->Booths(i)->UnconfirmedStart.isValid())
                FFlows->SettleUnconfirmedStart(*Board->Booths(i));
    } catch (...) {
        // A failed poll leaves the board as the last good one showed it, and the
        // polling goes on: booths in use must not freeze on a passing failure.
        SetActiveBoothsCount(FActiveBoothsCount);
        throw;
    }
    // The tiles have already adjusted the count during the poll. Passing it in again restarts the
    // timer and enables Refresh, both switched off above.
    SetActiveBoothsCount(FActiveBoothsCount);
}

// Takes an amount in euro and, unless euro is asked for, converts it at the exchange rate and
// rounds it to four decimals: 12.5 at a rate of 1.95583 is 24.447875 and shows as 24.4479. The
// format adds no trailing zeros and no thousands separators.
QString TfBooths::CreditText(const QString& ACaption, double AValue, bool AInEuro) const
{
    QString unit = QStringLiteral("\u20AC");
    if (!AInEuro) {
        unit = FShop.OptionsContainer->CurrencyCode;
        AValue = VarRoundTo(AValue * FShop.OptionsContainer->ExchangeRate, -4).toDouble();
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return ACaption + locale.toString(AValue, 'g', 15) + QLatin1Char(' ') + unit;
}

// Expects the credit and its limit added together, in euro: a credit of -20 with a limit of 50
// leaves 30. The reading is added before the forecast text and the warning are worked out, so both
// take it into account.
void TfBooths::FollowCredit(double ACreditLeft)
{
    const QDateTime now = QDateTime::currentDateTime();
    FCreditAhead.Add(now, ACreditLeft);
    stCreditAhead->setText(CreditAheadText(FCreditAhead, now));
    if (FCreditAhead.WarnNow(FShop.OptionsContainer->CreditWarning))
        ShowBox(ui::MessageBoxes::Kind::Warning,
                tr("The provider's credit left is down to %1. Top the account up before the booths' calls are cut off.")
                    .arg(CreditText(QString(), ACreditLeft, FShop.OptionsContainer->ShowCreditInEuro)));
}

void TfBooths::PollStates()
{
    TBoothsStatesList list;
    FShop.XMLRPC->BoothsStates(list);
    Board->ShowStates(list);
}

void TfBooths::SetActiveBoothsCount(int ACount)
{
    const bool polling = ACount > 0;
    // A running timer is left alone, since starting it again would begin its second anew and put
    // off the tick.
    if (!polling)
        UpdateTimer.stop();
    else if (!UpdateTimer.isActive())
        UpdateTimer.start();
    aRefresh->setEnabled(polling);
    if (!polling)
        aRefresh->setText(FRefreshCaption);
    // Thrown before the count is stored, so the field keeps its last valid value; the timer is
    // already stopped by then.
    if (ACount < 0)
        throw std::runtime_error("ActiveBoothsCount negative!");
    FActiveBoothsCount = ACount;
}

void TfBooths::ActiveBoothsChange(int ADelta)
{
    SetActiveBoothsCount(FActiveBoothsCount + ADelta);
}

QList<TBoothLive> TfBooths::LiveBooths() const
{
    QList<TBoothLive> live;
    for (int i = 0; i < Board->Count(); ++i)
        if (const TBooth& booth = *Board->Booths(i); TLiveTiles::InUse(booth))
            live.append(FLiveTiles->Live(booth));
    return live;
}

void TfBooths::BoothPolled(TBooth& ABooth, const TBoothStateItem& AEntry)
{
    FLiveTiles->Polled(ABooth, AEntry);
}

void TfBooths::aPriceCheckExecute()
{
    // A window that is already open is brought to the front. It gets the rate lookup as a
    // function, so it goes on working after the lookup has been replaced.
    if (!PriceCheck) {
        PriceCheck = new TfPriceCheck([this]() -> TRateLookup& { return RateLookup(); },
                                      CounterCurrency(*FShop.OptionsContainer), this);
        PriceCheck->setAttribute(Qt::WA_DeleteOnClose);
    }
    PriceCheck->show();
    PriceCheck->raise();
    PriceCheck->activateWindow();
}

void TfBooths::CallStarted(TBooth& ABooth, const TDestination& ADestination)
{
    if (!ADestination.Flagged())
        return;
    const QPointer<TBooth> booth(&ABooth);
    // The details are copied now because the handler runs later, when the tile may be gone or may
    // show something else. The guarded pointer turns null if the tile is destroyed.
    const TFlaggedCall call{ABooth.BoothItem->LocalSessionID, ABooth.BoothNum(), ABooth.Number(), ADestination.Text(),
                            ADestination.FlagText()};
    // After the poll that found it: a journal that cannot be written says so in a box, and
    // the stop's own poll would meet this one.
    QMetaObject::invokeMethod(
        this,
        [this, booth, call] {
            // The call is journalled whether or not the option to stop flagged calls is on.
            TfJournal::Record(FShop, JournalKind::FlaggedCall, call.Subject(), {}, call.After());
            if (FShop.OptionsContainer->StopFlaggedCalls)
                StopFlaggedCall(booth, call);
        },
        Qt::QueuedConnection);
}

void TfBooths::StopFlaggedCall(QPointer<TBooth> ABooth, const TFlaggedCall& ACall)
{
    // While the client is busy, the same call is handed on to a later try. A tile destroyed in
    // between ends the retries.
    if (ABooth && FShop.XMLRPC->Busy()) {
        QTimer::singleShot(BusyRetryMs, this, [this, ABooth, ACall] { StopFlaggedCall(ABooth, ACall); });
        return;
    }
    // A call that ended while the stop was waiting leaves nothing to stop.
    if (ABooth && ABooth->State() == TBoothState::InCall) {
        ui::guarded([this, ABooth] { FFlows->AutoStop(*ABooth, TStopReason::FlaggedCall); });
        // A stop that failed has said so itself, and stopped nothing to journal.
        if (!ABooth || (ABooth->State() != TBoothState::InCall && ABooth->State() != TBoothState::InUse)) {
            // Reached when the tile is gone or shows neither InCall nor InUse. InUse does not
            // count as stopped: the call may have ended, but the booth still runs for its
            // customer.
            TfJournal::Record(FShop, JournalKind::FlaggedStop, ACall.Subject(), {}, ACall.After());
            ShowBox(ui::MessageBoxes::Kind::Warning,
                    tr("%1 was stopped: it called %2 (%3).").arg(ACall.BoothNum, ACall.Number, ACall.Flag));
        }
    }
    RunWhenIdle();
}

void TfBooths::BoothClick(TBooth& ABooth)
{
    FFlows->ButtonClick(ABooth);
    RunWhenIdle();
}

// A flow counts as running while it waits, and FPolls covers the polls made by UpdateStates and
// WatchStates. BoothStatesPolled is not counted here, as it serves the flows.
bool TfBooths::RequestInFlight() const
{
    return FFlows->Running() || FPolls > 0;
}

void TfBooths::WhenIdle(std::function<void()> AThen)
{
    FWhenIdle.push_back(std::move(AThen));
    RunWhenIdle();
}

// Has to be called wherever a flow or poll ends, since nothing else releases the waiting work. It
// does nothing while another request is still running.
void TfBooths::RunWhenIdle()
{
    if (RequestInFlight() || FWhenIdle.empty())
        return;
    // The list is emptied first, so each function is posted once, and one that finds the window
    // busy again can queue itself anew. They are posted, not called, because the caller may still
    // be unwinding from its poll or flow.
    for (auto& then : std::exchange(FWhenIdle, {}))
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
}

void TfBooths::ShowOwed(TBooth& ABooth)
{
    FLiveTiles->Show(ABooth);
}

bool TfBooths::StopDue(const TBooth& ABooth)
{
    return FLiveTiles->StopDue(ABooth);
}

void TfBooths::ShowSessionCalls(int ASessionID)
{
    try {
        // The new session takes effect when the data set is opened again, hence the close and open
        // after it.
        dsetCalls.setParam(QStringLiteral("ASessionID"), ASessionID);
        dsetCalls.close();
        dsetCalls.open();
    } catch (const std::exception& failure) {
        ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
    }
}

// Loads the session's calls into the data set the invoice template names, then prints from it.
// Failures are shown here and not passed on, so the flow that asked for the invoice carries on.
void TfBooths::PrintInvoice(int ASessionID)
{
    try {
        dsetCalls.setParam(QStringLiteral("ASessionID"), ASessionID);
        dsetCalls.close();
        dsetCalls.open();
        FShop.NeedDialogs();
        if (fPrintPreview)
            fPrintPreview->PrintInvoice(dsetCalls);
    } catch (const std::exception& failure) {
        ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
    }
}

void TfBooths::aCounterSaleExecute()
{
    int paymentID = 0;
    try {
        TfCounterSale dialog(FShop, this);
        if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted)
            return;
        // Read while the dialog still exists; the receipt is made after it has gone.
        paymentID = dialog.PaymentID();
    } catch (const db::DatabaseError& failure) {
        ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        return;
    }
    // The receipt by the path a session's invoice takes: no calls, the sale's payment.
    try {
        // A failure from here on concerns the receipt alone and does not undo the accepted sale,
        // which is why this is a separate try block.
        dsetCalls.setParam(QStringLiteral("ASessionID"), 0);
        dsetCalls.close();
        dsetCalls.open();
        FShop.NeedDialogs();
        if (fPrintPreview)
            fPrintPreview->PrintInvoice(rtf::DataSetRecords(dsetCalls), dsetCalls.objectName(),
                                        [this, paymentID] { return CounterSaleOf(FShop.dbDialnook, paymentID); });
    } catch (const std::exception& failure) {
        ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
    }
}

bool TfBooths::Checkout(int ASessionID)
{
    TfCheckout dialog(FShop, ASessionID, this);
    return ui::ModalDialogs::exec(dialog) == QDialog::Accepted;
}

// Creates the lookup on demand, because closing the database drops it. The reference is good until
// the next reset, so callers should ask again and not keep it.
TRateLookup& TfBooths::RateLookup()
{
    if (!FRateLookup)
        FRateLookup = std::make_unique<TRateLookup>(FShop.dbDialnook, FShop.trDefault(), FRatesGroupID);
    return *FRateLookup;
}

// Ticks once a second. With the countdown at 3, four ticks show (3), (2), (1) and (0), and the
// full poll comes on the fourth. On the ticks before it, the booths' states alone are polled if a
// tile needs watching and the client is free.
void TfBooths::OnUpdateTimer()
{
    FLiveTiles->Tick(*Board);
    aRefresh->setText(FRefreshCaption + QStringLiteral(" (") + QString::number(FCountdown) + QLatin1Char(')'));
    if (FCountdown != 0) {
        --FCountdown;
        if (FLiveTiles->Watched(*Board) && !FShop.XMLRPC->Busy())
            WatchStates();
        return;
    }
    // A start or stop is waiting on the service: poll on the next tick instead of
    // reporting the client's refusal.
    if (FShop.XMLRPC->Busy())
        return;
    RefreshGuarded();
}

void TfBooths::AddTopUp(TBooth& ABooth)
{
    // On the tile itself: its context menu and the "+" key while it has the focus.
    auto* topUp = new QAction(tr("&Top up deposit..."), &ABooth);
    topUp->setShortcut(QKeySequence(Qt::Key_Plus));
    topUp->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QPointer<TBooth> booth(&ABooth);
    connect(topUp, &QAction::triggered, this, [this, booth] {
        if (booth)
            ui::guarded([this, booth] { FFlows->TopUp(*booth); });
    });
    ABooth.addAction(topUp);
    ABooth.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfBooths::DepositUsedUp(TBooth& ABooth)
{
    QPointer<TBooth> booth(&ABooth);
    // Without automatic stopping the operator is told and the call goes on.
    if (!FShop.OptionsContainer->PrepaidAutoStop) {
        ShowBox(ui::MessageBoxes::Kind::Warning, tr("The deposit of %1 is used up.").arg(ABooth.BoothNum()));
        return;
    }
    // After the poll or tick that found it: the stop polls itself.
    QMetaObject::invokeMethod(this, [this, booth] { AutoStopWhenFree(booth); }, Qt::QueuedConnection);
}

void TfBooths::AutoStopWhenFree(QPointer<TBooth> ABooth)
{
    // The call runs on while the client answers another request (the timed stop may come
    // in the middle of a poll): the stop goes as soon as the client is free, not a second later.
    if (ABooth && FShop.XMLRPC->Busy()) {
        QTimer::singleShot(BusyRetryMs, this, [this, ABooth] { AutoStopWhenFree(ABooth); });
        return;
    }
    if (ABooth)
        ui::guarded([this, ABooth] { AutoStop(*ABooth); });
    RunWhenIdle();
}

void TfBooths::AutoStop(TBooth& ABooth)
{
    QPointer<TBooth> booth(&ABooth);
    // Its failures go onto the tile: a box for each second's try would pile up.
    ++FQuietBoxes;
    // Cleared so that the tile cannot show a message left over from an earlier try.
    FQuietFailure.clear();
    {
        // The guard ends the quiet mode even if the flow throws; otherwise later warnings and
        // errors would never be shown.
        const auto loud = qScopeGuard([this] { --FQuietBoxes; });
        FFlows->AutoStop(ABooth);
    }
    // The flow can wait on the service, and the tile may be destroyed meanwhile, so ABooth must
    // not be touched before this check.
    if (!booth)
        return;
    // Stopped at the service (stored or not), or the call ended short of the deposit.
    const bool failed = !ABooth.PendingStop && FLiveTiles->StopDue(ABooth);
    // The reason shown is the last message ShowBox held back, or a general one if there was none.
    // Success clears the text of an earlier failure.
    ABooth.AutoStopFailure = failed ? (FQuietFailure.isEmpty() ? tr("The stop did not go through.") : FQuietFailure)
                                    : QString();
    // The next second's look tries again, or watches the next call. A stop not stored
    // waits for a click: the service has stopped the booth.
    ABooth.DepositUsedUpTold = ABooth.PendingStop.has_value();
    ABooth.UpdateNotice();
}

// The light poll between full ones: it leaves the credit, the countdown and the timer as they are.
// A failure goes to the strip, so nothing is thrown into the timer's tick.
void TfBooths::WatchStates()
{
    ++FPolls;
    const auto polled = qScopeGuard([this] {
        --FPolls;
        RunWhenIdle();
    });
    try {
        PollStates();
    } catch (const std::exception& failure) {
        const QString message = QString::fromUtf8(failure.what());
        stTrouble->showTrouble(ServiceTroubleText(message), ui::MessageBoxes::applicationErrorText(message));
    }
}

bool TfBooths::RefreshGuarded()
{
    return TroubleShown([this] { UpdateStates(); });
}

// Unlike RefreshGuarded, this does not restart the countdown or read the credit.
bool TfBooths::BoothStatesPolled()
{
    return TroubleShown([this] { PollStates(); });
}

bool TfBooths::TroubleShown(const std::function<void()>& APoll)
{
    try {
        APoll();
    } catch (const std::exception& failure) {
        // A strip, not a box: the poll fails again at every period while the service is
        // down, and the booths must stay usable meanwhile.
        const QString message = QString::fromUtf8(failure.what());
        stTrouble->showTrouble(ServiceTroubleText(message), ui::MessageBoxes::applicationErrorText(message));
        return false;
    }
    return true;
}

void TfBooths::ShowRefreshFailure(const QString& AMessage)
{
    // With a box already open, the failure is dropped and no second box is stacked on the first.
    if (FBoxesOpen == 0)
        ShowBox(ui::MessageBoxes::Kind::Error, ui::MessageBoxes::applicationErrorText(AMessage));
}

void TfBooths::ShowBox(ui::MessageBoxes::Kind AKind, const QString& AText)
{
    // In quiet mode a warning or error is kept for the tile instead of shown, a later one
    // replacing an earlier one. Information still opens its box.
    if (FQuietBoxes > 0 && AKind != ui::MessageBoxes::Kind::Information) {
        FQuietFailure = AText;
        return;
    }
    ++FBoxesOpen;
    // A message box runs its own event loop, in which this window can be destroyed; the counter is
    // lowered only if the window still exists.
    QPointer<TfBooths> self(this);
    switch (AKind) {
    case ui::MessageBoxes::Kind::Warning: ui::MessageBoxes::warning(AText); break;
    case ui::MessageBoxes::Kind::Information: ui::MessageBoxes::information(AText); break;
    default: ui::MessageBoxes::error(AText); break;
    }
    if (self)
        --FBoxesOpen;
}

void TfBooths::aRefreshExecute()
{
    RefreshGuarded();
}

void TfBooths::aCloseExecute()
{
    ui::closeMdiChild(this);
}

// A booth whose stop is unfinished is listed as waiting even if its state is still InUse or
// InCall, so it is named once. An empty question means there is nothing to ask about, and the
// window may close.
bool TfBooths::ConfirmClose(TBoothsClosing AClosing)
{
    QStringList inUse;
    QStringList waiting;
    for (int i = 0; i < Board->Count(); ++i) {
        const TBooth& booth = *Board->Booths(i);
        if (booth.PendingStop || booth.StopOwed())
            waiting.append(booth.BoothNum());
        else if (booth.State() == TBoothState::InUse || booth.State() == TBoothState::InCall)
            inUse.append(booth.BoothNum());
    }
    const QString question = BoothsCloseQuestion(inUse, waiting, AClosing);
    return question.isEmpty() || ui::MessageBoxes::confirm(question);
}

void TfBooths::closeEvent(QCloseEvent* AEvent)
{
    // A start or stop waiting on the service still needs this window when it returns:
    // the window closes once it has.
    if (RequestInFlight()) {
        AEvent->ignore();
        // The close is tried again from the beginning once the request is done, so the question to
        // the operator then reflects the booths as they are at that time.
        WhenIdle([this] { aCloseExecute(); });
        return;
    }
    if (!ConfirmClose(TBoothsClosing::Window)) {
        AEvent->ignore();
        return;
    }
    // Runs after the operator has agreed, because it can change the booths at the service. The
    // guard keeps a failure here from stopping the close.
    ui::guarded([this] { FormClose(); });
    AEvent->accept();
}

void TfBooths::FormClose()
{
    // Only booths a poll has just shown free are locked or opened: a tile may still show
    // free a booth that runs for a customer whose start's answer was lost, and locking it
    // would end that rental unbilled. Without a poll nothing is touched.
    try {
        UpdateStates();
    } catch (const std::exception&) {
        return;
    }
    // Picked after the poll, so the tiles' states are fresh; booths that owe a stop are left out.
    const QString ids = FreeBoothIDs(TWindowMoment::Closing);
    if (ids.isEmpty())
        return;
    try {
        // The option decides whether the free booths are left open to calls or locked while the
        // window is closed.
        FShop.XMLRPC->BoothsInit(ids, FShop.OptionsContainer->AllowCallsOnClose);
    } catch (const std::exception& failure) {
        ui::MessageBoxes::information(QStringLiteral("fBooths.FormClose: ") + QString::fromUtf8(failure.what()));
    }
}

bool TfBooths::event(QEvent* AEvent)
{
    if (AEvent->type() == ui::MessageEvent::eventType()) {
        const auto* message = static_cast<ui::MessageEvent*>(AEvent);
        // The credit labels are rewritten by a full poll, so a change of currency needs one.
        if (message->message() == WM_CREDIT_CURRENCY_CHANGED)
            RefreshGuarded();
        // Rates changed on this counter or another: the next call is priced from them.
        if (message->message() == WM_DATABASE_EVENT && message->wParam() == CHANGED_RATES_PARAM && FRateLookup)
            FRateLookup->Invalidate();
        // Messages of this type end here, including those with no action above; they are not
        // passed on to QWidget.
        return true;
    }
    return QWidget::event(AEvent);
}
