#include "booths/liveTiles.h"

#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "booths/callPricing.h"
#include "booths/prepaidWatch.h"
#include "platform/ui/NumberFormat.h"
#include "service/BoothsStatesList.h"
#include "service/timeZone.h"
#include "shop/counterCurrency.h"
#include "shop/optionsContainer.h"
#include "shop/sessionLedger.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// The tiles are looked at every second: a stop due later than this is timed at a later look.
constexpr qint64 NextLookMs = 1500;

QString Amount(double AValue)
{
    return ui::fixedText(AValue, 2);
}

} // namespace

TLiveTiles::TLiveTiles(const TOptionsContainer& AOptions, std::function<TRateLookup&()> ALookup)
    : FOptions(AOptions), FLookup(std::move(ALookup))
{
    FStopTimer.setSingleShot(true);
    FStopTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FStopTimer, &QTimer::timeout, [this] { TimedWatch(); });
}

void TLiveTiles::Polled(TBooth& ABooth, const TBoothStateItem& AEntry)
{
    const TBoothState state = ABooth.State();
    if (state != TBoothState::InUse && state != TBoothState::InCall)
        return;
    const bool inCall = state == TBoothState::InCall;
    ABooth.Estimate.Seen(inCall ? AEntry.CalledStation : QString(), inCall ? AEntry.SessionTime : 0, FLookup(),
                         BillingSettingsOf(FOptions), FOptions.ExchangeRate);
    ABooth.PolledAt.start();
    Show(ABooth);
    Watch(ABooth);
}

int TLiveTiles::RunningSeconds(const TBooth& ABooth) const
{
    const qint64 since = ABooth.PolledAt.isValid() ? ABooth.PolledAt.elapsed() / 1000 : 0;
    // A poll may report any whole number of seconds: the time runs on from it up to the
    // largest one a tile shows, and does not wrap round.
    return int(std::min<qint64>(ABooth.Estimate.PolledSeconds() + since, std::numeric_limits<int>::max()));
}

bool TLiveTiles::InUse(const TBooth& ABooth)
{
    return ABooth.State() == TBoothState::InUse || ABooth.State() == TBoothState::InCall;
}

qint64 TLiveTiles::RentalSeconds(const TBooth& ABooth) const
{
    const QDateTime& started = ABooth.BoothItem->StartDate;
    if (!started.isValid() || started == UnknownSessionStart())
        return -1;
    // Compared as instants, on the service's clock: the start is its time. Its instant is
    // worked out once a start: the time zone's rules are slow to ask every second.
    if (ABooth.StartInstant.first != started)
        ABooth.StartInstant = {started, WallTimeInstant(started).toSecsSinceEpoch()};
    const qint64 now = QDateTime::currentSecsSinceEpoch() + (ServiceClockAhead ? ServiceClockAhead() : 0);
    return std::max<qint64>(0, now - ABooth.StartInstant.second);
}

void TLiveTiles::ShowTimes(TBooth& ABooth)
{
    ABooth.SetRentalTime(RentalSeconds(ABooth));
    const std::optional<double> price = ABooth.State() == TBoothState::InCall ? ABooth.Estimate.PricePerMinuteLocal()
                                                                              : std::nullopt;
    // The text is made when the price or the currency changes, not every second.
    const QString unit = price ? CounterCurrency(FOptions) : QString();
    if (price != ABooth.ShownPrice.first || unit != ABooth.ShownPrice.second) {
        ABooth.ShownPrice = {price, unit};
        ABooth.SetPricePerMinute(price ? PerMinuteText(*price, unit) : QString());
    }
}

void TLiveTiles::Tick(const TBoothsContainer& ABoard)
{
    for (int i = 0; i < ABoard.Count(); ++i) {
        TBooth& booth = *ABoard.Booths(i);
        if (!InUse(booth))
            continue;
        const bool ticking = booth.State() == TBoothState::InCall && booth.Estimate.InCall();
        if (ticking)
            booth.SetSessionTime(RunningSeconds(booth));
        Show(booth);
        if (ticking)
            Watch(booth);
    }
}

