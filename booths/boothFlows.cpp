#include "booths/boothFlows.h"

#include "booths/booth.h"
#include "booths/booths.h"
#include "booths/callPricing.h"
#include "booths/columnWidths.h"
#include "booths/depositDialog.h"
#include "booths/heldCallsMessage.h"
#include "booths/liveTiles.h"
#include "booths/stopAsked.h"
#include "booths/stopStore.h"
#include "booths/unknownMarkCalls.h"
#include "history/Checkout.h"
#include "history/PrintPreview.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/counterMoney.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

namespace {

QString tr(const char* AText)
{
    return QCoreApplication::translate("TBoothFlows", AText);
}

QString MessageOf(const std::exception& AFailure)
{
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&AFailure))
        return database->message();
    return QString::fromUtf8(AFailure.what());
}

// The session's START_DATE as committed: for a start whose mark is unknown, the click.
QDateTime SessionStart(db::Database& ADatabase, qint32 ASessionID)
{
    db::Transaction read(ADatabase, {QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("read_committed"),
                                     QStringLiteral("rec_version")});
    db::Query start(ADatabase, read);
    start.setSql(QStringLiteral("SELECT START_DATE FROM SESSIONS WHERE SESSION_ID = :ASessionID"));
    start.setParam(QStringLiteral("ASessionID"), ASessionID);
    start.exec();
    const QDateTime started = start.next() && !start.isNull(0) ? start.value(0).toDateTime() : QDateTime();
    start.close();
    read.commit();
    return started;
}

} // namespace

TBoothFlows::TBoothFlows(TfBooths& AWindow) : FWindow(AWindow)
{
}

void TBoothFlows::ButtonClick(TBooth& ABooth)
{
    // A second click on a tile whose flow waits on the service would start it twice.
    if (FRunning.contains(&ABooth))
        return;
    FRunning.insert(&ABooth);
    const auto finished = qScopeGuard([this, &ABooth] { FRunning.remove(&ABooth); });
    if (ABooth.PendingStop) {
        StorePendingStop(ABooth);
        return;
    }
    if (ABooth.UnconfirmedStart.isValid()) {
        // The service may run the booth for the customer of the unconfirmed start.
        QPointer<TBooth> booth(&ABooth);
        if (!FWindow.RefreshGuarded() || !booth || ABooth.UnconfirmedStart.isValid())
            return;
        if (ABooth.State() != TBooth::StateFree || ABooth.StopOwed())
            return;
    }
    if (ABooth.State() == TBooth::StateFree && !ABooth.StopOwed())
        Start(ABooth);
    else
        Stop(ABooth, ABooth.State());
}

bool TBoothFlows::Confirmed(const QString& AQuestion) const
{
    return !FWindow.Shop().OptionsContainer->ConfirmBoothActions || ui::MessageBoxes::confirm(AQuestion);
}

void TBoothFlows::Start(TBooth& ABooth)
{
    if (!Confirmed(tr("Start booth %1?").arg(ABooth.BoothNum())))
        return;
    double deposit = 0;
    if (FWindow.Shop().OptionsContainer->PrepaidBooths && !AskDeposit(ABooth, false, deposit))
        return;
    QPointer<TBooth> booth(&ABooth);
    TBoothItem& item = *ABooth.BoothItem;
    // Whole seconds, as the service counts: a call connecting in the second of the click
    // is this customer's.
    const QDateTime click = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    try {
        FWindow.Shop().XMLRPC->BoothStart(item);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        // The answer may have been lost after the service started the booth: ask it now.
        if (booth) {
            ABooth.UnconfirmedStart = click;
            FWindow.RefreshGuarded();
        }
        return;
    }
    if (!booth || !OpenSession(ABooth, item.LastCDRID, item.StartDate))
        return;
    ABooth.SetState(TBooth::StateInUse);
    FWindow.LiveTiles()->Show(ABooth);
    if (deposit > 0)
        StoreDeposit(ABooth, deposit);
    try {
        FWindow.dsetCalls.setParam(QStringLiteral("ASessionID"), item.LocalSessionID);
        FWindow.dsetCalls.close();
        FWindow.dsetCalls.open();
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
    }
}

bool TBoothFlows::OpenSession(TBooth& ABooth, qint32 AMark, const QDateTime& AStartDate)
{
    TBoothItem& item = *ABooth.BoothItem;
    db::DataSet& sessions = FWindow.dsetSessions;
    try {
        sessions.append();
        sessions.setValue(QStringLiteral("OPERATOR_ID"), FWindow.Shop().CurrentOperator->OperatorId);
        sessions.setValue(QStringLiteral("BOOTH_ID"), item.ID);
        sessions.setValue(QStringLiteral("BOOTH_NUM"), ColumnWidth::Fit(ABooth.BoothNum(), ColumnWidth::BoothNum));
        sessions.setValue(QStringLiteral("LAST_CDR_ID"), AMark);
        sessions.setValue(QStringLiteral("START_DATE"), AStartDate);
        sessions.post();
    } catch (const std::exception& failure) {
        // The booth runs at the service without a session of its own; its mark stays,
        // so a stop bills its calls in a session made then.
        sessions.cancel();
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        return false;
    }
    item.LocalSessionID = sessions.value(QStringLiteral("SESSION_ID")).toInt();
    item.LastCDRID = AMark;
    item.StartDate = AStartDate;
    return true;
}

