/*
 * Runs OpenSessionFate over a table of booths, with and without a stop asked, and compares the
 * fate that comes back. In these cases a listed booth is taken back only if it can call and no
 * stop was asked.
 */
#include "booths/openSessionFate.h"
#include "service/BoothsList.h"

#include <gtest/gtest.h>

TEST(OpenSessionFate, NoSessionThatMayHoldCallsIsDeletedAtTheOpening)
{
    TBoothItem canCall;
    canCall.CanCall = true;
    TBoothItem stopped;   // the service no longer lets it call: stopped, maybe by a lost stop
    TBoothItem disabled;
    // Differs from canCall only in Disabled, so its TakeBack case shows that the flag alone
    // doesn't end a session.
    disabled.CanCall = true;
    disabled.Disabled = true;
    const struct
    {
        const char* name;
        // Null for a booth no longer listed; that outweighs stopAsked.
        const TBoothItem* booth;
        bool stopAsked;
        TOpenSessionFate fate;
    } cases[] = {
        {"in use for its customer", &canCall, false, TOpenSessionFate::TakeBack},
        {"disabled, still allowed to call", &disabled, false, TOpenSessionFate::TakeBack},
        {"stop asked, answer lost, booth stopped", &stopped, true, TOpenSessionFate::StopOwed},
        {"stop asked, the service never got it", &canCall, true, TOpenSessionFate::StopOwed},
        {"booth stopped, no stop asked here", &stopped, false, TOpenSessionFate::StopOwed},
        {"booth no longer listed", nullptr, false, TOpenSessionFate::BoothNotFound},
        {"booth no longer listed, stop asked", nullptr, true, TOpenSessionFate::BoothNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenSessionFate(c.booth, c.stopAsked), c.fate) << c.name;
}
