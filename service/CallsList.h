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
};

using TCallsList = TItemsList<TCallItem>;
