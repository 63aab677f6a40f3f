#pragma once

#include "booths/boothLive.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <optional>

class TBooth;
class TBoothsContainer;
class TOptionsContainer;
class TRateLookup;
struct TBoothStateItem;

// Keeps the tiles in use alive between polls: each poll feeds a tile's estimate, each
// second the running call's time moves on and the amount owed with it. With prepaid
// booths the tile shows what is left of its deposit, turns to a warning colour at
// WarningShare of it and reports a deposit used up once a session, at the moment the
// prepaid watch (TPrepaidWatch) gives: a stop due between two seconds is timed to it.
class TLiveTiles
{
public:
    static constexpr double WarningShare = 0.8;

    TLiveTiles(const TOptionsContainer& AOptions, std::function<TRateLookup&()> ALookup);

    void Polled(TBooth& ABooth, const TBoothStateItem& AEntry);
    // One second went by: the tiles in use show the rental's time, those in a call their
    // ticking call time and amount.
    void Tick(const TBoothsContainer& ABoard);
    void Show(TBooth& ABooth);
    // What a tile in use shows this second (see TBoothLive).
    TBoothLive Live(const TBooth& ABooth) const;
    static bool InUse(const TBooth& ABooth);

    // Seconds the service's clock runs ahead of the PC's: a rental's start is the service's
    // time. None: the clocks are taken as one.
    std::function<qint64()> ServiceClockAhead;

    // Some prepaid booth in use has money on it: the board polls the states every second
    // between its own polls, so that no call of it goes unseen.
    bool Watched(const TBoothsContainer& ABoard) const;
    // The deposit still calls for the booth's stop, as the last poll saw it: a call that
    // ended short of it does not.
    bool StopDue(const TBooth& ABooth) const;

    // Called when a prepaid tile's estimate reaches its deposit.
    std::function<void(TBooth&)> DepositUsedUp;

private:
    int RunningSeconds(const TBooth& ABooth) const;
    qint64 RentalSeconds(const TBooth& ABooth) const;
    void ShowTimes(TBooth& ABooth);
    void ShowLines(TBooth& ABooth, double AOwed, bool APrepaid);
    // Until the booth's deposit is used up; nothing when it is not watched or never is.
    std::optional<qint64> MsToStop(const TBooth& ABooth) const;
    // Tells a booth whose deposit is used up; one used up before the next second's look
    // is timed to its millisecond.
    void Watch(TBooth& ABooth);
    void TimedWatch();

    const TOptionsContainer& FOptions;
    std::function<TRateLookup&()> FLookup;
    QTimer FStopTimer;
    QList<QPointer<TBooth>> FTimed;
};
