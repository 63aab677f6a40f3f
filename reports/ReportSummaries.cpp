#include "reports/ReportSummaries.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

void RebuildReportSummaries(db::Database& ADatabase)
{
    // Not the shared update transaction: another window's post would commit half a rebuild.
    db::Transaction transaction(ADatabase, db::Transaction::WriteSnapshot);
    db::Query rebuild(ADatabase, transaction);
    rebuild.setSql(QStringLiteral("EXECUTE PROCEDURE REBUILD_REPORT_SUMMARIES"));
    rebuild.exec();
    rebuild.close();
    transaction.commit();
}
