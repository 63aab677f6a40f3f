#include "booths/boothFlows.h"

#include "booths/booth.h"
#include "booths/boothFlowsHost.h"
#include "booths/callPricing.h"
#include "booths/columnWidths.h"
#include "booths/depositDialog.h"
#include "booths/heldCallsMessage.h"
#include "booths/stopStore.h"
#include "booths/unknownMarkCalls.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/optionsContainer.h"
#include "shop/sessionLedger.h"
#include "shop/shop.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>

namespace {

QString tr(const char* AText)
{
    return QCoreApplication::translate("TBoothFlows", AText);
}

} // namespace

TBoothFlows::TBoothFlows(TBoothFlowsHost& AHost) : FHost(AHost)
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
        if (!FHost.RefreshGuarded() || !booth || ABooth.UnconfirmedStart.isValid())
            return;
        if (ABooth.State() != TBoothState::Free || ABooth.StopOwed())
            return;
    }
    if (ABooth.State() == TBoothState::Free && !ABooth.StopOwed())
        Start(ABooth);
    else
        Stop(ABooth, ABooth.State());
}

QString TBoothFlows::Amount(double AAmount) const
{
    return QLocale().toString(AAmount, 'f', 2) + QLatin1Char(' ') + CounterCurrency(*FHost.Shop().OptionsContainer);
}

const TOperator* TBoothFlows::SignedIn() const
{
    return FHost.Shop().CurrentOperator.get();
}

bool TBoothFlows::Confirmed(const QString& AQuestion) const
{
    return !FHost.Shop().OptionsContainer->ConfirmBoothActions || ui::MessageBoxes::confirm(AQuestion);
}

void TBoothFlows::Start(TBooth& ABooth)
{
    if (!SignedIn())
        return;
    // Another counter may have started the booth since this tile last looked, maybe by a
    // start whose answer it lost: a second start would move the mark past the calls made
    // since, and bill them to nobody.
    QPointer<TBooth> booth(&ABooth);
    if (!FHost.BoothStatesPolled() || !booth)
        return;
    if (ABooth.State() != TBoothState::Free || ABooth.StopOwed()) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                      tr("%1 is no longer free at the service. Nothing was started here.").arg(ABooth.BoothNum()));
        return;
    }
    try {
        if (const std::optional<TLedgerSession> open = FHost.Ledger().OpenSessionOfBooth(ABooth.BoothItem->ID)) {
            TakeUp(ABooth, *open);
            FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                          tr("%1 was started at another counter: its tile now shows that customer's session. "
                             "Nothing was started here.")
                              .arg(ABooth.BoothNum()));
            return;
        }
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        return;
    }
    if (!booth || !Confirmed(tr("Start booth %1?").arg(ABooth.BoothNum())))
        return;
    double deposit = 0;
    if (FHost.Shop().OptionsContainer->PrepaidBooths && !AskDeposit(ABooth, TDepositMoment::Start, deposit))
        return;
    if (!CreditCovers(ABooth, deposit))
        return;
    TBoothItem& item = *ABooth.BoothItem;
    // Whole seconds, as the service counts: a call connecting in the second of the click
    // is this customer's.
    const QDateTime click = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    // A deposit is stored only on the session it pays for: without one it goes back.
    const auto giveBack = [this, &ABooth, deposit] {
        if (deposit > 0)
            FHost.ShowBox(ui::MessageBoxes::Kind::Warning,
                          tr("The deposit of %1 for %2 was not taken: give it back to the customer.")
                              .arg(Amount(deposit), ABooth.BoothNum()));
    };
    try {
        FHost.Shop().XMLRPC->BoothStart(item);
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        if (!booth)
            return;
        giveBack();
        // The answer may have been lost after the service started the booth: ask it now.
        if (booth) {
            ABooth.UnconfirmedStart = click;
            FHost.RefreshGuarded();
        }
        return;
    }
    if (!booth)
        return;
    if (!OpenSession(ABooth, item.LastCDRID, item.StartDate)) {
        if (booth)
            giveBack();
        return;
    }
    ABooth.SetState(TBoothState::InUse);
    FHost.ShowOwed(ABooth);
    if (deposit > 0)
        StoreDeposit(ABooth, deposit);
    if (booth)
        FHost.ShowSessionCalls(item.LocalSessionID);
}

