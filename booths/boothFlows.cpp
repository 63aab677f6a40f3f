#include "booths/boothFlows.h"

#include "booths/booth.h"
#include "booths/booths.h"
#include "booths/callPricing.h"
#include "booths/stopStore.h"
#include "history/PrintPreview.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxes.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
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
    if (ABooth.PendingStop)
        StorePendingStop(ABooth);
    else if (ABooth.State() == TBooth::StateFree && !ABooth.StopOwed())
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
    if (!Confirmed(tr("Start booth?")))
        return;
    TBoothItem& item = *ABooth.BoothItem;
    try {
        FWindow.Shop().XMLRPC->BoothStart(item);
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        return;
    }
    db::DataSet& sessions = FWindow.dsetSessions;
    try {
        sessions.append();
        sessions.setValue(QStringLiteral("OPERATOR_ID"), FWindow.Shop().CurrentOperator->OperatorId);
        sessions.setValue(QStringLiteral("BOOTH_ID"), item.ID);
        sessions.setValue(QStringLiteral("BOOTH_NUM"), ABooth.BoothNum());
        sessions.setValue(QStringLiteral("LAST_CDR_ID"), item.LastCDRID);
        sessions.setValue(QStringLiteral("START_DATE"), item.StartDate);
        sessions.post();
    } catch (const std::exception& failure) {
        // The booth runs at the service without a session of its own; its mark stays,
        // so a stop bills its calls in a session made then.
        sessions.cancel();
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
        return;
    }
    item.LocalSessionID = sessions.value(QStringLiteral("SESSION_ID")).toInt();
    ABooth.SetState(TBooth::StateInUse);
    try {
        FWindow.dsetCalls.setParam(QStringLiteral("ASessionID"), item.LocalSessionID);
        FWindow.dsetCalls.close();
        FWindow.dsetCalls.open();
    } catch (const std::exception& failure) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Error, MessageOf(failure));
    }
}

void TBoothFlows::Stop(TBooth& ABooth, int AStateAtClick)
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
    const int state = ABooth.State();
    // A booth that went from a call to in use: the operator sees it and clicks again.
    if (AStateAtClick == TBooth::StateInCall && state != TBooth::StateInCall)
        return;
    // A tile whose own session is open is stopped whatever the poll shows: the service
    // may have stopped the booth in a stop whose answer never arrived.
    if (state == TBooth::StateInCall || (state != TBooth::StateInUse && !ABooth.StopOwed())) {
        FWindow.ShowBox(ui::MessageBoxes::Kind::Warning, tr("You can not stop booth right now"));
        return;
    }
    if (!Confirmed(tr("Stop booth?")))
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
    stop.SessionID = item.LocalSessionID;
    stop.BoothID = item.ID;
    stop.BoothNum = ABooth.BoothNum();
    stop.OperatorID = FWindow.Shop().CurrentOperator->OperatorId;
    stop.LastCDRID = item.LastCDRID;
    stop.StartDate = item.StartDate;
    stop.StopDate = item.StopDate;
    stop.Calls.reserve(calls.Count());
    for (int i = 0; i < calls.Count(); ++i)
        stop.Calls.append(*calls.Items(i));
    ABooth.PendingStop = std::move(stop);
    StorePendingStop(ABooth);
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
    ABooth.PendingStop.reset();
    ABooth.BoothItem->LocalSessionID = 0;
    ABooth.BoothItem->LastCDRID = -1;
    ABooth.SetState(TBooth::StateFree);
    ABooth.UpdateNotice();
    if (stored.SessionUnknown)
        FWindow.ShowBox(ui::MessageBoxes::Kind::Information, tr("Deleted session: unknown SessionID!"));
    if (stored.NewSession)
        FWindow.ShowBox(ui::MessageBoxes::Kind::Information,
                        tr("%1 had no open session of its own: its calls are stored in a new session.").arg(ABooth.BoothNum()));
    if (hadCalls)
        PrintInvoice(stored.SessionID);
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
