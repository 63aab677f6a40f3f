#pragma once

#include <QDate>
#include <QDateTime>

// The days a report covers, both inclusive, read the way the calls window reads its
// dates: from the first day at 00:00:00 to the last day at 23:59:59.
struct TReportPeriod
{
    enum TKind { Today, Yesterday, ThisWeek, ThisMonth, Dates };

    QDate From;
    QDate To;

    QDateTime StartDate() const;
    QDateTime StopDate() const;

    // The days of a named period as seen on AToday; a week begins on AFirstDayOfWeek.
    // Dates keeps the days given.
    static TReportPeriod Of(TKind AKind, const QDate& AToday, Qt::DayOfWeek AFirstDayOfWeek,
                            const TReportPeriod& ADates = {});
};