bool TBoothFlows::OpenSession(TBooth& ABooth, TCallMark AMark, const QDateTime& AStartDate)
{
    TBoothItem& item = *ABooth.BoothItem;
    const TOperator* signedIn = SignedIn();
    TSessionOpening opening;
    opening.BoothID = item.ID;
    opening.BoothNum = ColumnWidth::Fit(ABooth.BoothNum(), ColumnWidth::BoothNum);
    opening.OperatorID = signedIn ? signedIn->OperatorId : 0;
    opening.Mark = AMark;
    opening.StartDate = AStartDate;
    std::optional<qint32> opened;
    try {
        opened = FHost.Ledger().Open(opening);
        if (!opened) {
            // Another counter holds the booth's session: the tile shows that one.
            BringUpToDate(ABooth);
            FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                          tr("%1 has a session open at another counter: its tile now shows that one.")
                              .arg(ABooth.BoothNum()));
            return false;
        }
    } catch (const std::exception& failure) {
        // The booth runs at the service without a session of its own; its mark stays,
        // so a stop bills its calls in a session made then.
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        return false;
    }
    item.LocalSessionID = *opened;
    item.LastCDRID = AMark;
    item.StartDate = AStartDate;
    return true;
}

void TBoothFlows::BringUpToDate(TBooth& ABooth)
{
    std::optional<TLedgerSession> open;
    try {
        open = FHost.Ledger().OpenSessionOfBooth(ABooth.BoothItem->ID);
    } catch (const std::exception& failure) {
        // Unknown: the tile keeps what it showed, and the next click asks again.
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        return;
    }
    if (open) {
        TakeUp(ABooth, *open);
        return;
    }
    TBoothItem& item = *ABooth.BoothItem;
    item.LocalSessionID = 0;
    item.LastCDRID = TCallMark();
    item.StartDate = QDateTime();
    ABooth.OwedAtOpening = false;
    ABooth.Deposit = 0;
    ABooth.DepositUsedUpTold = false;
    ABooth.Estimate.Clear();
    ABooth.SetStarted(QDateTime());
    ABooth.UpdateNotice();
    FHost.ShowOwed(ABooth);
}

void TBoothFlows::TakeUp(TBooth& ABooth, const TLedgerSession& ASession)
{
    TBoothItem& item = *ABooth.BoothItem;
    const bool same = item.LocalSessionID == ASession.SessionID;
    item.LocalSessionID = ASession.SessionID;
    item.LastCDRID = ASession.Mark;
    item.StartDate = ASession.StartDate;
    ABooth.OwedAtOpening = ABooth.OwedAtOpening && same;
    if (!same) {
        ABooth.Estimate.Clear();
        ABooth.DepositUsedUpTold = false;
    }
    try {
        ABooth.Deposit = FHost.Ledger().Deposits(ASession.SessionID);
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
    }
    ABooth.SetStarted(ASession.StartDate);
    ABooth.UpdateNotice();
    FHost.ShowOwed(ABooth);
}

void TBoothFlows::SettleUnconfirmedStart(TBooth& ABooth)
{
    const TBoothState state = ABooth.State();
    if (state == TBoothState::Unknown)
        return;
    const QDateTime click = ABooth.UnconfirmedStart;
    ABooth.UnconfirmedStart = QDateTime();
    const bool running = state == TBoothState::InUse || state == TBoothState::InCall;
    if (!running || ABooth.BoothItem->LocalSessionID != 0 || ABooth.PendingStop)
        return;
    // Its mark is unknown: the stop bills the calls made since the click (see UnknownMarkBilledCalls).
    if (!OpenSession(ABooth, TCallMark(), click))
        return;
    ABooth.SetStarted(click);
    ABooth.UpdateNotice();
}

bool TBoothFlows::CreditCovers(const TBooth& ABooth, double ADeposit) const
{
    const std::optional<double> credit = FHost.CreditLeft();
    const TOptionsContainer& options = *FHost.Shop().OptionsContainer;
    // The deposit is counted in the counter's currency, the credit in euro.
    if (!credit || ADeposit <= 0 || options.ExchangeRate <= 0 || ADeposit / options.ExchangeRate <= *credit)
        return true;
    return ui::MessageBoxes::confirm(
        tr("The deposit of %1 is more than the provider's credit left (%2 €): the calls may be cut off before "
           "the deposit is used up. Start booth %3 all the same?")
            .arg(Amount(ADeposit), QLocale().toString(*credit, 'f', 2), ABooth.BoothNum()));
}

bool TBoothFlows::AskDeposit(TBooth& ABooth, TDepositMoment AMoment, double& AAmount)
{
    TfDeposit dialog(ABooth.BoothNum(), CounterCurrency(*FHost.Shop().OptionsContainer), AMoment, FHost.DialogParent());
    QPointer<TBooth> booth(&ABooth);
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted || !booth)
        return false;
    AAmount = dialog.Amount();
    return true;
}

