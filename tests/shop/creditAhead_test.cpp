/*
 * Checks the forecast of how long a shop's credit will last. Timed readings go in through Add,
 * HourlyRate turns their falls into spending per hour, and CreditAheadText projects the last
 * reading forward at that rate. WarnNow keeps state between calls, so it is asked after each new
 * reading.
 */
#include "booths/creditAheadText.h"
#include "shop/creditAhead.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// A fixed Monday, so that the weekday in the expected text is known.
const QDateTime Noon(QDate(2027, 1, 4), QTime(12, 0));

struct TReadingAt
{
    int Minute;
    double Credit;
};

// Adds the readings in the order listed, so cases list them from oldest to newest.
TCreditAhead Readings(std::initializer_list<TReadingAt> AReadings)
{
    TCreditAhead credit;
    for (const TReadingAt& reading : AReadings)
        credit.Add(Noon.addSecs(reading.Minute * 60), reading.Credit);
    return credit;
}

struct TRateCase
{
    const char* Name;
    std::initializer_list<TReadingAt> Readings;
    // No value means that no rate can be told yet, which is different from 0, where time passed
    // and nothing was spent.
    std::optional<double> Rate;
};

TEST(CreditAhead, TheLastHoursFallsMakeTheRate)
{
    // Only falls count. In the top-up case 5 and 5 are spent in 30 minutes, giving 20 an hour, and
    // the rise of 100 between them is ignored. In the last case the reading at minute 70, exactly
    // an hour before the last, still counts: 190 less 178 is 12.
    const TRateCase cases[] = {
        {"one reading", {{0, 100}}, std::nullopt},
        {"readings under a minute apart", {{0, 100}, {0, 99}}, std::nullopt},
        {"10 spent in half an hour", {{0, 100}, {15, 96}, {30, 90}}, 20.0},
        {"a top-up spends nothing", {{0, 100}, {10, 95}, {20, 195}, {30, 190}}, 20.0},
        {"nothing spent", {{0, 100}, {30, 100}}, 0.0},
        // Readings older than an hour before the last fall out: 12 spent in the last 60 minutes.
        {"an older hour forgotten", {{0, 500}, {10, 200}, {70, 190}, {130, 178}}, 12.0},
    };
    for (const TRateCase& c : cases) {
        const std::optional<double> rate = Readings(c.Readings).HourlyRate();
        ASSERT_EQ(rate.has_value(), c.Rate.has_value()) << c.Name;
        if (rate)
            EXPECT_NEAR(*rate, *c.Rate, 1e-9) << c.Name;
    }
}

TEST(CreditAhead, TheTextSaysWhenTheCreditRunsOutAboutAndRoundedDown)
{
    // Holds the current default locale, which is put back at the end so that later tests are not
    // affected.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    struct TTextCase
    {
        const char* Name;
        std::initializer_list<TReadingAt> Readings;
        // For "later in the week", 99 left at 1 an hour from Monday 13:00 lasts 99 hours, until
        // Friday 16:00. An empty text means that there is nothing to foretell.
        QString Text;
    } const cases[] = {
        {"no rate yet", {{0, 100}}, ""},
        {"nothing spent", {{0, 100}, {30, 100}}, ""},
        // 20 an hour from 12:30 with 13 left: 39 minutes, at 13:09, about 13:05.
        {"today", {{0, 23}, {30, 13}}, "Credit lasts until about 13:05"},
        {"later in the week", {{0, 100}, {60, 99}}, "Credit lasts until about Fri 16:00"},
        {"used up", {{0, 5}, {30, -1}}, "Credit is used up"},
        {"beyond a week", {{0, 1000}, {60, 999.9}}, "Credit lasts more than a week"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreditAheadText(Readings(c.Readings), Noon.addSecs(3600)), c.Text) << c.Name;
    QLocale::setDefault(before);
}

TEST(CreditAhead, WarnsOnceBelowTheThresholdAndAgainAfterATopUp)
{
    TCreditAhead credit;
    QList<bool> warned;
    // A reading equal to the threshold already warns: 20 does, 19 and 10 then stay silent, and the
    // rise to 50 arms the warning again for 15.
    for (const double reading : {30.0, 20.0, 19.0, 10.0, 50.0, 15.0})
    {
        credit.Add(Noon, reading);
        warned.append(credit.WarnNow(20));
    }
    EXPECT_EQ(warned, QList<bool>({false, true, false, false, false, true}));
    EXPECT_FALSE(credit.WarnNow(0)) << "a threshold of 0 never warns";
}

} // namespace
