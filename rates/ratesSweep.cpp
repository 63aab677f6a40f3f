#include "rates/ratesSweep.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

void VisitGroupRows(db::Database& ADatabase, int ARatesGroupID)
{
    db::Transaction trSweep(ADatabase, db::Transaction::ReadCommitted);
    db::Query visit(ADatabase, trSweep);
    // A count visits every version of every row the index names for the group.
    visit.setSql(QStringLiteral("SELECT COUNT(*) FROM RATES WHERE RATES_GROUP_ID = :RATES_GROUP_ID"));
    visit.setParam(QStringLiteral("RATES_GROUP_ID"), ARatesGroupID);
    visit.exec();
    visit.next();
    visit.close();
    trSweep.commit();
}

} // namespace

void SweepRatesGroup(db::Database& ADatabase, int ARatesGroupID)
{
    try {
        VisitGroupRows(ADatabase, ARatesGroupID);
    } catch (const db::DatabaseError&) {
        // The change itself is committed; only its cleaning is left to the next reader.
    }
}
