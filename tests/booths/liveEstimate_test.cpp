#include "booths/liveEstimate.h"

#include "RatesFixture.h"
#include "booths/rateLookup.h"

#include <cmath>

namespace {

class LiveEstimateTest : public RatesFixture
{
protected:
    void SetUp() override
    {
        RatesFixture::SetUp();
        addGroup(1, 10.0);
        // 1.20 a minute and a fee of 0.10 in the local currency, VAT 10 %.
        addRate(1, "0049", 0.60, 0.05, 1.20, 0.10);
        commit();
        lookup = std::make_unique<TRateLookup>(*database, database->defaultTransaction(), 1);
    }

    // What the stop would bill for one call of ASeconds to Germany.
    double Billed(int ASeconds, const TBillingSettings& ASettings) const
    {
        TCallItem call;
        call.CalledNum = "4930";
        call.SessionLength = ASeconds;
        return CallRow(call, {0.60, 0.05, 1.20, 0.10, 10.0}, ASettings, 2.0).TotalLocal();
    }

    std::unique_ptr<TRateLookup> lookup;
};

// Each case is a series of polls ("" = in use, not in a call), then the tick's time of
// the running call; the estimate must equal what the stop bills for the calls as seen.
TEST_F(LiveEstimateTest, PricesTheCallsSeenByTheStopsRule)
{
    const TBillingSettings bySecond{0, 1, 1, false};
    const TBillingSettings steps{5, 30, 6, false};
    const struct
    {
        const char* name;
        TBillingSettings settings;
        QList<QPair<QString, int>> polls;
        int tick;
        int calls;
        QList<int> billedSeconds;   // the calls as the estimate sees them, the running one last
    } cases[] = {
        {"nothing seen", bySecond, {{"", 0}}, 0, 0, {}},
        {"a running call ticks past its poll", bySecond, {{"4930", 20}}, 27, 1, {27}},
        {"a call ended between polls at its last polled time", bySecond, {{"4930", 20}, {"", 0}}, 0, 1, {20}},
        {"a new number ends the call before", bySecond, {{"4930", 20}, {"4931", 5}}, 9, 2, {20, 9}},
        {"the same number again: the time went back", bySecond, {{"4930", 50}, {"4930", 3}}, 3, 2, {50, 3}},
        {"grace time bills nothing", steps, {{"4930", 5}}, 5, 1, {5}},
        {"first step in full, then six seconds", steps, {{"4930", 31}, {"", 0}}, 0, 1, {31}},
    };
    for (const auto& c : cases) {
        TLiveEstimate estimate;
        for (const auto& poll : c.polls)
            estimate.Seen(poll.first, poll.second, *lookup, c.settings, 2.0);
        double expected = 0;
        for (int seconds : c.billedSeconds)
            expected += Billed(seconds, c.settings);
        EXPECT_EQ(estimate.Calls(), c.calls) << c.name;
        EXPECT_NEAR(estimate.OwedLocal(c.tick), expected, 1e-9) << c.name;
    }
}

TEST_F(LiveEstimateTest, ANumberWithoutRateCostsNothingAndClearStartsOver)
{
    TLiveEstimate estimate;
    estimate.Seen("33140000", 60, *lookup, {}, 2.0);
    EXPECT_EQ(estimate.OwedLocal(120), 0.0);
    estimate.Seen("4930", 60, *lookup, {}, 2.0);
    EXPECT_GT(estimate.OwedLocal(), 0.0);
    estimate.Clear();
    EXPECT_EQ(estimate.Calls(), 0);
    EXPECT_EQ(estimate.OwedLocal(), 0.0);
}

} // namespace
