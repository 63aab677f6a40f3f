#include "reports/SummaryColumns.h"

#include "reports/AmountField.h"
#include "reports/ReportsTr.h"

namespace {

TSummaryColumn Text(const char* name, const char* caption, const char* field, int width)
{
    TSummaryColumn c;
    c.Column.name = QString::fromLatin1(name);
    c.Column.caption = ReportsTr(caption);
    c.Column.field = QString::fromLatin1(field);
    c.Column.width = width;
    return c;
}

TSummaryColumn Count(const char* name, const char* caption, const char* field)
{
    TSummaryColumn c = Text(name, caption, field, 80);
    c.Column.footer = {ui::FooterSummary::Kind::Sum, QStringLiteral(",0")};
    return c;
}

TSummaryColumn Minutes()
{
    TSummaryColumn c = Text("colBilledMinutes", "Billed minutes", "BILLED_MINUTES", 100);
    c.Column.display = ui::Display::OneDecimal;
    c.Column.footer.kind = ui::FooterSummary::Kind::Sum;
    return c;
}

TSummaryColumn Money(const char* name, const char* caption, const char* amount, bool total = true)
{
    TSummaryColumn c = Text(name, caption, "", 110);
    c.Amount = QString::fromLatin1(amount);
    c.Column.field = CurrencyField(c.Amount, false);
    c.Column.display = ui::Display::Money;
    if (total)
        c.Column.footer.kind = ui::FooterSummary::Kind::Sum;
    return c;
}

// An amount of the counter's money: in the local currency whichever currency is shown.
TSummaryColumn Cash(const char* name, const char* caption, const char* field)
{
    TSummaryColumn c = Text(name, caption, field, 110);
    c.Column.display = ui::Display::Money;
    c.Column.footer.kind = ui::FooterSummary::Kind::Sum;
    return c;
}

QList<TSummaryColumn> ShiftFigures(const TSummaryScope& AScope)
{
    QList<TSummaryColumn> columns = {
        Text("colFirstStart", "First start", "FIRST_START", 155), Text("colLastStop", "Last stop", "LAST_STOP", 155),
        Count("colSessions", "Sessions", "SESSIONS_COUNT"),       Count("colCalls", "Calls", "CALLS_COUNT"),
        Minutes(),                                                Money("colTakings", "Takings", "TAKINGS"),
        Money("colVAT", "VAT", "VAT")};
    if (AScope.WithPurchasing)
        columns << Money("colPurchasingCost", "Purchasing cost", "COST") << Money("colMargin", "Margin", "MARGIN");
    return columns;
}

} // namespace

QList<TSummaryColumn> SummaryColumns(TSummaryKind AKind, const TSummaryScope& AScope)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
        return QList<TSummaryColumn>{Text("colOperator", "Operator", "USERNAME", 90), Text("colDay", "Day", "WORK_DAY", 90)}
               + ShiftFigures(AScope);
    case TSummaryKind::Days:
        return QList<TSummaryColumn>{Text("colDay", "Day", "WORK_DAY", 90)} + ShiftFigures(AScope);
    case TSummaryKind::Booths: {
        TSummaryColumn share = Money("colShare", "Share, %", "SHARE");
        share.Column.display = ui::Display::OneDecimal;
        return {Text("colBooth", "Booth", "BOOTH_NUM", 100), Count("colSessions", "Sessions", "SESSIONS_COUNT"),
                Count("colCalls", "Calls", "CALLS_COUNT"), Minutes(), Money("colTakings", "Takings", "TAKINGS"), share};
    }
    case TSummaryKind::Destinations: {
        TSummaryColumn price = Money("colPricePerMinute", "Price per minute", "PRICE_PER_MINUTE", false);
        price.Column.width = 130;
        return {Text("colDestination", "Destination", "ROUTE_NAME", 220), Count("colCalls", "Calls", "CALLS_COUNT"),
                Minutes(), Money("colTakings", "Takings", "TAKINGS"), price};
    }
    case TSummaryKind::Hours:
        return {Text("colHour", "Hour", "HOUR_LABEL", 70), Count("colCalls", "Calls", "CALLS_COUNT"), Minutes(),
                Money("colTakings", "Takings", "TAKINGS")};
    case TSummaryKind::Cash:
        return {Text("colOperator", "Operator", "USERNAME", 90),
                Text("colDay", "Day", "WORK_DAY", 90),
                Count("colPayments", "Payments", "PAYMENTS_COUNT"),
                Cash("colCallsPaid", "Calls", "CALLS_LOCAL"),
                Cash("colExtras", "Extras", "EXTRAS_LOCAL"),
                Cash("colRounding", "Rounding", "ROUNDING_LOCAL"),
                Cash("colDepositsHeld", "Deposits held", "DEPOSITS_TAKEN_LOCAL"),
                Cash("colDepositsRefunded", "Deposits refunded", "REFUND_LOCAL"),
                Cash("colCashExpected", "Cash expected", "CASH_LOCAL")};
    }
    return {};
}

QString SummaryCaption(TSummaryKind AKind)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
        return ReportsTr("Shifts");
    case TSummaryKind::Days:
        return ReportsTr("Days");
    case TSummaryKind::Booths:
        return ReportsTr("Booths");
    case TSummaryKind::Destinations:
        return ReportsTr("Destinations");
    case TSummaryKind::Hours:
        return ReportsTr("Hours");
    case TSummaryKind::Cash:
        return ReportsTr("Cash");
    }
    return {};
}
