#include "reports/SummaryQueries.h"

#include <QStringList>

namespace {

// Left joins keep Firebird reading the sessions of the period by their stop first and
// their calls by session, whatever its index statistics say. An open session has no
// stop and so falls in no period.
const QString SessionsOfPeriod = QStringLiteral(
    " from SESSIONS s"
    " left join CALLS c on c.SESSION_ID = s.SESSION_ID"
    " where s.STOP_DATE >= :AStartDate and s.STOP_DATE <= :AStopDate");
// The parts of the period outside its whole days, read from the calls.
const QString SessionsOutsideWholeDays = QStringLiteral(
    " from SESSIONS s"
    " left join CALLS c on c.SESSION_ID = s.SESSION_ID"
    " where (s.STOP_DATE >= :AStartDate and s.STOP_DATE < :AWholeFrom"
    " or s.STOP_DATE >= :AWholeTo and s.STOP_DATE <= :AStopDate)");
// "+ 0" keeps the operator's index out: a shop has a handful of operators, so that
// index narrows nothing the stop dates have not narrowed far better.
const QString OwnSessions = QStringLiteral(" and s.OPERATOR_ID + 0 = :AOperatorID");
const QString WithCalls = QStringLiteral(" and c.CALL_ID is not null");
const QString WholeDays = QStringLiteral(" where WORK_DAY >= :AFirstWholeDay and WORK_DAY < :AAfterWholeDays");
const QString OwnSummaries = QStringLiteral(" and OPERATOR_ID = :AOperatorID");

const QString Takings = QStringLiteral("c.SELLING_PRICE_%1 + c.CONNECTION_FEE_%1 + c.VAT_%1");

// "expr(EURO) as NAME_EURO, expr(LOCAL) as NAME_LOCAL" for an expression with %1
// where the currency goes.
QString BothCurrencies(const QString& AName, const QString& AExpression)
{
    QStringList both;
    for (const char* currency : {"EURO", "LOCAL"})
        both.append(QStringLiteral("%1 as %2_%3")
                        .arg(AExpression.arg(QLatin1String(currency)), AName, QLatin1String(currency)));
    return both.join(QStringLiteral(", "));
}

QString CallSums(const QString& AName, const QString& AExpression)
{
    return BothCurrencies(AName, QStringLiteral("coalesce(sum(%1), 0)").arg(AExpression));
}

QString Sums(const QString& AName)
{
    return BothCurrencies(AName, QStringLiteral("sum(%1_%2)").arg(AName, QStringLiteral("%1")));
}

QString Scope(const QString& AClause, const TSummaryScope& AScope)
{
    return AScope.OwnSessionsOnly ? AClause : QString();
}

// One row per day, operator and booth, from the kept summaries of the whole days and
// from the calls of the rest of the period.
QString DayBooths(const TSummaryScope& AScope)
{
    return QStringLiteral("(select WORK_DAY, OPERATOR_ID, BOOTH_NUM, SESSIONS_COUNT, FIRST_START, LAST_STOP,"
                          " CALLS_COUNT, BILLED_SECONDS, TAKINGS_EURO, TAKINGS_LOCAL, VAT_EURO, VAT_LOCAL,"
                          " COST_EURO, COST_LOCAL from REPORT_DAY_BOOTHS")
           + WholeDays + Scope(OwnSummaries, AScope)
           + QStringLiteral(" union all select cast(s.STOP_DATE as date), s.OPERATOR_ID, s.BOOTH_NUM,"
                            " count(distinct s.SESSION_ID), min(s.START_DATE), max(s.STOP_DATE), count(c.CALL_ID),"
                            " coalesce(sum(c.BILL_LENGTH_S), 0), ")
           + CallSums(QStringLiteral("TAKINGS"), Takings) + QStringLiteral(", ")
           + CallSums(QStringLiteral("VAT"), QStringLiteral("c.VAT_%1")) + QStringLiteral(", ")
           + CallSums(QStringLiteral("COST"), QStringLiteral("c.PURCHASING_PRICE_%1")) + SessionsOutsideWholeDays
           + Scope(OwnSessions, AScope) + QStringLiteral(" group by 1, 2, 3) b");
}

// The calls, billed seconds and takings of the whole days by AKey, a column of a
// kept summary table.
QString KeptSums(const QString& ATable, const QString& AKey, const TSummaryScope& AScope)
{
    return QStringLiteral("select %1, sum(CALLS_COUNT) as CALLS_COUNT, sum(BILLED_SECONDS) as BILLED_SECONDS,"
                          " sum(TAKINGS_EURO) as TAKINGS_EURO, sum(TAKINGS_LOCAL) as TAKINGS_LOCAL from %2")
               .arg(AKey, ATable)
           + WholeDays + Scope(OwnSummaries, AScope) + QStringLiteral(" group by 1");
}

// The same figures of the rest of the period by ACallKey, a value of each call.
QString CallsSums(const QString& ACallKey, const TSummaryScope& AScope)
{
    return QStringLiteral("select %1, count(*), sum(c.BILL_LENGTH_S), ").arg(ACallKey)
           + CallSums(QStringLiteral("TAKINGS"), Takings) + SessionsOutsideWholeDays + Scope(OwnSessions, AScope)
           + WithCalls + QStringLiteral(" group by 1");
}

const QString Counts = QStringLiteral(
    "sum(SESSIONS_COUNT) as SESSIONS_COUNT, sum(CALLS_COUNT) as CALLS_COUNT,"
    " sum(BILLED_SECONDS) / 60e0 as BILLED_MINUTES");

// The figures of a shift or a day: first start, last stop, counts, takings, VAT and,
// for administrators, cost and margin.
QString ShiftFigures(const TSummaryScope& AScope)
{
    QString figures = QStringLiteral("min(FIRST_START) as FIRST_START, max(LAST_STOP) as LAST_STOP, ") + Counts
                      + QStringLiteral(", ") + Sums(QStringLiteral("TAKINGS")) + QStringLiteral(", ")
                      + Sums(QStringLiteral("VAT"));
    if (AScope.WithPurchasing)
        figures += QStringLiteral(", ") + Sums(QStringLiteral("COST")) + QStringLiteral(", ")
                   + BothCurrencies(QStringLiteral("MARGIN"), QStringLiteral("sum(TAKINGS_%1 - VAT_%1 - COST_%1)"));
    return figures;
}

QString PricePerMinute()
{
    return BothCurrencies(QStringLiteral("PRICE_PER_MINUTE"),
                          QStringLiteral("sum(TAKINGS_%1) / nullif(sum(BILLED_SECONDS) / 60e0, 0)"));
}

QString TakingsShare()
{
    return BothCurrencies(QStringLiteral("SHARE"),
                          QStringLiteral("sum(TAKINGS_%1) * 100 / nullif(sum(sum(TAKINGS_%1)) over (), 0)"));
}

// The drawer's side of each payment, deposit, void and refund, by who handled the money
// and on which day: a deposit comes in when it is taken; a payment brings what was paid
// less the change and sends back what was left of the deposit; a void or refund sends
// its amount back when it is given, by the operator who gives it. The deposit a payment
// settles was counted when it was taken; a payment voided later stays on its own day.
// Each in the currency it was counted in.
QString CashMoves(const TSummaryScope& AScope)
{
    const QString own = Scope(QStringLiteral(" and OPERATOR_ID = :AOperatorID"), AScope);
    return QStringLiteral(
               "select OPERATOR_ID, cast(PAID_AT as date) as WORK_DAY, 1 as PAYMENTS_COUNT, CALLS_LOCAL, EXTRAS_LOCAL,"
               " ROUNDING_LOCAL, cast(0 as double precision) as DEPOSITS_TAKEN_LOCAL, REFUND_LOCAL,"
               " cast(0 as double precision) as VOIDED_LOCAL, cast(0 as double precision) as REFUNDED_LOCAL,"
               " PAID_LOCAL - CHANGE_LOCAL - REFUND_LOCAL as CASH_LOCAL, CURRENCY_CODE"
               " from PAYMENTS where PAID_AT >= :AStartDate and PAID_AT <= :AStopDate")
           + own
           + QStringLiteral(
               " union all select OPERATOR_ID, cast(TAKEN_AT as date), 0, cast(0 as double precision),"
               " cast(0 as double precision), cast(0 as double precision), AMOUNT_LOCAL, cast(0 as double precision),"
               " cast(0 as double precision), cast(0 as double precision),"
               " AMOUNT_LOCAL, CURRENCY_CODE from SESSION_DEPOSITS where TAKEN_AT >= :AStartDate and TAKEN_AT <= :AStopDate")
           + own
           + QStringLiteral(
               " union all select OPERATOR_ID, cast(CORRECTED_AT as date), 0, cast(0 as double precision),"
               " cast(0 as double precision), cast(0 as double precision), cast(0 as double precision),"
               " cast(0 as double precision), iif(KIND = 1, AMOUNT_LOCAL, cast(0 as double precision)),"
               " iif(KIND = 2, AMOUNT_LOCAL, cast(0 as double precision)), -AMOUNT_LOCAL, CURRENCY_CODE"
               " from PAYMENT_CORRECTIONS where CORRECTED_AT >= :AStartDate and CORRECTED_AT <= :AStopDate")
           + own;
}

// The drawer counted at the shifts' ends, by operator, day and currency: blank where no
// shift was closed with a count.
QString CashUps(const TSummaryScope& AScope)
{
    return QStringLiteral(" left join (select OPERATOR_ID, cast(CLOSED_AT as date) as WORK_DAY, CURRENCY_CODE,"
                          " sum(COUNTED_LOCAL) as COUNTED_LOCAL, sum(DIFFERENCE_LOCAL) as DIFFERENCE_LOCAL from CASH_UPS"
                          " where CLOSED_AT >= :AStartDate and CLOSED_AT <= :AStopDate")
           + Scope(QStringLiteral(" and OPERATOR_ID = :AOperatorID"), AScope)
           + QStringLiteral(" group by 1, 2, 3) u on u.OPERATOR_ID = r.OPERATOR_ID and u.WORK_DAY = r.WORK_DAY"
                            " and u.CURRENCY_CODE = r.CURRENCY_CODE");
}

} // namespace

