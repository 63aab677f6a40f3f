#pragma once

#include "booths/callPricing.h"

#include <QtGlobal>
#include <optional>

// When a prepaid booth in use is polled and when it is stopped, so that what it owes ends
// at the billing step that uses its deposit up, never a step later, whatever the board's
// refresh period. Amounts in the shop's local currency, priced as the stop prices them.
class TPrepaidWatch
{
public:
    // A call that begins and ends between two polls is seen by neither, and its whole
    // price would come on top of the deposit: a booth with money on it is polled every second.
    static constexpr int WatchPeriod = 1;
    // The service counts a call in whole seconds of its own clock and a poll shows its
    // length in them, each up to a second off the call's real length: a stop sent half a
    // second before its step begins lands on that step or just before it, seldom after.
    static constexpr int StopLeadMs = 500;
    // Billed lengths stay below a day.
    static constexpr int LongestCall = 24 * 3600 - 1;

    // Seconds between the polls a booth needs, when the board polls every ARefreshPeriod.
    static int PollPeriod(double ADeposit, bool AInUse, int ARefreshPeriod);

    // The length of the running call at which the booth owes its deposit: the first whole
    // second whose billed amount, added to what the ended calls owe, reaches ADeposit; 0
    // when the ended calls or the call's fee alone reach it. Nothing when no length does
    // (a number without a rate).
    static std::optional<int> StopSecond(double ADeposit, double AEndedOwed, const TRateValues& ARate,
                                         const TBillingSettings& ASettings, double AExchangeRate);

    // Milliseconds until the stop is sent for a call that stops at AStopSecond and had
    // lasted APolledSeconds AElapsedMs ago; 0 or less: now.
    static qint64 MsToStop(int AStopSecond, int APolledSeconds, qint64 AElapsedMs);
};
