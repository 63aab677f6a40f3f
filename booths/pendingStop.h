#pragma once

#include "booths/callPricing.h"
#include "service/callMark.h"
#include "service/CallsList.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// A stop the service has answered, kept on its tile until it is stored: what the tile
// knew of its session when it stopped, the reported calls, and once priced their rows
// and the session's totals.
struct TPendingStop
{
    qint32 SessionID = 0;   // the tile's own open session; 0 when it has none
    qint32 BoothID = 0;
    QString BoothNum;
    qint32 OperatorID = 0;                 // who started it, for a session the store makes
    std::optional<qint32> StoppedBy;       // none: stopped while nobody was signed in
    TCallMark LastCDRID;
    QDateTime StartDate;
    QDateTime StopDate;
    qint64 ServiceClockAhead = 0;   // as the stop's reply showed it (TXMLRPC::ServiceClockAhead)
    QList<TCallItem> Calls;
    bool Priced = false;
    QList<TCallRow> Rows;
    double TotalEuro = 0;
    double TotalLocal = 0;
};
