#pragma once

#include "service/ItemsList.h"

#include <QString>

// One booth's live state from a poll; the call fields are filled only in state 2.
struct TBoothStateItem
{
    qint32 ID = 0;
    qint32 State = 99;   // 0 free, 1 in use, 2 in call, 3 disabled; others passed on
    QString CalledStation;
    QString RouteName;
    qint32 SessionTime = 0;   // seconds
};

using TBoothsStatesList = TItemsList<TBoothStateItem>;