void TBoothFlows::StoreDeposit(TBooth& ABooth, double AAmount)
{
    // Asked only while somebody is signed in (a start or a top-up).
    const TOperator* signedIn = SignedIn();
    if (!signedIn)
        return;
    QPointer<TBooth> booth(&ABooth);
    const QString amount = Amount(AAmount);
    // The money is in the drawer: until its row is stored the operator decides, never the program.
    for (;;) {
        try {
            if (!FHost.Ledger().TakeDeposit(ABooth.BoothItem->LocalSessionID, signedIn->OperatorId, AAmount,
                                            CounterCurrencyCode(*FHost.Shop().OptionsContainer))) {
                FHost.ShowBox(ui::MessageBoxes::Kind::Warning,
                              tr("The session of %1 was stopped meanwhile: the deposit of %2 was not taken. "
                                 "Give it back to the customer.")
                                  .arg(ABooth.BoothNum(), amount));
                if (booth)
                    BringUpToDate(ABooth);
                return;
            }
            break;
        } catch (const std::exception& failure) {
            const bool again = ui::MessageBoxes::confirm(
                tr("The deposit of %1 for %2 was not stored: %3\r\nTry again? If not, give the money back to "
                   "the customer: it is recorded nowhere.")
                    .arg(amount, ABooth.BoothNum(), QString::fromUtf8(failure.what())));
            if (!booth || !again)
                return;
        }
    }
    if (!booth)
        return;
    // The tile counts what is stored, so the checkout sets the same money against the bill.
    ABooth.Deposit += AAmount;
    FHost.ShowOwed(ABooth);
}

void TBoothFlows::TopUp(TBooth& ABooth)
{
    const bool inUse = ABooth.State() == TBoothState::InUse || ABooth.State() == TBoothState::InCall;
    if (!SignedIn() || !FHost.Shop().OptionsContainer->PrepaidBooths || !inUse || ABooth.BoothItem->LocalSessionID == 0
        || FRunning.contains(&ABooth)) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Information, tr("Only a prepaid booth in use can be topped up."));
        return;
    }
    FRunning.insert(&ABooth);
    const auto finished = qScopeGuard([this, &ABooth] { FRunning.remove(&ABooth); });
    double amount = 0;
    if (!AskDeposit(ABooth, TDepositMoment::TopUp, amount))
        return;
    StoreDeposit(ABooth, amount);
    // The warning goes with the money: a topped-up booth is told again when it runs out.
    if (ABooth.Estimate.OwedLocal() < ABooth.Deposit)
        ABooth.DepositUsedUpTold = false;
    FHost.ShowOwed(ABooth);
}

void TBoothFlows::AutoStop(TBooth& ABooth, TStopReason AReason)
{
    if (FRunning.contains(&ABooth) || ABooth.PendingStop)
        return;
    const TBoothState state = ABooth.State();
    if (state != TBoothState::InUse && state != TBoothState::InCall)
        return;
    FRunning.insert(&ABooth);
    const auto finished = qScopeGuard([this, &ABooth] { FRunning.remove(&ABooth); });
    Stop(ABooth, state, AReason);
}

