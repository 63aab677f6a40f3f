#pragma once

#include <functional>

class TBooth;
class TBoothsContainer;
class TOptionsContainer;
class TRateLookup;
struct TBoothStateItem;

// Keeps the tiles in use alive between polls: each poll feeds a tile's estimate, each
// second the running call's time moves on and the amount owed with it. With prepaid
// booths the tile shows what is left of its deposit, turns to a warning colour at
// WarningShare of it and reports a deposit used up once a session.
class TLiveTiles
{
public:
    static constexpr double WarningShare = 0.8;

    TLiveTiles(const TOptionsContainer& AOptions, std::function<TRateLookup&()> ALookup);

    void Polled(TBooth& ABooth, const TBoothStateItem& AEntry);
    // One second went by: the tiles in a call show their ticking time and amount.
    void Tick(const TBoothsContainer& ABoard);
    void Show(TBooth& ABooth);

    // Called when a prepaid tile's estimate reaches its deposit.
    std::function<void(TBooth&)> DepositUsedUp;

private:
    int RunningSeconds(const TBooth& ABooth) const;
    void ShowLines(TBooth& ABooth, double AOwed, bool APrepaid);

    const TOptionsContainer& FOptions;
    std::function<TRateLookup&()> FLookup;
};
