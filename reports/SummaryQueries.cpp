#include "reports/SummaryQueries.h"

#include <QStringList>

namespace {

// Left joins keep Firebird reading the sessions of the period by their start first and
// their calls by session, whatever its index statistics say.
const QString SessionsOfPeriod = QStringLiteral(
    " from SESSIONS s"
    " left join CALLS c on c.SESSION_ID = s.SESSION_ID"
    " where s.START_DATE >= :AStartDate and s.START_DATE <= :AStopDate"
    " and s.STOP_DATE is not null");
// "+ 0" keeps the operator's index out: a shop has a handful of operators, so that
// index narrows nothing the start dates have not narrowed far better.
const QString OwnSessions = QStringLiteral(" and s.OPERATOR_ID + 0 = :AOperatorID");
const QString WithCalls = QStringLiteral(" and c.CALL_ID is not null");

const QString Takings = QStringLiteral("c.SELLING_PRICE_%1 + c.CONNECTION_FEE_%1 + c.VAT_%1");

// "coalesce(sum(expr), 0) as NAME_EURO, ... as NAME_LOCAL" for an expression with %1
// where the currency goes.
QString Amount(const QString& AName, const QString& AExpression)
{
    QStringList both;
    for (const char* currency : {"EURO", "LOCAL"})
        both.append(QStringLiteral("coalesce(sum(%1), 0) as %2_%3")
                        .arg(AExpression.arg(QLatin1String(currency)), AName, QLatin1String(currency)));
    return both.join(QStringLiteral(", "));
}

QString PricePerMinute()
{
    QStringList both;
    for (const char* currency : {"EURO", "LOCAL"})
        both.append(QStringLiteral("sum(%1) / nullif(sum(c.BILL_LENGTH_S) / 60e0, 0) as PRICE_PER_MINUTE_%2")
                        .arg(Takings.arg(QLatin1String(currency)), QLatin1String(currency)));
    return both.join(QStringLiteral(", "));
}

QString TakingsShare()
{
    QStringList both;
    for (const char* currency : {"EURO", "LOCAL"}) {
        const QString takings = Takings.arg(QLatin1String(currency));
        both.append(QStringLiteral("coalesce(sum(%1), 0) * 100 / nullif(sum(sum(%1)) over (), 0) as SHARE_%2")
                        .arg(takings, QLatin1String(currency)));
    }
    return both.join(QStringLiteral(", "));
}

const QString Counts = QStringLiteral(
    "count(distinct s.SESSION_ID) as SESSIONS_COUNT, count(c.CALL_ID) as CALLS_COUNT,"
    " coalesce(sum(c.BILL_LENGTH_S), 0) / 60e0 as BILLED_MINUTES");

// The figures of a shift or a day: first start, last stop, counts, takings, VAT and,
// for administrators, cost and margin.
QString ShiftFigures(const TSummaryScope& AScope)
{
    QString figures = QStringLiteral("min(s.START_DATE) as FIRST_START, max(s.STOP_DATE) as LAST_STOP, ") + Counts
                      + QStringLiteral(", ") + Amount(QStringLiteral("TAKINGS"), Takings)
                      + QStringLiteral(", ") + Amount(QStringLiteral("VAT"), QStringLiteral("c.VAT_%1"));
    if (AScope.WithPurchasing)
        figures += QStringLiteral(", ") + Amount(QStringLiteral("COST"), QStringLiteral("c.PURCHASING_PRICE_%1"))
                   + QStringLiteral(", ")
                   + Amount(QStringLiteral("MARGIN"),
                            QStringLiteral("c.SELLING_PRICE_%1 + c.CONNECTION_FEE_%1 - c.PURCHASING_PRICE_%1"));
    return figures;
}

QString Where(const TSummaryScope& AScope, bool ACallsOnly)
{
    return SessionsOfPeriod + (AScope.OwnSessionsOnly ? OwnSessions : QString()) + (ACallsOnly ? WithCalls : QString());
}

} // namespace

QString SummarySql(TSummaryKind AKind, const TSummaryScope& AScope)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
        // The operator's name is joined to the few grouped rows, not to every call.
        return QStringLiteral("select r.*, o.USERNAME from (select s.OPERATOR_ID,"
                              " cast(s.START_DATE as date) as WORK_DAY, ")
               + ShiftFigures(AScope) + Where(AScope, false)
               + QStringLiteral(" group by s.OPERATOR_ID, cast(s.START_DATE as date)) r"
                                " left join OPERATORS o on o.OPERATOR_ID = r.OPERATOR_ID"
                                " order by r.WORK_DAY, o.USERNAME, r.OPERATOR_ID");
    case TSummaryKind::Days:
        return QStringLiteral("select cast(s.START_DATE as date) as WORK_DAY, ") + ShiftFigures(AScope)
               + Where(AScope, false) + QStringLiteral(" group by 1 order by 1");
    case TSummaryKind::Booths:
        return QStringLiteral("select s.BOOTH_NUM, ") + Counts + QStringLiteral(", ")
               + Amount(QStringLiteral("TAKINGS"), Takings) + QStringLiteral(", ") + TakingsShare()
               + Where(AScope, false) + QStringLiteral(" group by s.BOOTH_NUM order by s.BOOTH_NUM");
    case TSummaryKind::Destinations:
        return QStringLiteral("select c.ROUTE_NAME, count(c.CALL_ID) as CALLS_COUNT,"
                              " coalesce(sum(c.BILL_LENGTH_S), 0) / 60e0 as BILLED_MINUTES, ")
               + Amount(QStringLiteral("TAKINGS"), Takings) + QStringLiteral(", ") + PricePerMinute()
               + Where(AScope, true) + QStringLiteral(" group by c.ROUTE_NAME order by 4 desc, 1");
    case TSummaryKind::Hours:
        return QStringLiteral("select h.*, lpad(h.HOUR_OF_DAY, 2, '0') || ':00' as HOUR_LABEL from (select"
                              " extract(hour from c.CONNECT_TIME) as HOUR_OF_DAY, count(c.CALL_ID) as CALLS_COUNT,"
                              " coalesce(sum(c.BILL_LENGTH_S), 0) / 60e0 as BILLED_MINUTES, ")
               + Amount(QStringLiteral("TAKINGS"), Takings) + Where(AScope, true)
               + QStringLiteral(" group by 1) h order by h.HOUR_OF_DAY");
    }
    return {};
}

QString PeriodCallsCountSql()
{
    return QStringLiteral("select count(*) as CALLS_COUNT") + SessionsOfPeriod + WithCalls;
}
