/*
 * Builds the SQL behind the reconciliation window: the kept imports, the lines of one import and
 * its totals. The functions return text only; the caller puts it in a data set, binds AImportID
 * where the query has it, and opens it. The lines query also needs BindLineTexts before it is
 * opened. Outcome codes run through lines and totals: 0 matched, 1 length differs, 2 cost differs,
 * 3 both, 4 billed but not found here, above that not billed.
 */
#include "reconcile/ReconcileQueries.h"

#include "platform/db/DataSet.h"
#include "reconcile/ReconcileTr.h"

QString ImportsSql()
{
    // The left join keeps an import listed when its OPERATOR_ID matches no operator; USERNAME is
    // then null.
    return QStringLiteral(
        "select i.IMPORT_ID, i.FILE_NAME, i.IMPORTED_AT, o.USERNAME, i.PERIOD_FROM, i.PERIOD_TO, i.RECORDS_COUNT,"
        " i.MATCHED_COUNT, i.DIFFERENT_COUNT, i.NOT_HERE_COUNT, i.NOT_THERE_COUNT, i.PROVIDER_COST_EURO,"
        " i.PURCHASING_EURO, i.SELLING_EURO"
        " from PROVIDER_IMPORTS i left join OPERATORS o on o.OPERATOR_ID = i.OPERATOR_ID"
        " order by i.IMPORT_ID desc");
}

QString LinesSql()
{
    // The text parameters are cast because a bare parameter in a select list has no type. The
    // database's replace fills %1 and %2 row by row, so QString::arg must not be run on this text.
    // FALLS_IN is null except for outcome 4: it names the session, or else the gap, with times cut
    // to 16 characters, as 2024-05-03 14:07, and … for a missing end. The highest outcome sorts
    // first, so matched lines come last.
    return QStringLiteral(
        "select l.LINE_ID, l.OUTCOME,"
        " case l.OUTCOME when 0 then cast(:AMatched as varchar(100)) when 1 then cast(:ALengthDiffers as varchar(100))"
        "  when 2 then cast(:ACostDiffers as varchar(100)) when 3 then cast(:ABothDiffer as varchar(100))"
        "  when 4 then cast(:ANotHere as varchar(100)) else cast(:ANotThere as varchar(100)) end as OUTCOME_TEXT,"
        " l.LINE_NO, l.BOOTH_NUM, l.CALLED_NUM, l.CONNECT_TIME, o.USERNAME,"
        " l.PROVIDER_LENGTH_S, c.CALL_LENGTH_S, l.PROVIDER_COST_EURO, c.PURCHASING_PRICE_EURO,"
        " c.SELLING_PRICE_EURO + c.CONNECTION_FEE_EURO as SELLING_EURO,"
        " case when l.OUTCOME <> 4 then cast(null as varchar(200))"
        "  when l.SESSION_ID is not null then replace(cast(:AInSession as varchar(200)), '%1', l.SESSION_ID)"
        "   || iif(s.STOP_DATE is null, cast(:ANeverStopped as varchar(100)), '')"
        "  else replace(replace(cast(:AInGap as varchar(200)),"
        "   '%1', coalesce(substring(cast(l.GAP_FROM as varchar(24)) from 1 for 16), '…')),"
        "   '%2', coalesce(substring(cast(l.GAP_TO as varchar(24)) from 1 for 16), '…')) end as FALLS_IN"
        " from PROVIDER_LINES l"
        " left join CALLS c on c.CALL_ID = l.CALL_ID"
        " left join SESSIONS s on s.SESSION_ID = l.SESSION_ID"
        " left join OPERATORS o on o.OPERATOR_ID = l.OPERATOR_ID"
        " where l.IMPORT_ID = :AImportID"
        " order by l.OUTCOME desc, l.CONNECT_TIME, l.LINE_ID");
}

// The texts are bound with %1 and %2 still in them, so a translation must keep these marks for
// LinesSql to replace.
void BindLineTexts(db::DataSet& ALines)
{
    ALines.setParam(QStringLiteral("AMatched"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Matched")));
    ALines.setParam(QStringLiteral("ALengthDiffers"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Length differs")));
    ALines.setParam(QStringLiteral("ACostDiffers"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Cost differs")));
    ALines.setParam(QStringLiteral("ABothDiffer"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Length and cost differ")));
    ALines.setParam(QStringLiteral("ANotHere"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Not found here")));
    ALines.setParam(QStringLiteral("ANotThere"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Not billed by the provider")));
    ALines.setParam(QStringLiteral("AInSession"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "session %1")));
    ALines.setParam(QStringLiteral("ANeverStopped"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", ", never stopped")));
    ALines.setParam(QStringLiteral("AInGap"), ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "no rental: stop %1, next start %2")));
}

QString TotalsSql(TTotalsKind AKind)
{
    // The kinds differ only in the key, which replaces %1 and which "group by 1" takes as the
    // first column.
    QString key;
    switch (AKind) {
    case TTotalsKind::Days:
        key = QStringLiteral("cast(l.CONNECT_TIME as date)");
        break;
    case TTotalsKind::Booths:
        key = QStringLiteral("l.BOOTH_NUM");
        break;
    case TTotalsKind::Operators:
        key = QStringLiteral("o.USERNAME");
        break;
    }
    // The left joins keep lines without a stored call, which add 0 to our figures. A line of
    // outcome 4 costing 0.30 adds 1 to PROVIDER_CALLS and to UNPAID_CALLS, and 0.30 to both
    // provider costs.
    return QStringLiteral(
               "select %1 as TOTAL_KEY,"
               " sum(iif(l.OUTCOME < 5, 1, 0)) as PROVIDER_CALLS,"
               " sum(coalesce(l.PROVIDER_COST_EURO, 0)) as PROVIDER_COST_EURO,"
               " sum(iif(c.CALL_ID is null, 0, 1)) as OUR_CALLS,"
               " sum(coalesce(c.PURCHASING_PRICE_EURO, 0)) as PURCHASING_EURO,"
               " sum(coalesce(c.SELLING_PRICE_EURO + c.CONNECTION_FEE_EURO, 0)) as SELLING_EURO,"
               " sum(iif(l.OUTCOME = 4, 1, 0)) as UNPAID_CALLS,"
               " sum(iif(l.OUTCOME = 4, l.PROVIDER_COST_EURO, 0)) as UNPAID_COST_EURO"
               " from PROVIDER_LINES l"
               " left join CALLS c on c.CALL_ID = l.CALL_ID"
               " left join OPERATORS o on o.OPERATOR_ID = l.OPERATOR_ID"
               " where l.IMPORT_ID = :AImportID"
               " group by 1 order by 1")
        .arg(key);
}
