/*
 * Checks the arithmetic that decides when a prepaid booth is stopped. StopSecond turns a deposit,
 * the sum owed for ended calls, a rate and the billing steps into the call second at which to
 * stop. PollPeriod says how often to ask for the booth's state, and MsToStop turns the stop second
 * and the last poll into a wait.
 */
#include "booths/prepaidWatch.h"

#include <gtest/gtest.h>

namespace {

// 6.00 a minute and a fee of 0.20 in the local currency, VAT 20 %: a call billed L seconds
// costs 0.12 L + 0.24.
const TRateValues Dear{3.0, 0.10, 6.0, 0.20, 20};

TEST(PrepaidWatch, StopsAtTheFirstSecondWhoseBilledStepReachesTheDeposit)
{
    // In order: grace seconds, first step, later steps, special mode.
    const TBillingSettings bySecond{0, 1, 1, false};
    const TBillingSettings steps{0, 6, 6, false};
    const TBillingSettings grace{5, 30, 6, false};
    const TBillingSettings special{0, 1, 1, true};
    const struct
    {
        const char* name;
        TBillingSettings settings;
        TRateValues rate;
        double deposit;
        // Added to the running call's cost: 0.96 + 0.24 + 0.12 L first reaches 2.00 at 7 s.
        double endedOwed;
        // Empty means that no call length reaches the deposit, while 0 means stop at once.
        std::optional<int> stop;
    } cases[] = {
        {"by the second: 14 s owe 1.92, 15 s 2.04", bySecond, Dear, 2.00, 0, 15},
        {"what the ended calls owe comes first", bySecond, Dear, 2.00, 0.96, 7},
        {"six-second steps: 12 s owe 1.68, 13 s bill 18 s", steps, Dear, 2.00, 0, 13},
        {"the first second past the grace time bills the first step", grace, Dear, 1.00, 0, 6},
        {"the fee alone reaches it", bySecond, Dear, 0.20, 0, 0},
        {"the ended calls used it up", bySecond, Dear, 2.00, 2.10, 0},
        // Special mode: 14 s to 50 s bill 60 s (1.68), 51 s bill 120 s (3.12).
        {"special mode's extra minute at 51 s", special, {0.6, 0.1, 1.2, 0.2, 20}, 3.00, 0, 51},
        {"a number without a rate never reaches it", bySecond, {}, 2.00, 0, std::nullopt},
        {"a fee below the deposit and no price never reaches it", bySecond, {0, 0.1, 0, 0.2, 20}, 2.00, 0,
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPrepaidWatch::StopSecond(c.deposit, c.endedOwed, c.rate, c.settings, 2.0), c.stop) << c.name;
}

TEST(PrepaidWatch, ABoothWithMoneyOnItIsPolledEverySecondAndStoppedAheadOfItsStep)
{
    const struct
    {
        const char* name;
        double deposit;
        bool inUse;
        int period;
    } polls[] = {
        {"no deposit: the board's period", 0, true, 30},
        {"a deposit in use: every second", 2.00, true, 1},
        {"a deposit on a free booth: the board's period", 2.00, false, 30},
    };
    for (const auto& c : polls)
        EXPECT_EQ(TPrepaidWatch::PollPeriod(c.deposit, c.inUse, 30), c.period) << c.name;

    // Arguments are the stop second, the polled call time and the milliseconds since that poll:
    // (15 - 10) * 1000 - 500 = 4500, less 4600 gives -100. A negative result means the stop is
    // already due.
    EXPECT_EQ(TPrepaidWatch::MsToStop(15, 10, 0), 4500) << "half a second before the call reaches 15 s";
    EXPECT_EQ(TPrepaidWatch::MsToStop(15, 10, 4600), -100) << "overdue: at once";
    EXPECT_LT(TPrepaidWatch::MsToStop(0, 3, 0), 0) << "a call already past its stop";
}

} // namespace