void TBoothFlows::SettleUnconfirmedStart(TBooth& ABooth)
{
    const int state = ABooth.State();
    if (state == TBooth::StateUnknown)
        return;
    const QDateTime click = ABooth.UnconfirmedStart;
    ABooth.UnconfirmedStart = QDateTime();
    const bool running = state == TBooth::StateInUse || state == TBooth::StateInCall;
    if (!running || ABooth.BoothItem->LocalSessionID != 0 || ABooth.PendingStop)
        return;
    // Its mark is unknown: the stop bills the calls made since the click (see UnknownMarkBilledCalls).
    if (!OpenSession(ABooth, -1, click))
        return;
    ABooth.SetStarted(click);
    ABooth.UpdateNotice();
}

bool TBoothFlows::AskDeposit(TBooth& ABooth, bool ATopUp, double& AAmount)
{
    TfDeposit dialog(ABooth.BoothNum(), CounterCurrency(*FWindow.Shop().OptionsContainer), ATopUp, &FWindow);
    QPointer<TBooth> booth(&ABooth);
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted || !booth)
        return false;
    AAmount = dialog.Amount();
    return true;
}

void TBoothFlows::StoreDeposit(TBooth& ABooth, double AAmount)
{
    // The tile counts the money in the drawer even when its row could not be written.
    ABooth.Deposit += AAmount;
    FWindow.LiveTiles()->Show(ABooth);
    try {
        CounterMoney::StoreDeposit(FWindow.Shop().dbDialnook, ABooth.BoothItem->LocalSessionID,
                                   FWindow.Shop().CurrentOperator->OperatorId, AAmount,
                                   CounterCurrencyCode(*FWindow.Shop().OptionsContainer));
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error,
                        tr("The deposit of %1 was not stored: %2").arg(ABooth.BoothNum(), MessageOf(failure)));
    }
}

void TBoothFlows::TopUp(TBooth& ABooth)
{
    const bool inUse = ABooth.State() == TBooth::StateInUse || ABooth.State() == TBooth::StateInCall;
    if (!FWindow.Shop().OptionsContainer->PrepaidBooths || !inUse || ABooth.BoothItem->LocalSessionID == 0
        || FRunning.contains(&ABooth)) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Information, tr("Only a prepaid booth in use can be topped up."));
        return;
    }
    FRunning.insert(&ABooth);
    const auto finished = qScopeGuard([this, &ABooth] { FRunning.remove(&ABooth); });
    double amount = 0;
    if (!AskDeposit(ABooth, true, amount))
        return;
    StoreDeposit(ABooth, amount);
    // The warning goes with the money: a topped-up booth is told again when it runs out.
    if (ABooth.Estimate.OwedLocal() < ABooth.Deposit)
        ABooth.DepositUsedUpTold = false;
    FWindow.LiveTiles()->Show(ABooth);
}

void TBoothFlows::AutoStop(TBooth& ABooth, bool AWhenDepositUsedUp)
{
    if (FRunning.contains(&ABooth) || ABooth.PendingStop)
        return;
    const int state = ABooth.State();
    if (state != TBooth::StateInUse && state != TBooth::StateInCall)
        return;
    FRunning.insert(&ABooth);
    const auto finished = qScopeGuard([this, &ABooth] { FRunning.remove(&ABooth); });
    Stop(ABooth, state, true, AWhenDepositUsedUp);
}