void TBoothFlows::Stop(TBooth& ABooth, TBoothState AStateAtClick, TStopReason AReason)
{
    const bool forced = AReason != TStopReason::Asked;
    QPointer<TBooth> booth(&ABooth);
    try {
        FHost.UpdateStates();
    } catch (const std::exception& failure) {
        FHost.ShowRefreshFailure(QString::fromUtf8(failure.what()));
        return;
    }
    if (!booth)
        return;
    // The call ended short of the deposit: the booth goes on for its customer.
    if (AReason == TStopReason::DepositUsedUp && !FHost.StopDue(ABooth))
        return;
    const TBoothState state = ABooth.State();
    // A booth that went from a call to in use: the operator sees it and clicks again.
    if (!forced && AStateAtClick == TBoothState::InCall && state != TBoothState::InCall)
        return;
    // A tile whose own session is open is stopped whatever the poll shows: the service
    // may have stopped the booth in a stop whose answer never arrived. A used-up deposit
    // stops a call too: the service ends it and reports it with the others.
    const bool running = state == TBoothState::InUse || (forced && state == TBoothState::InCall);
    if (!running && !ABooth.StopOwed()) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Warning,
                      state == TBoothState::InCall
                          ? tr("You cannot stop %1 right now: a call is running. Stop it when the call has ended.")
                                .arg(ABooth.BoothNum())
                          : tr("You cannot stop %1 right now: the service does not show it in use.").arg(ABooth.BoothNum()));
        return;
    }
    if ((!forced && !Confirmed(tr("Stop booth %1?").arg(ABooth.BoothNum()))) || !OpenSessionForStop(ABooth)
        || !MarkStopAsked(ABooth))
        return;

    TBoothItem& item = *ABooth.BoothItem;
    TCallsList calls;
    try {
        FHost.Shop().XMLRPC->BoothStop(item, calls);
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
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
    if (!item.LastCDRID.Known()) {
        // Without a mark the service reports the booth's whole history: only the calls
        // made since this customer's start are theirs.
        try {
            db::Database& database = FHost.Shop().dbDialnook;
            std::optional<TLedgerSession> session;
            if (item.LocalSessionID != 0)
                session = FHost.Ledger().Session(item.LocalSessionID);
            QDateTime click = session ? session->StartDate : QDateTime();
            if (!click.isValid())
                click = UnknownSessionStart();
            stop.Calls = UnknownMarkBilledCalls(database, item.ID, click, FHost.Shop().XMLRPC->ServiceClockAhead(), stop.Calls);
        } catch (const std::exception& failure) {
            FHost.ShowBox(ui::MessageBoxes::Kind::Error,
                          tr("The calls of %1 could not be sorted out: %2\r\nClick the booth again to finish its stop.")
                              .arg(ABooth.BoothNum(), QString::fromUtf8(failure.what())));
            if (booth)
                ABooth.UpdateNotice();
            return;
        }
    }
    stop.SessionID = item.LocalSessionID;
    stop.BoothID = item.ID;
    stop.BoothNum = ABooth.BoothNum();
    const TOperator* signedIn = SignedIn();
    stop.OperatorID = signedIn ? signedIn->OperatorId : 0;
    if (signedIn)
        stop.StoppedBy = signedIn->OperatorId;
    stop.LastCDRID = item.LastCDRID;
    // Unknown, the start is taken at the first call billed (TRental: no later than the call).
    stop.StartDate = item.StartDate == UnknownSessionStart() ? QDateTime() : item.StartDate;
    stop.StopDate = item.StopDate;
    stop.ServiceClockAhead = FHost.Shop().XMLRPC->ServiceClockAhead();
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
    // unknown mark it starts where the booth's previous session stopped; without any, it
    // bills every call not stored yet (UnknownSessionStart).
    QDateTime start = item.StartDate;
    try {
        if (!item.LastCDRID.Known())
            start = PreviousStopDate(FHost.Shop().dbDialnook, item.ID);
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        return false;
    }
    if (!start.isValid())
        start = item.LastCDRID.Known() ? QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch())
                                       : UnknownSessionStart();
    return OpenSession(ABooth, item.LastCDRID, start);
}

bool TBoothFlows::MarkStopAsked(TBooth& ABooth)
{
    const qint32 session = ABooth.BoothItem->LocalSessionID;
    // Without a session row of its own there is nothing to mark: the store makes one.
    if (session == 0)
        return true;
    TStopAsk asked = TStopAsk::Asked;
    try {
        asked = FHost.Ledger().AskStop(session);
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error,
                      tr("%1 was not stopped: %2").arg(ABooth.BoothNum(), QString::fromUtf8(failure.what())));
        return false;
    }
    if (asked == TStopAsk::Asked)
        return true;
    // Never a stop from a tile that is out of date: it would end another customer's rental.
    QPointer<TBooth> booth(&ABooth);
    if (asked == TStopAsk::StoppedElsewhere) {
        BringUpToDate(ABooth);
        FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                      tr("%1 was stopped at another counter meanwhile. Nothing was stopped here; the tile shows "
                         "what the booth holds now.")
                          .arg(ABooth.BoothNum()));
    } else {
        FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                      tr("%1 is being stopped at another counter. Nothing was stopped here.").arg(ABooth.BoothNum()));
    }
    if (booth)
        FHost.RefreshGuarded();
    return false;
}

