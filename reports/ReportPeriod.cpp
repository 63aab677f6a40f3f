/*
 * Works out the first and last day of a named period and turns them into date-times a select can
 * compare with.
 */
#include "reports/ReportPeriod.h"

QDateTime TReportPeriod::StartDate() const
{
    return QDateTime(From, QTime(0, 0));
}

QDateTime TReportPeriod::StopDate() const
{
    return QDateTime(To.addDays(1), QTime(0, 0)).addSecs(-1);
}

TReportPeriod TReportPeriod::Of(TKind AKind, const QDate& AToday, Qt::DayOfWeek AFirstDayOfWeek,
                                const TReportPeriod& ADates)
{
    switch (AKind) {
    case Today:
        return {AToday, AToday};
    case Yesterday:
        return {AToday.addDays(-1), AToday.addDays(-1)};
    case ThisWeek:
        // Days back to the week's start, 0 to 6: on a Wednesday (3) with weeks from Sunday (7), (3
        // - 7 + 7) % 7 = 3.
        return {AToday.addDays(-((AToday.dayOfWeek() - AFirstDayOfWeek + 7) % 7)), AToday};
    case ThisMonth:
        return {QDate(AToday.year(), AToday.month(), 1), AToday};
    case Dates:
        break;
    }
    return ADates;
}
