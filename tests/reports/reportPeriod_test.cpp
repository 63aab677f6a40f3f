/*
 * Checks the pure date and currency rules behind the reports, without a window or database: how a
 * named period becomes two dates, how those become exact bounds, and when local amounts replace
 * euro ones.
 */
#include "reports/DisplayCurrency.h"
#include "reports/ReportPeriod.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(ReportPeriod, NamedPeriodsAsSeenOnAGivenDay)
{
    // A Wednesday and the first of its month, so yesterday and both week starts fall in March, on
    // the 31st, 30th and 29th, while the month so far is a single day.
    const QDate wednesday(2026, 4, 1);
    const struct
    {
        const char* name;
        TReportPeriod::TKind kind;
        Qt::DayOfWeek firstDay;
        QDate from, to;
    } cases[] = {
        {"today", TReportPeriod::Today, Qt::Monday, wednesday, wednesday},
        {"yesterday across a month", TReportPeriod::Yesterday, Qt::Monday, QDate(2026, 3, 31), QDate(2026, 3, 31)},
        {"week from Monday", TReportPeriod::ThisWeek, Qt::Monday, QDate(2026, 3, 30), wednesday},
        {"week from Sunday", TReportPeriod::ThisWeek, Qt::Sunday, QDate(2026, 3, 29), wednesday},
        {"week on its first day", TReportPeriod::ThisWeek, Qt::Wednesday, wednesday, wednesday},
        {"month on its first day", TReportPeriod::ThisMonth, Qt::Monday, wednesday, wednesday},
        {"dates as given", TReportPeriod::Dates, Qt::Monday, QDate(2025, 12, 24), QDate(2026, 1, 2)},
    };
    for (const auto& c : cases) {
        const TReportPeriod period = TReportPeriod::Of(c.kind, wednesday, c.firstDay, {QDate(2025, 12, 24), QDate(2026, 1, 2)});
        EXPECT_EQ(period.From, c.from) << c.name;
        EXPECT_EQ(period.To, c.to) << c.name;
    }
}

TEST(ReportPeriod, BoundsRunFromMidnightToTheLastSecondOfTheStopDay)
{
    const TReportPeriod period{QDate(2026, 2, 28), QDate(2026, 2, 28)};
    EXPECT_EQ(period.StartDate(), QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    EXPECT_EQ(period.StopDate(), QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
}

// The rate is compared without tolerance: 1.0001 still shows local amounts, while 1.0 shows euro
// even when local was chosen.
TEST(DisplayCurrency, LocalOnlyWhenChosenAndTheRateIsNotExactlyOne)
{
    EXPECT_TRUE(ShowsLocalCurrency(10.5, true));
    EXPECT_FALSE(ShowsLocalCurrency(10.5, false));
    EXPECT_FALSE(ShowsLocalCurrency(1.0, true));
    EXPECT_TRUE(ShowsLocalCurrency(1.0001, true));
    EXPECT_EQ(CurrencyField("VAT", true), "VAT_LOCAL");
    EXPECT_EQ(CurrencyField("VAT", false), "VAT_EURO");
}