TBoothLive TLiveTiles::Live(const TBooth& ABooth) const
{
    TBoothLive live;
    live.BoothNum = ABooth.BoothNum();
    live.RentalSeconds = RentalSeconds(ABooth);
    live.InCall = ABooth.State() == TBoothState::InCall && ABooth.Estimate.InCall();
    const int running = RunningSeconds(ABooth);
    if (live.InCall) {
        live.CallSeconds = running;
        live.Number = ABooth.Number();
        live.Destination = ABooth.Country();
        live.PricePerMinute = ABooth.Estimate.PricePerMinuteLocal();
    }
    live.Owed = ABooth.Estimate.OwedLocal(running);
    if (FOptions.PrepaidBooths && ABooth.Deposit > 0)
        live.DepositLeft = ABooth.Deposit - live.Owed;
    live.Unit = CounterCurrency(FOptions);
    return live;
}

bool TLiveTiles::Watched(const TBoothsContainer& ABoard) const
{
    if (!FOptions.PrepaidBooths)
        return false;
    const int period = FOptions.BoothsRefreshPeriod;
    for (int i = 0; i < ABoard.Count(); ++i) {
        const TBooth& booth = *ABoard.Booths(i);
        if (TPrepaidWatch::PollPeriod(booth.Deposit, InUse(booth), period) < period)
            return true;
    }
    return false;
}

std::optional<qint64> TLiveTiles::MsToStop(const TBooth& ABooth) const
{
    if (!FOptions.PrepaidBooths || ABooth.Deposit <= 0 || !InUse(ABooth))
        return std::nullopt;
    const TLiveEstimate& estimate = ABooth.Estimate;
    if (!estimate.InCall())
        return estimate.OwedLocal() >= ABooth.Deposit ? std::optional<qint64>(0) : std::nullopt;
    const std::optional<int> second = estimate.StopSecond(ABooth.Deposit);
    if (!second)
        return std::nullopt;
    return TPrepaidWatch::MsToStop(*second, estimate.PolledSeconds(),
                                   ABooth.PolledAt.isValid() ? ABooth.PolledAt.elapsed() : 0);
}

bool TLiveTiles::StopDue(const TBooth& ABooth) const
{
    // The poll just before a stop may show the call a second short of the length it
    // stops at: the service's seconds and ours are not cut at the same instant.
    const std::optional<qint64> ms = MsToStop(ABooth);
    return ms && *ms <= 1000;
}

void TLiveTiles::Watch(TBooth& ABooth)
{
    if (ABooth.DepositUsedUpTold)
        return;
    const std::optional<qint64> ms = MsToStop(ABooth);
    if (ms && *ms <= 0) {
        ABooth.DepositUsedUpTold = true;
        if (DepositUsedUp)
            DepositUsedUp(ABooth);
        return;
    }
    // A top-up, or a call that ended short of the deposit, ends the tries of a failed stop.
    if (!ABooth.AutoStopFailure.isEmpty()) {
        ABooth.AutoStopFailure.clear();
        ABooth.UpdateNotice();
    }
    if (!ms || *ms > NextLookMs)
        return;
    if (!FTimed.contains(&ABooth))
        FTimed.append(&ABooth);
    if (!FStopTimer.isActive() || FStopTimer.remainingTime() > *ms)
        FStopTimer.start(int(*ms));
}

void TLiveTiles::TimedWatch()
{
    for (const QPointer<TBooth>& booth : std::exchange(FTimed, {}))
        if (booth)
            Watch(*booth);
}

void TLiveTiles::Show(TBooth& ABooth)
{
    if (InUse(ABooth))
        ShowTimes(ABooth);
    const double owed = ABooth.Estimate.OwedLocal(RunningSeconds(ABooth));
    const bool prepaid = FOptions.PrepaidBooths && ABooth.Deposit > 0;
    ShowLines(ABooth, owed, prepaid);
}

void TLiveTiles::ShowLines(TBooth& ABooth, double AOwed, bool APrepaid)
{
    // Amounts are compared in whole cents. Deposit 10, owed 8.50: 850 owed, 150 left, and the
    // warning is on since 8.50 >= 0.8 * 10.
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
