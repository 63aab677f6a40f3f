#include "booths/unknownMarkCalls.h"

#include "booths/callKey.h"
#include "booths/storedCalls.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "service/timeZone.h"

QDateTime PreviousStopDate(db::Database& ADatabase, qint32 ABoothID)
{
    // Committed rows only, also another counter's.
    db::Transaction transaction(ADatabase, db::Transaction::ReadCommitted);
    db::Query last(ADatabase, transaction);
    last.setSql(QStringLiteral("SELECT MAX(STOP_DATE) FROM SESSIONS WHERE BOOTH_ID = :ABoothID AND STOP_DATE IS NOT NULL"));
    last.setParam(QStringLiteral("ABoothID"), ABoothID);
    last.exec();
    const QDateTime stopped = last.next() && !last.isNull(0) ? last.value(0).toDateTime() : QDateTime();
    last.close();
    transaction.commit();
    return stopped;
}

QDateTime UnknownMarkBilledFrom(db::Database& ADatabase, qint32 ABoothID, const QDateTime& AClick,
                                qint64 AServiceClockAhead)
{
    const QDateTime previous = PreviousStopDate(ADatabase, ABoothID);
    if (previous.isValid())
        return WallTimeInstant(previous);
    // The difference is measured against the service's whole seconds, and a reply that
    // crosses one reads it a second high: the click is taken a second earlier, so that a
    // call connecting in the second of the click is not cut off. Before the booth's first
    // stop no earlier customer of ours has a call to take.
    return WallTimeInstant(AClick).addSecs(AServiceClockAhead - 1);
}

QList<TCallItem> UnknownMarkBilledCalls(db::Database& ADatabase, qint32 ABoothID, const QDateTime& AClick,
                                        qint64 AServiceClockAhead, const QList<TCallItem>& ACalls)
{
    const QDateTime from = UnknownMarkBilledFrom(ADatabase, ABoothID, AClick, AServiceClockAhead);
    db::Transaction transaction(ADatabase, db::Transaction::ReadCommitted);
    TStoredCalls stored(ADatabase, transaction);
    QList<TCallItem> billed;
    for (const TCallItem& call : ACalls) {
        if (call.ConnectTime < from)
            continue;
        if (stored.SessionOf(CallKey(ABoothID, call.ConnectTime, call.CalledNum, call.SessionLength, call.Occurrence)) != 0)
            continue;
        billed.append(call);
    }
    transaction.commit();
    return billed;
}