bool TBoothFlows::PricePendingStop(TBooth& ABooth)
{
    TPendingStop& stop = *ABooth.PendingStop;
    if (stop.Priced)
        return true;
    const TOptionsContainer& options = *FHost.Shop().OptionsContainer;
    const TBillingSettings settings = BillingSettingsOf(options);
    stop.Rows.clear();
    stop.TotalEuro = 0;
    stop.TotalLocal = 0;
    const auto warn = [this](const QString& AWarning) { FHost.ShowBox(ui::MessageBoxes::Kind::Warning, AWarning); };
    try {
        for (const TCallItem& call : stop.Calls)
            stop.Rows.append(PriceCall(call, FHost.RateLookup(), settings, options.ExchangeRate, stop.TotalEuro,
                                       stop.TotalLocal, warn));
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error,
                      tr("The calls of %1 could not be priced: %2\r\nClick the booth again to store them.")
                          .arg(ABooth.BoothNum(), QString::fromUtf8(failure.what())));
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
        stored = StoreStop(FHost.Shop().dbDialnook, stop);
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error,
                      tr("The calls of %1 are not stored: %2\r\nNothing of this stop was stored. "
                         "Click the booth again to store them.")
                          .arg(ABooth.BoothNum(), QString::fromUtf8(failure.what())));
        return;
    }
    const bool hadCalls = !stop.Calls.isEmpty();
    // A stop whose every new call was held bills nothing to invoice.
    const bool invoiced = hadCalls && (stored.CallsStored > 0 || stored.AlreadyStored);
    const int ownSession = stop.SessionID;
    const bool owedAtOpening = ABooth.OwedAtOpening;
    ABooth.PendingStop.reset();
    ABooth.OwedAtOpening = false;
    ABooth.BoothItem->LocalSessionID = 0;
    ABooth.BoothItem->LastCDRID = TCallMark();
    // A booth stopped during its call (its deposit used up, a flagged number) leaves the
    // call first: the count of booths in use moves only between in use and free.
    if (ABooth.State() == TBoothState::InCall)
        ABooth.SetState(TBoothState::InUse);
    // A booth the service shows disabled stays so; any other is free for the next customer.
    if (ABooth.State() != TBoothState::Disabled)
        ABooth.SetState(TBoothState::Free);
    ABooth.HeldCalls = stored.Held.size();
    ABooth.UpdateNotice();
    if (!stored.Held.isEmpty())
        FHost.ShowBox(ui::MessageBoxes::Kind::Warning, HeldCallsMessage(ABooth.BoothNum(), stored.Held));
    if (stored.SessionUnknown)
        FHost.ShowBox(ui::MessageBoxes::Kind::Information, tr("Deleted session: unknown SessionID!"));
    else if (!hadCalls && owedAtOpening)
        FHost.ShowBox(ui::MessageBoxes::Kind::Information, tr("Corrupted session, deleted."));
    if (stored.NewSession)
        FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                      tr("%1 had no open session of its own: its calls are stored in a new session.").arg(ABooth.BoothNum()));
    const bool checkout = FHost.Shop().OptionsContainer->Checkout;
    bool deposit = false;
    if (checkout && ownSession != 0) {
        try {
            deposit = FHost.Ledger().Deposits(ownSession) > 0;
        } catch (const std::exception& failure) {
            FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        }
    }
    // Money is taken by somebody signed in: the payment waits for the next operator.
    if (checkout && !SignedIn() && (hadCalls || deposit)) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Information,
                      tr("%1 was stopped while nobody was signed in. Its checkout waits in the calls window: "
                         "sign in and take the payment there.")
                          .arg(ABooth.BoothNum()));
        return;
    }
    // Calls stored already under this tile's own session: that store's answer was lost
    // before its invoice was printed, so the customer has none yet. Under another session
    // (another counter's store) they were invoiced there.
    if (stored.AlreadyStored) {
        if (ownSession != 0 && stored.SessionID == ownSession)
            checkout ? Checkout(ownSession, TInvoice::Print) : FHost.PrintInvoice(ownSession);
    } else if (checkout && (hadCalls || deposit)) {
        // A session without calls is gone, but its deposit is given back at the counter.
        Checkout(stored.SessionID != 0 ? stored.SessionID : ownSession, invoiced ? TInvoice::Print : TInvoice::None);
    } else if (invoiced) {
        FHost.PrintInvoice(stored.SessionID);
    }
}

void TBoothFlows::Checkout(int ASessionID, TInvoice AInvoice)
{
    try {
        if (FHost.Ledger().Paid(ASessionID)) {
            if (AInvoice == TInvoice::Print)
                FHost.PrintInvoice(ASessionID);
            return;
        }
        if (!FHost.Checkout(ASessionID))
            return;
    } catch (const std::exception& failure) {
        FHost.ShowBox(ui::MessageBoxes::Kind::Error, QString::fromUtf8(failure.what()));
        return;
    }
    if (AInvoice == TInvoice::Print)
        FHost.PrintInvoice(ASessionID);
}
