/*
 * Checks, without a shop or a database, the rule that decides whether a reported call is plausible
 * for its rental or is held, and for which reason. The table feeds ImplausibleCall one call at a
 * time, mostly in pairs on either side of a limit: the last value that passes and the first that
 * is held.
 */
#include "booths/callPricing.h"
#include "booths/implausibleCall.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A time on one fixed day in UTC, so that neither today's date nor a change to summer time can
// move the limits.
QDateTime At(int h, int m, int s = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(h, m, s), QTimeZone::utc());
}

} // namespace

TEST(ImplausibleCall, AReportedCallIsHeldWhenItMakesNoSenseForItsRental)
{
    struct Case
    {
        const char* name;
        QDateTime connect;
        int seconds;
        double cost;
        QDateTime from;   // the rental, 14:00 to 14:30 unless said
        qint64 serviceAhead;
        THeldReason reason;
    };
    const QDateTime start = At(14, 0);
    // The limits allow one minute of slack. A rental of 30 minutes is 1800 s, so 1860 s pass and
    // 1861 s are held. With the service's clock at -120 s the earliest connect time moves from
    // 13:59 to 13:57. Without a known start the length is measured from the connect time: 14:10 to
    // 14:30 is 1200 s, plus 60 makes 1260, and there is no earliest time at all.
    const Case cases[] = {
        {"a genuine call", At(14, 10), 300, 0.12, start, 0, THeldReason::None},
        {"0 seconds, free", At(14, 10), 0, 0, start, 0, THeldReason::None},
        {"negative length", At(14, 10), -60, 0.1, start, 0, THeldReason::NegativeLength},
        {"the whole rental and a minute", At(14, 0), 1860, 0.1, start, 0, THeldReason::None},
        {"a second more", At(14, 0), 1861, 0.1, start, 0, THeldReason::LongerThanRental},
        {"the longest length there is", At(14, 10), 2147483647, 0.1, start, 0, THeldReason::LongerThanRental},
        {"a minute before the start", At(13, 59), 30, 0.1, start, 0, THeldReason::None},
        {"more than a minute before it", At(13, 58, 59), 30, 0.1, start, 0, THeldReason::OutsideRental},
        {"a minute after the stop", At(14, 31), 0, 0, start, 0, THeldReason::None},
        {"in the year 9999", QDateTime(QDate(9999, 12, 31), QTime(0, 0), QTimeZone::utc()), 45, 0.1, start, 0,
         THeldReason::OutsideRental},
        {"before the start by the clock difference", At(13, 57), 30, 0.1, start, -120, THeldReason::None},
        {"and a second more", At(13, 56, 59), 30, 0.1, start, -120, THeldReason::OutsideRental},
        {"negative cost", At(14, 10), 20, -5, start, 0, THeldReason::NegativeCost},
        {"a cost that is infinite at the rate", At(14, 10), 20, 1e308, start, 0, THeldReason::NotFiniteCost},
        {"and its negative", At(14, 10), 20, -1e308, start, 0, THeldReason::NotFiniteCost},
        {"the largest cost finite at the rate", At(14, 10), 20, 1e307, start, 0, THeldReason::None},
        {"no start known: not longer than since it connected", At(14, 10), 1260, 0.1, QDateTime(), 0, THeldReason::None},
        {"no start known, ending after the stop", At(14, 10), 1261, 0.1, QDateTime(), 0, THeldReason::LongerThanRental},
        {"no start known, from long ago", At(9, 0), 60, 0.1, QDateTime(), 0, THeldReason::None},
    };
    for (const Case& c : cases) {
        TCallRow call;
        call.ConnectTime = c.connect;
        call.CallLengthS = c.seconds;
        call.PurchasingPriceEuro = c.cost;
        // A cost can be finite in euro and still overflow here: 1e308 x 2.5 is infinite, 1e307 x
        // 2.5 is not. For -1e308 the expected reason is NotFiniteCost, so that check comes before
        // the one for a negative cost.
        call.PurchasingPriceLocal = c.cost * 2.5;   // the local currency's exchange rate
        EXPECT_EQ(ImplausibleCall(call, {c.from, At(14, 30), c.serviceAhead}), c.reason) << c.name;
    }
}
