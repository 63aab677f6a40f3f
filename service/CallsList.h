#pragma once

#include "service/ItemsList.h"

#include <QDateTime>
#include <QString>

// One call of a booth's use, as the stop reports it.
struct TCallItem
{
    QString CalledNum;       // without the international "00"
    QDateTime ConnectTime;   // local time
    qint32 SessionLength = 0;   // seconds
    double CallCost = 0;        // euro, at the service's prices
    QString RouteName;
    // A reply names no record: identical entries (number, connect time, length) are
    // separate calls. This counts the identical entries before this one in its reply, which a
    // repeated stop answers again in the same order.
    int Occurrence = 0;
};

using TCallsList = TItemsList<TCallItem>;
