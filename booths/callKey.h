#pragma once

#include <QDateTime>
#include <QString>

// The key that names one call at the service, stored in CALLS.CALL_KEY under a unique
// constraint: booth id, connect time, called number and length, as
// "101|2024-03-05 14:10:00|4930123456|61". The connect time is the one the service
// reported, in the wall time the program keeps it (CALLS.CONNECT_TIME), and the number is
// cut to its column as stored, so the key of a stored row can be made again from the row
// and its session's BOOTH_ID (the schema upgrade fills old rows that way).
// A call after identical ones in its reply (AOccurrence 1, 2, ...: see TCallItem) is
// another call: its key ends in its place among them, counted from 1, as
// "101|2024-03-05 14:10:00|4930123456|0|2". The first keeps the key it always had.
QString CallKey(qint32 ABoothID, const QDateTime& AConnectTime, const QString& ACalledNum, qint32 ASeconds,
                int AOccurrence = 0);
