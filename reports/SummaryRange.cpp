#include "reports/SummaryRange.h"

#include "platform/db/DataSet.h"

TSummaryRange TSummaryRange::Of(const QDateTime& AStartDate, const QDateTime& AStopDate)
{
    // A start after midnight leaves its own day incomplete.
    const QDate firstWhole = AStartDate.time() == QTime(0, 0) ? AStartDate.date() : AStartDate.date().addDays(1);
    // Every day before the stop's own is covered up to its end.
    const QDate afterWhole = AStopDate.date();
    // Equal bounds select no kept day, and the calls' second condition, from AWholeTo to
    // AStopDate, then covers the whole period. A period of one day ends up here.
    TSummaryRange range{AStartDate, AStopDate, AStartDate, AStartDate};
    if (firstWhole < afterWhole) {
        range.AWholeFrom = QDateTime(firstWhole, QTime(0, 0));
        range.AWholeTo = QDateTime(afterWhole, QTime(0, 0));
    }
    return range;
}

void TSummaryRange::Bind(db::DataSet& ARows) const
{
    ARows.setParam(QStringLiteral("AStartDate"), AStartDate);
    // The stop's whole last second: money taken at 23:59:59.600 belongs to that day,
    // and a bound at 23:59:59.000 would leave it in no day at all.
    ARows.setParam(QStringLiteral("AStopBefore"), AStopDate.addSecs(1));
    ARows.setParam(QStringLiteral("AWholeFrom"), AWholeFrom);
    ARows.setParam(QStringLiteral("AWholeTo"), AWholeTo);
    ARows.setParam(QStringLiteral("AFirstWholeDay"), AWholeFrom.date());
    ARows.setParam(QStringLiteral("AAfterWholeDays"), AWholeTo.date());
}
