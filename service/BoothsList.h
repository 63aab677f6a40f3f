#pragma once

#include "service/ItemsList.h"
#include "service/callMark.h"

#include <QDateTime>
#include <QString>

// One booth as the service lists it, plus the local session state its panel keeps.
// Password is held in memory only: never shown, written or logged.
struct TBoothItem
{
    qint32 ID = 0;
    qint32 BoothType = 0;
    QString Username;
    QString Password;
    bool CanCall = false;
    bool CanRegister = false;
    bool Disabled = false;
    qint32 LocalSessionID = 0;
    TCallMark LastCDRID;
    QDateTime StartDate;   // local time; null when the booth is not in use
    QDateTime StopDate;    // local time; null until a stop reports it
};

using TBoothsItemsList = TItemsList<TBoothItem>;
