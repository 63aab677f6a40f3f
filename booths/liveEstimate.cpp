/*
 * Keeps a running total of what a series of calls costs in local money, from repeated sightings of
 * a number and its length. Seen either lengthens the running call or moves it into the ended sum
 * and starts the next; OwedLocal adds the running call's price to that sum.
 */
#include "booths/liveEstimate.h"

#include "booths/rateLookup.h"

void TLiveEstimate::Seen(const QString& ANumber, int ASeconds, TRateLookup& ALookup, const TBillingSettings& ASettings,
                         double AExchangeRate)
{
    FSettings = ASettings;
    FExchangeRate = AExchangeRate;
    // A length that falls, say from 61 to 5 s on the same number, means a new call, so the first
    // is closed at 61 s.
    const bool sameCall = FRunning && !ANumber.isEmpty() && FRunning->Number == ANumber && ASeconds >= FRunning->Seconds;
    if (sameCall) {
        FRunning->Seconds = ASeconds;
        return;
    }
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
    // The rate is looked up once per call and kept, so later sightings of the same call need no
    // search.
    call.Rate = ALookup.Find(QStringLiteral("00") + ANumber).value_or(TRateValues{});
    FRunning = std::move(call);
}

void TLiveEstimate::Clear()
{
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
