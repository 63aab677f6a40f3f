#pragma once

#include <QDate>
#include <QDateTime>

namespace db {
class DataSet;
}

// A report's period split for the kept day summaries: the whole days in it are read
// from them, the part of a first or last day the period does not cover from the calls.
// A period ends at its last day's 23:59:59 and is read to the end of that second, so
// that day is always read from its sessions, and money or a stop stamped at
// 23:59:59.600 still falls in it.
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