void TBoothFlows::Stop(TBooth& ABooth, int AStateAtClick, bool AForced, bool AWhenDepositUsedUp)
{
    QPointer<TBooth> booth(&ABooth);
    try {
        FWindow.UpdateStates();
    } catch (const std::exception& failure) {
        FWindow.ShowRefreshFailure(MessageOf(failure));
        return;
    }
    if (!booth)
        return;
    // The call ended short of the deposit: the booth goes on for its customer.
    if (AForced && AWhenDepositUsedUp && !FWindow.LiveTiles()->StopDue(ABooth))
        return;
    const int state = ABooth.State();
    // A booth that went from a call to in use: the operator sees it and clicks again.
    if (!AForced && AStateAtClick == TBooth::StateInCall && state != TBooth::StateInCall)
        return;
    // A tile whose own session is open is stopped whatever the poll shows: the service
    // may have stopped the booth in a stop whose answer never arrived. A used-up deposit
    // stops a call too: the service ends it and reports it with the others.
    const bool running = state == TBooth::StateInUse || (AForced && state == TBooth::StateInCall);
    if (!running && !ABooth.StopOwed()) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Warning,
                        state == TBooth::StateInCall
                            ? tr("You cannot stop %1 right now: a call is running. Stop it when the call has ended.")
                                  .arg(ABooth.BoothNum())
                            : tr("You cannot stop %1 right now: the service does not show it in use.").arg(ABooth.BoothNum()));
        return;
    }
    if ((!AForced && !Confirmed(tr("Stop booth %1?").arg(ABooth.BoothNum()))) || !OpenSessionForStop(ABooth)
        || !MarkStopAsked(ABooth))
        return;

    TBoothItem& item = *ABooth.BoothItem;
    TCallsList calls;
    try {
        FWindow.Shop().XMLRPC->BoothStop(item, calls);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        if (booth)
            ABooth.UpdateNotice();
        return;
    }
    if (!booth)
        return;
    TPendingStop stop;
    stop.Calls.reserve(calls.Count());
    for (int i = 0; i < calls.Count(); ++i)
        stop.Calls.append(*calls.Items(i));
    if (item.LastCDRID == -1) {
        // Without a mark the service reports the booth's whole history: only the calls
        // made since this customer's start are theirs.
        try {
            db::Database& database = FWindow.Shop().dbDialnook;
            QDateTime click = item.LocalSessionID != 0 ? SessionStart(database, item.LocalSessionID) : QDateTime();
            if (!click.isValid())
                click = QDateTime::fromSecsSinceEpoch(0);
            stop.Calls = UnknownMarkBilledCalls(database, item.ID, click, FWindow.Shop().XMLRPC->ServiceClockAhead(), stop.Calls);
        } catch (const std::exception& failure) {
            FWindow.ShowBox(ui::MessageBoxes::Kind::Error,
                            tr("The calls of %1 could not be sorted out: %2\r\nClick the booth again to finish its stop.")
                                .arg(ABooth.BoothNum(), MessageOf(failure)));
            if (booth)
                ABooth.UpdateNotice();
            return;
        }
    }
    stop.SessionID = item.LocalSessionID;
    stop.BoothID = item.ID;
    stop.BoothNum = ABooth.BoothNum();
    stop.OperatorID = FWindow.Shop().CurrentOperator->OperatorId;
    stop.LastCDRID = item.LastCDRID;
    stop.StartDate = item.StartDate;
    stop.StopDate = item.StopDate;
    stop.ServiceClockAhead = FWindow.Shop().XMLRPC->ServiceClockAhead();
    ABooth.PendingStop = std::move(stop);
    StorePendingStop(ABooth);
}

bool TBoothFlows::OpenSessionForStop(TBooth& ABooth)
{
    TBoothItem& item = *ABooth.BoothItem;
    if (item.LocalSessionID != 0)
        return true;
    // The booth runs without a session of ours (its start could not store one, or it was
    // started elsewhere): one is made now, so that the stop asked is on record. With an
    // unknown mark it starts where the booth's previous session stopped; without any, the
    // store makes the session and bills every call not stored yet.
    QDateTime start = item.StartDate;
    try {
        if (item.LastCDRID == -1)
            start = PreviousStopDate(FWindow.Shop().dbDialnook, item.ID);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        return false;
    }
    if (item.LastCDRID != -1 && !start.isValid())
        start = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    return !start.isValid() || OpenSession(ABooth, item.LastCDRID, start);
}

bool TBoothFlows::MarkStopAsked(TBooth& ABooth)
{
    const qint32 session = ABooth.BoothItem->LocalSessionID;
    // Without a session row of its own there is nothing to mark: the store makes one.
    if (session == 0)
        return true;
    try {
        RecordStopAsked(FWindow.Shop().dbDialnook, session);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error,
                        tr("%1 was not stopped: %2").arg(ABooth.BoothNum(), MessageOf(failure)));
        return false;
    }
    return true;
}

bool TBoothFlows::PricePendingStop(TBooth& ABooth)
{
    TPendingStop& stop = *ABooth.PendingStop;
    if (stop.Priced)
        return true;
    const TOptionsContainer& options = *FWindow.Shop().OptionsContainer;
    const TBillingSettings settings = BillingSettingsOf(options);
    stop.Rows.clear();
    stop.TotalEuro = 0;
    stop.TotalLocal = 0;
    const auto warn = [this](const QString& AWarning) { FWindow.ShowBox(ui::MessageBoxes::Kind::Warning, AWarning); };
    try {
        for (const TCallItem& call : stop.Calls)
            stop.Rows.append(PriceCall(call, FWindow.RateLookup(), settings, options.ExchangeRate, stop.TotalEuro,
                                       stop.TotalLocal, warn));
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error,
                        tr("The calls of %1 could not be priced: %2\r\nClick the booth again to store them.")
                            .arg(ABooth.BoothNum(), MessageOf(failure)));
        return false;
    }
    stop.Priced = true;
    return true;
}

