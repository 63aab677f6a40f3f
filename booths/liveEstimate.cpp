/*
 * Adds up what a booth owes from one poll to the next. Seen() either lengthens the running call or
 * moves its price into FEndedLocal and opens the next call. OwedLocal() and StopSecond() both
 * start from that sum. A call keeps the rate found when it was first seen, while the settings and
 * exchange rate are those of the latest poll.
 */
#include "booths/liveEstimate.h"

#include "booths/prepaidWatch.h"
#include "booths/rateLookup.h"

void TLiveEstimate::Seen(const QString& ANumber, int ASeconds, TRateLookup& ALookup, const TBillingSettings& ASettings,
                         double AExchangeRate)
{
    FSettings = ASettings;
    FExchangeRate = AExchangeRate;
    // Polls of 30 and then 45 seconds are one call; 45 and then 10 to the same number are two.
    const bool sameCall = FRunning && !ANumber.isEmpty() && FRunning->Number == ANumber && ASeconds >= FRunning->Seconds;
    if (sameCall) {
        FRunning->Seconds = ASeconds;
        return;
    }
    // The kept second rests on the ended sum and the running call's rate, which change below.
    FStop.reset();
    if (FRunning) {
        FEndedLocal += PriceLocal(*FRunning, FRunning->Seconds);
        ++FEndedCalls;
        FRunning.reset();
    }
    if (ANumber.isEmpty())
        return;
    // A number without a rate is priced with zeros, as its stop prices it.
    TRunning call;
    call.Number = ANumber;
    call.Seconds = ASeconds;
    const std::optional<TRateValues> rate = ALookup.Find(QStringLiteral("00") + ANumber);
    call.Rate = rate.value_or(TRateValues{});
    call.Priced = rate.has_value();
    FRunning = std::move(call);
}

void TLiveEstimate::Clear()
{
    FStop.reset();
    FRunning.reset();
    FEndedCalls = 0;
    FEndedLocal = 0;
}

double TLiveEstimate::PriceLocal(const TRunning& ACall, int ASeconds) const
{
    TCallItem call;
    call.CalledNum = ACall.Number;
    call.SessionLength = ASeconds;
    return CallRow(call, ACall.Rate, FSettings, FExchangeRate).TotalLocal();
}

double TLiveEstimate::OwedLocal(int ARunningSeconds) const
{
    return FEndedLocal + (FRunning ? PriceLocal(*FRunning, ARunningSeconds) : 0);
}

std::optional<int> TLiveEstimate::StopSecond(double ADeposit) const
{
    if (!FRunning)
        return std::nullopt;
    if (!FStop || FStop->Deposit != ADeposit)
        FStop = TStopSecond{ADeposit, TPrepaidWatch::StopSecond(ADeposit, FEndedLocal, FRunning->Rate, FSettings, FExchangeRate)};
    return FStop->Second;
}

std::optional<double> TLiveEstimate::PricePerMinuteLocal() const
{
    if (!FRunning || !FRunning->Priced)
        return std::nullopt;
    // Vat is a percentage: 0.50 a minute at 20 gives 0.50 * 1.2 = 0.60.
    return FRunning->Rate.SellingPriceLocal * (1 + FRunning->Rate.Vat / 100);
}
