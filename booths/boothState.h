#pragma once

#include <optional>

// What a booth's tile shows of the booth. The poll's numbers are the service's: 0 to 3,
// and 10 for a booth whose state is not known yet.
enum class TBoothState
{
    Free = 0,
    InUse = 1,
    InCall = 2,
    Disabled = 3,
    Unknown = 10,
};

// The state a poll entry reports; none for a number the tile does not show.
inline std::optional<TBoothState> PolledBoothState(int AServiceState)
{
    if ((AServiceState >= 0 && AServiceState <= 3) || AServiceState == int(TBoothState::Unknown))
        return static_cast<TBoothState>(AServiceState);
    return std::nullopt;
}