void TBoothFlows::StorePendingStop(TBooth& ABooth)
{
    QPointer<TBooth> booth(&ABooth);
    const bool priced = PricePendingStop(ABooth);
    if (!booth)
        return;
    ABooth.UpdateNotice();
    if (!priced)
        return;
    const TPendingStop& stop = *ABooth.PendingStop;
    TStoredStop stored;
    try {
        stored = StoreStop(FWindow.Shop().dbDialnook, stop);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error,
                        tr("The calls of %1 are not stored: %2\r\nNothing of this stop was stored. "
                           "Click the booth again to store them.")
                            .arg(ABooth.BoothNum(), MessageOf(failure)));
        return;
    }
    const bool hadCalls = !stop.Calls.isEmpty();
    // A stop whose every new call was held bills nothing to invoice.
    const bool invoiced = hadCalls && (stored.CallsStored > 0 || stored.AlreadyStored);
    const int ownSession = stop.SessionID;
    const bool deposit = ABooth.Deposit > 0;
    const bool owedAtOpening = ABooth.OwedAtOpening;
    ABooth.PendingStop.reset();
    ABooth.OwedAtOpening = false;
    ABooth.BoothItem->LocalSessionID = 0;
    ABooth.BoothItem->LastCDRID = -1;
    // A booth stopped during its call (its deposit used up, a flagged number) leaves the
    // call first: the count of booths in use moves only between in use and free.
    if (ABooth.State() == TBooth::StateInCall)
        ABooth.SetState(TBooth::StateInUse);
    // A booth the service shows disabled stays so; any other is free for the next customer.
    if (ABooth.State() != TBooth::StateDisabled)
        ABooth.SetState(TBooth::StateFree);
    ABooth.HeldCalls = stored.Held.size();
    ABooth.UpdateNotice();
    if (!stored.Held.isEmpty())
        FWindow.ShowBox(ui::MessageBoxes::Kind::Warning, HeldCallsMessage(ABooth.BoothNum(), stored.Held));
    if (stored.SessionUnknown)
        FWindow.ShowBox(ui::MessageBoxes::Kind::Information, tr("Deleted session: unknown SessionID!"));
    else if (!hadCalls && owedAtOpening)
        FWindow.ShowBox(ui::MessageBoxes::Kind::Information, tr("Corrupted session, deleted."));
    if (stored.NewSession)
        FWindow.ShowBox(ui::MessageBoxes::Kind::Information,
                        tr("%1 had no open session of its own: its calls are stored in a new session.").arg(ABooth.BoothNum()));
    // Calls stored already under this tile's own session: that store's answer was lost
    // before its invoice was printed, so the customer has none yet. Under another session
    // (another counter's store) they were invoiced there.
    if (hadCalls && !stored.AlreadyStored) {
        try {
            CounterMoney::RecordStoppedBy(FWindow.Shop().dbDialnook, stored.SessionID,
                                          FWindow.Shop().CurrentOperator->OperatorId);
        } catch (const std::exception& failure) {
            FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        }
    }
    const bool checkout = FWindow.Shop().OptionsContainer->Checkout;
    if (stored.AlreadyStored) {
        if (ownSession != 0 && stored.SessionID == ownSession)
            checkout ? Checkout(ownSession, true) : PrintInvoice(ownSession);
    } else if (checkout && (hadCalls || deposit)) {
        // A session without calls is gone, but its deposit is given back at the counter.
        Checkout(stored.SessionID != 0 ? stored.SessionID : ownSession, invoiced);
    } else if (invoiced) {
        PrintInvoice(stored.SessionID);
    }
}

void TBoothFlows::Checkout(int ASessionID, bool APrint)
{
    try {
        if (CounterMoney::SessionPaid(FWindow.Shop().dbDialnook, ASessionID)) {
            if (APrint)
                PrintInvoice(ASessionID);
            return;
        }
        TfCheckout dialog(FWindow.Shop(), ASessionID, &FWindow);
        if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted)
            return;
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        return;
    }
    if (APrint)
        PrintInvoice(ASessionID);
}

void TBoothFlows::PrintInvoice(int ASessionID)
{
    try {
        FWindow.dsetCalls.setParam(QStringLiteral("ASessionID"), ASessionID);
        FWindow.dsetCalls.close();
        FWindow.dsetCalls.open();
        if (fPrintPreview)
            fPrintPreview->PrintInvoice(FWindow.dsetCalls);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
    }
}
