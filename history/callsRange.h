#pragma once

#include <QDate>
#include <QDateTime>

// The bounds of the calls window's queries, both inclusive: the start day from
// 00:00:00, the stop day up to 23:59:59.000. A start after the stop gives no rows.
struct TCallsRange
{
    QDateTime AStartDate;
    QDateTime AStopDate;
};

TCallsRange CallsRange(QDate AStartDay, QDate AStopDay);
