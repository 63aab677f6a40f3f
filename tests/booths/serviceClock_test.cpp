#include "BoothsFixture.h"

#include "service/XMLRPC.h"

#include <QLabel>

// The service's clock and the counter's run apart: a booth whose start answer was lost
// bills the calls made from the click on, the click taken to the service's clock.

namespace {

class ServiceClock : public BoothsFixture
{
};

} // namespace

TEST_F(ServiceClock, BoothWithAnUnknownMarkBillsTheCallsFromTheClickInTheServicesClock)
{
    struct Case
    {
        const char* name;
        int serviceAhead;   // seconds the service's clock runs ahead of the counter's
        int callAfterClick;   // when the call connected, in seconds after the click (counter's clock)
        bool billed;
    };
    const Case cases[] = {
        {"service 120 s behind, call 30 s after the click", -120, 30, true},
        {"service 120 s ahead, call 60 s before the click", 120, -60, false},
        {"service 120 s ahead, call 30 s after the click", 120, 30, true},
    };
    Open();
    // A booth each: a booth stopped once has a previous stop, and its calls are cut there.
    int tile = 0;
    for (const Case& c : cases) {
        const QString booth = QString::number(101 + tile);
        sim.control("clock", {{"offset", QString::number(c.serviceAhead)}});
        sim.control("fault", {{"kind", "malformed"}, {"action", "start"}});
        Click(tile);
        ASSERT_EQ(Tile(tile).State(), TBoothState::InUse) << c.name;
        ASSERT_EQ(Tile(tile).lbNotice->text(), "Start not confirmed") << c.name;
        const QString session = Rows("select SESSION_ID from SESSIONS where STOP_DATE is null").value(0);
        // The service records a call at its own clock; "ago" counts back from its now.
        sim.control("record", {{"id", booth}, {"number", "4989123"}, {"ago", QString::number(-c.callAfterClick)},
                               {"length", "20"}});
        boxes.boxes.clear();
        Click(tile);
        EXPECT_EQ(Tile(tile).State(), TBoothState::Free) << c.name << ": " << Texts().toStdString();
        EXPECT_EQ(Rows("select count(*) from CALLS where SESSION_ID = " + session), QStringList({c.billed ? "1" : "0"}))
            << c.name;
        // The service tells whole seconds: a reply that crosses one is a second off either way.
        EXPECT_NEAR(shop.context()->XMLRPC->ServiceClockAhead(), c.serviceAhead, 1) << c.name;
        ++tile;
    }
}
