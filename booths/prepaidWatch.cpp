#include "booths/prepaidWatch.h"

#include <algorithm>

namespace {

double Owed(double AEndedOwed, const TRateValues& ARate, const TBillingSettings& ASettings, double AExchangeRate,
            int ASeconds)
{
    TCallItem call;
    call.SessionLength = ASeconds;
    return AEndedOwed + CallRow(call, ARate, ASettings, AExchangeRate).TotalLocal();
}

} // namespace

int TPrepaidWatch::PollPeriod(double ADeposit, bool AInUse, int ARefreshPeriod)
{
    return ADeposit > 0 && AInUse ? std::min(ARefreshPeriod, WatchPeriod) : ARefreshPeriod;
}

std::optional<int> TPrepaidWatch::StopSecond(double ADeposit, double AEndedOwed, const TRateValues& ARate,
                                             const TBillingSettings& ASettings, double AExchangeRate)
{
    const auto reached = [&](int ASeconds) {
        return Owed(AEndedOwed, ARate, ASettings, AExchangeRate, ASeconds) >= ADeposit;
    };
    if (!reached(LongestCall))
        return std::nullopt;
    // A billed length never falls as a call goes on, so neither does what it owes.
    int below = -1;
    int at = LongestCall;
    while (at - below > 1) {
        const int middle = below + (at - below) / 2;
        (reached(middle) ? at : below) = middle;
    }
    return at;
}

qint64 TPrepaidWatch::MsToStop(int AStopSecond, int APolledSeconds, qint64 AElapsedMs)
{
    // A poll may report any whole number of seconds, a negative one too.
    return (qint64(AStopSecond) - APolledSeconds) * 1000 - AElapsedMs - StopLeadMs;
}
