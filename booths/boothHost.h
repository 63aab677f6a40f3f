#pragma once

class TBooth;
struct TDestination;
struct TBoothStateItem;

// What a booth tile reaches of the window that holds it: the click flows and the count
// of booths in use. The booths window implements it; tile tests put a counter in its place.
class TBoothHost
{
public:
    virtual ~TBoothHost() = default;

    virtual void BoothClick(TBooth& ABooth) = 0;
    // +1 when a tile goes from Free to In use, -1 when it goes back.
    virtual void ActiveBoothsChange(int ADelta) = 0;
    // A poll showed the tile this entry, after the tile took its state.
    virtual void BoothPolled(TBooth& ABooth, const TBoothStateItem& AEntry)
    {
        (void)ABooth;
        (void)AEntry;
    }
    // A poll showed the tile a call that was not running at the previous one.
    virtual void CallStarted(TBooth& ABooth, const TDestination& ADestination)
    {
        (void)ABooth;
        (void)ADestination;
    }
};
