#pragma once

#include <QDate>
#include <QDateTime>

namespace db {
class DataSet;
}

// A report's period split for the kept day summaries: the whole days in it are read
// from them, the part of a first or last day the period does not cover from the calls.
// A period read the calls window's way ends at 23:59:59, short of its last day's end,
// so that day is always read from its calls, which keeps a session started within its
// last second out, as the calls window keeps it out.
struct TSummaryRange
{
    QDateTime AStartDate;
    QDateTime AStopDate;
    // The whole days run from AWholeFrom up to, not including, AWholeTo; both are
    // midnights, equal when the period holds no whole day.
    QDateTime AWholeFrom;
    QDateTime AWholeTo;

    static TSummaryRange Of(const QDateTime& AStartDate, const QDateTime& AStopDate);

    // The parameters of a summary's select (SummarySql).
    void Bind(db::DataSet& ARows) const;
};
