#include "booths/liveTiles.h"

#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "booths/callPricing.h"
#include "platform/ui/NumberFormat.h"
#include "service/BoothsStatesList.h"
#include "shop/counterCurrency.h"
#include "shop/optionsContainer.h"

#include <QCoreApplication>

namespace {


QString Amount(double AValue)
{
    return ui::fixedText(AValue, 2);
}

} // namespace

TLiveTiles::TLiveTiles(const TOptionsContainer& AOptions, std::function<TRateLookup&()> ALookup)
    : FOptions(AOptions), FLookup(std::move(ALookup))
{
}

void TLiveTiles::Polled(TBooth& ABooth, const TBoothStateItem& AEntry)
{
    const int state = ABooth.State();
    if (state != TBooth::StateInUse && state != TBooth::StateInCall)
        return;
    const bool inCall = state == TBooth::StateInCall;
    ABooth.Estimate.Seen(inCall ? AEntry.CalledStation : QString(), inCall ? AEntry.SessionTime : 0, FLookup(),
                         BillingSettingsOf(FOptions), FOptions.ExchangeRate);
    ABooth.PolledAt.start();
    Show(ABooth);
}

int TLiveTiles::RunningSeconds(const TBooth& ABooth) const
{
    const qint64 since = ABooth.PolledAt.isValid() ? ABooth.PolledAt.elapsed() / 1000 : 0;
    return ABooth.Estimate.PolledSeconds() + int(since);
}

void TLiveTiles::Tick(const TBoothsContainer& ABoard)
{
    for (int i = 0; i < ABoard.Count(); ++i) {
        TBooth& booth = *ABoard.Booths(i);
        if (booth.State() != TBooth::StateInCall || !booth.Estimate.InCall())
            continue;
        booth.SetSessionTime(RunningSeconds(booth));
        Show(booth);
    }
}

void TLiveTiles::Show(TBooth& ABooth)
{
    const double owed = ABooth.Estimate.OwedLocal(RunningSeconds(ABooth));
    const bool prepaid = FOptions.PrepaidBooths && ABooth.Deposit > 0;
    ShowLines(ABooth, owed, prepaid);
    if (prepaid && owed >= ABooth.Deposit && !ABooth.DepositUsedUpTold) {
        ABooth.DepositUsedUpTold = true;
        if (DepositUsedUp)
            DepositUsedUp(ABooth);
    }
}

void TLiveTiles::ShowLines(TBooth& ABooth, double AOwed, bool APrepaid)
{
    const TBooth::TShownOwed shown{qRound64(AOwed * 100), ABooth.Estimate.Calls(),
                                   APrepaid ? qRound64((ABooth.Deposit - AOwed) * 100) : -1,
                                   APrepaid && AOwed >= WarningShare * ABooth.Deposit, CounterCurrency(FOptions)};
    // Every second of every call comes here: the texts are made only when a shown cent,
    // the calls, the deposit or the currency changed.
    if (shown == ABooth.ShownOwed)
        return;
    // TLiveTiles is no QObject: its texts are named by their context, as lupdate reads them.
    const QString owedText = QCoreApplication::translate("TLiveTiles", "\u2248 %1 %2, calls: %n", nullptr, shown.Calls)
                                 .arg(Amount(AOwed), shown.Unit);
    const QString leftText = QCoreApplication::translate("TLiveTiles", "Left: %1 %2");
    ABooth.ShowOwed(owedText, APrepaid ? leftText.arg(Amount(ABooth.Deposit - AOwed), shown.Unit) : QString(),
                    shown.Warning);
    ABooth.ShownOwed = shown;
}
