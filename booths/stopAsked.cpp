#include "booths/stopAsked.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

bool RecordStopAsked(db::Database& ADatabase, qint32 ASessionID)
{
    // Never the shared update transaction: it is committed when another window posts, and
    // the mark must be on disk before the request leaves.
    db::Transaction transaction(ADatabase, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("read_committed"),
                                            QStringLiteral("rec_version")});
    db::Query mark(ADatabase, transaction);
    mark.setSql(QStringLiteral("UPDATE SESSIONS SET STOP_ASKED = 1 WHERE SESSION_ID = :ASessionID AND STOP_DATE IS NULL"));
    mark.setParam(QStringLiteral("ASessionID"), ASessionID);
    mark.exec();
    const bool marked = mark.rowsAffected() > 0;
    transaction.commit();
    return marked;
}