QString SummarySql(TSummaryKind AKind, const TSummaryScope& AScope)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
        // The operator's name is joined to the few grouped rows, not to every call.
        return QStringLiteral("select r.*, o.USERNAME from (select OPERATOR_ID, WORK_DAY, ") + ShiftFigures(AScope)
               + QStringLiteral(" from ") + DayBooths(AScope)
               + QStringLiteral(" group by OPERATOR_ID, WORK_DAY) r"
                                " left join OPERATORS o on o.OPERATOR_ID = r.OPERATOR_ID"
                                " order by r.WORK_DAY, o.USERNAME, r.OPERATOR_ID");
    case TSummaryKind::Days:
        return QStringLiteral("select WORK_DAY, ") + ShiftFigures(AScope) + QStringLiteral(" from ")
               + DayBooths(AScope) + QStringLiteral(" group by 1 order by 1");
    case TSummaryKind::Booths:
        return QStringLiteral("select BOOTH_NUM, ") + Counts + QStringLiteral(", ") + Sums(QStringLiteral("TAKINGS"))
               + QStringLiteral(", ") + TakingsShare() + QStringLiteral(" from ") + DayBooths(AScope)
               + QStringLiteral(" group by BOOTH_NUM order by 5 desc, 1");
    case TSummaryKind::Destinations:
        // The kept days group by the destination's number; its name is joined to the
        // few grouped rows.
        return QStringLiteral("select ROUTE_NAME, sum(CALLS_COUNT) as CALLS_COUNT,"
                              " sum(BILLED_SECONDS) / 60e0 as BILLED_MINUTES, ")
               + Sums(QStringLiteral("TAKINGS")) + QStringLiteral(", ") + PricePerMinute()
               + QStringLiteral(" from (select n.ROUTE_NAME, d.CALLS_COUNT, d.BILLED_SECONDS, d.TAKINGS_EURO,"
                                " d.TAKINGS_LOCAL from (")
               + KeptSums(QStringLiteral("REPORT_DAY_ROUTES"), QStringLiteral("ROUTE_ID"), AScope)
               + QStringLiteral(") d join REPORT_ROUTES n on n.ROUTE_ID = d.ROUTE_ID union all ")
               + CallsSums(QStringLiteral("c.ROUTE_NAME"), AScope)
               + QStringLiteral(") g group by ROUTE_NAME order by 4 desc, 1");
    case TSummaryKind::Hours:
        return QStringLiteral("select h.*, lpad(h.HOUR_OF_DAY, 2, '0') || ':00' as HOUR_LABEL from (select HOUR_OF_DAY,"
                              " sum(CALLS_COUNT) as CALLS_COUNT, sum(BILLED_SECONDS) / 60e0 as BILLED_MINUTES, ")
               + Sums(QStringLiteral("TAKINGS")) + QStringLiteral(" from (")
               + KeptSums(QStringLiteral("REPORT_DAY_HOURS"), QStringLiteral("HOUR_OF_DAY"), AScope)
               + QStringLiteral(" union all ") + CallsSums(QStringLiteral("extract(hour from c.CONNECT_TIME)"), AScope)
               + QStringLiteral(") u group by 1) h order by h.HOUR_OF_DAY");
    case TSummaryKind::Cash:
        return QStringLiteral("select r.*, o.USERNAME, u.COUNTED_LOCAL, u.DIFFERENCE_LOCAL from (select OPERATOR_ID,"
                              " WORK_DAY, CURRENCY_CODE,"
                              " sum(PAYMENTS_COUNT) as PAYMENTS_COUNT,"
                              " sum(CALLS_LOCAL) as CALLS_LOCAL, sum(EXTRAS_LOCAL) as EXTRAS_LOCAL,"
                              " sum(ROUNDING_LOCAL) as ROUNDING_LOCAL, sum(DEPOSITS_TAKEN_LOCAL) as DEPOSITS_TAKEN_LOCAL,"
                              " sum(REFUND_LOCAL) as REFUND_LOCAL, sum(VOIDED_LOCAL) as VOIDED_LOCAL,"
                              " sum(REFUNDED_LOCAL) as REFUNDED_LOCAL, sum(CASH_LOCAL) as CASH_LOCAL from (")
               + CashMoves(AScope)
               + QStringLiteral(") m group by OPERATOR_ID, WORK_DAY, CURRENCY_CODE) r"
                                " left join OPERATORS o on o.OPERATOR_ID = r.OPERATOR_ID")
               + CashUps(AScope)
               + QStringLiteral(" order by r.WORK_DAY, o.USERNAME, r.OPERATOR_ID, r.CURRENCY_CODE");
    }
    return {};
}

