#include "booths/liveTiles.h"

#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "booths/callPricing.h"
#include "service/BoothsStatesList.h"
#include "shop/counterCurrency.h"
#include "shop/optionsContainer.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString LiveTr(const char* AText, int ACount = -1)
{
    return QCoreApplication::translate("TLiveTiles", AText, nullptr, ACount);
}

QString Amount(double AValue)
{
    return QLocale().toString(AValue, 'f', 2);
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
    const QString unit = CounterCurrency(FOptions);
    const QString owedText = LiveTr("\u2248 %1 %2, calls: %n", ABooth.Estimate.Calls()).arg(Amount(owed), unit);
    if (!FOptions.PrepaidBooths || ABooth.Deposit <= 0) {
        ABooth.ShowOwed(owedText, QString(), false);
        return;
    }
    const double left = ABooth.Deposit - owed;
    ABooth.ShowOwed(owedText, LiveTr("Left: %1 %2").arg(Amount(left), unit), owed >= WarningShare * ABooth.Deposit);
    if (owed >= ABooth.Deposit && !ABooth.DepositUsedUpTold) {
        ABooth.DepositUsedUpTold = true;
        if (DepositUsedUp)
            DepositUsedUp(ABooth);
    }
}