QString PeriodCallsCountSql()
{
    return QStringLiteral("select count(*) as CALLS_COUNT") + SessionsOfPeriod + WithCalls;
}

namespace {

// The amounts of each summary that are kept in both currencies.
QStringList BothCurrencyAmounts(TSummaryKind AKind, const TSummaryScope& AScope)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
    case TSummaryKind::Days:
        return AScope.WithPurchasing ? QStringList{QStringLiteral("TAKINGS"), QStringLiteral("VAT"), QStringLiteral("COST"),
                                                   QStringLiteral("MARGIN")}
                                     : QStringList{QStringLiteral("TAKINGS"), QStringLiteral("VAT")};
    case TSummaryKind::Booths:
    case TSummaryKind::Hours:
        return {QStringLiteral("TAKINGS")};
    case TSummaryKind::Destinations:
        return {QStringLiteral("TAKINGS"), QStringLiteral("PRICE_PER_MINUTE")};
    case TSummaryKind::Cash:
        return {};
    }
    return {};
}

} // namespace

QString AcrossShopsSql(TSummaryKind AKind, const TSummaryScope& AScope)
{
    QStringList columns{QStringLiteral("cast(:ASHOP_NAME as varchar(60)) as SHOP_NAME"), QStringLiteral("r.*")};
    const QString euroAndLocal = QStringLiteral("r.%1_EURO * cast(:AFROM_EURO as double precision)"
                                                " + r.%1_LOCAL * cast(:AFROM_LOCAL as double precision)");
    for (const QString& amount : BothCurrencyAmounts(AKind, AScope))
        columns.append(euroAndLocal.arg(amount) + QStringLiteral(" as %1_SUMMED").arg(amount));
    if (AKind == TSummaryKind::Booths)
        columns.append(QStringLiteral("(") + euroAndLocal.arg(QStringLiteral("TAKINGS"))
                       + QStringLiteral(") * 100 / nullif(cast(:AALL_TAKINGS as double precision), 0) as SHARE_SUMMED"));
    if (AKind == TSummaryKind::Cash) {
        // The counter's money is in the currency each row was counted in: a shift's rows
        // become one, in the currency summed. A currency the shop's settings give no rate
        // for leaves its shift's amounts blank, never guessed.
        const QString rate = QStringLiteral(
            "case r.CURRENCY_CODE when cast(:ASUM_CURRENCY as varchar(10)) then 1e0"
            " when 'EUR' then cast(:AEURO_IN_SUM as double precision)"
            " when cast(:ALOCAL_CODE as varchar(10)) then cast(:ALOCAL_IN_SUM as double precision) end");
        QStringList sums{QStringLiteral("r.OPERATOR_ID"), QStringLiteral("r.USERNAME"), QStringLiteral("r.WORK_DAY"),
                         QStringLiteral("cast(:ASUM_CURRENCY as varchar(10)) as CURRENCY_CODE"),
                         QStringLiteral("sum(r.PAYMENTS_COUNT) as PAYMENTS_COUNT")};
        for (const char* amount : {"CALLS_LOCAL", "EXTRAS_LOCAL", "ROUNDING_LOCAL", "DEPOSITS_TAKEN_LOCAL",
                                   "REFUND_LOCAL", "VOIDED_LOCAL", "REFUNDED_LOCAL", "CASH_LOCAL", "COUNTED_LOCAL",
                                   "DIFFERENCE_LOCAL"})
            sums.append(QStringLiteral("case when count(*) = count(%2) then sum(r.%1 * %2) end as %1_SUMMED")
                            .arg(QLatin1String(amount), rate));
        return QStringLiteral("select cast(:ASHOP_NAME as varchar(60)) as SHOP_NAME, ") + sums.join(QStringLiteral(", "))
               + QStringLiteral(" from (") + SummarySql(AKind, AScope)
               + QStringLiteral(") r group by r.OPERATOR_ID, r.USERNAME, r.WORK_DAY order by r.WORK_DAY, r.USERNAME,"
                                " r.OPERATOR_ID");
    }
    return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from (")
           + SummarySql(AKind, AScope) + QStringLiteral(") r");
}
