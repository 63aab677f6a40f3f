/*
 * Describes the grid columns of the summaries: captions, fields, widths, display and footers.
 * Small builders, most of them resting on Text, make one kind of column each, and SummaryColumns
 * strings them together per kind. Field names are the link to SummarySql, so renaming an alias
 * there means changing it here too. Amount and Summed carry the names needed to switch a column to
 * another currency, or to the shops' common one.
 */
#include "reports/SummaryColumns.h"

#include "reports/AmountField.h"
#include "reports/ReportsTr.h"

namespace {

// The base of the other builders. Callers only mark captions with QT_TRANSLATE_NOOP; the
// translation happens here, when the columns are built. Width is the sole layout choice, and no
// footer is set.
TSummaryColumn Text(const char* name, const char* caption, const char* field, int width)
{
    TSummaryColumn c;
    c.Column.name = QString::fromLatin1(name);
    c.Column.caption = ReportsTr(caption);
    c.Column.field = QString::fromLatin1(field);
    c.Column.width = width;
    return c;
}

// A whole number with a summed footer. Its format ",0" is given explicitly, as the column itself
// keeps the default display.
TSummaryColumn Count(const char* name, const char* caption, const char* field)
{
    TSummaryColumn c = Text(name, caption, field, 80);
    c.Column.footer = {ui::FooterSummary::Kind::Sum, QStringLiteral(",0")};
    return c;
}

TSummaryColumn Minutes()
{
    TSummaryColumn c = Text("colBilledMinutes", QT_TRANSLATE_NOOP("TfReports", "Billed minutes"), "BILLED_MINUTES", 100);
    c.Column.display = ui::Display::OneDecimal;
    c.Column.footer.kind = ui::FooterSummary::Kind::Sum;
    return c;
}

// An amount kept in euro and local currency. From "TAKINGS" come the shown field, by way of
// CurrencyField, and TAKINGS_SUMMED, the alias AcrossShopsSql gives the amount in the common
// currency. Pass false as total for a figure that must not be added up.
TSummaryColumn Money(const char* name, const char* caption, const char* amount, bool total = true)
{
    TSummaryColumn c = Text(name, caption, "", 110);
    c.Amount = QString::fromLatin1(amount);
    c.Column.field = CurrencyField(c.Amount, false);
    c.Summed = c.Amount + QStringLiteral("_SUMMED");
    c.Column.display = ui::Display::Money;
    if (total)
        c.Column.footer.kind = ui::FooterSummary::Kind::Sum;
    return c;
}

// An amount of the counter's money: in the local currency whichever currency is shown.
TSummaryColumn Cash(const char* name, const char* caption, const char* field)
{
    // Amount stays empty, since there is no euro twin to switch to. Summed keeps the whole field
    // name, so CALLS_LOCAL becomes CALLS_LOCAL_SUMMED, as the cash branch of AcrossShopsSql names
    // it.
    TSummaryColumn c = Text(name, caption, field, 110);
    c.Summed = QString::fromLatin1(field) + QStringLiteral("_SUMMED");
    c.Column.display = ui::Display::Money;
    c.Column.footer.kind = ui::FooterSummary::Kind::Sum;
    return c;
}

// The columns common to shifts and days, matching the figures both select.
QList<TSummaryColumn> ShiftFigures(const TSummaryScope& AScope)
{
    QList<TSummaryColumn> columns = {
        Text("colFirstStart", QT_TRANSLATE_NOOP("TfReports", "First start"), "FIRST_START", 155), Text("colLastStop", QT_TRANSLATE_NOOP("TfReports", "Last stop"), "LAST_STOP", 155),
        Count("colSessions", QT_TRANSLATE_NOOP("TfReports", "Sessions"), "SESSIONS_COUNT"),       Count("colCalls", QT_TRANSLATE_NOOP("TfReports", "Calls"), "CALLS_COUNT"),
        Minutes(),                                                Money("colTakings", QT_TRANSLATE_NOOP("TfReports", "Takings"), "TAKINGS"),
        Money("colVAT", QT_TRANSLATE_NOOP("TfReports", "VAT"), "VAT")};
    // SummarySql leaves out COST and MARGIN without purchasing, so these columns would have no
    // field to show.
    if (AScope.WithPurchasing)
        columns << Money("colPurchasingCost", QT_TRANSLATE_NOOP("TfReports", "Purchasing cost"), "COST") << Money("colMargin", QT_TRANSLATE_NOOP("TfReports", "Margin"), "MARGIN");
    return columns;
}

} // namespace

// AScope should be the one given to SummarySql for the same grid, or purchasing columns and
// selected fields will not agree.
QList<TSummaryColumn> SummaryColumns(TSummaryKind AKind, const TSummaryScope& AScope)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
        return QList<TSummaryColumn>{Text("colOperator", QT_TRANSLATE_NOOP("TfReports", "Operator"), "USERNAME", 90), Text("colDay", QT_TRANSLATE_NOOP("TfReports", "Day"), "WORK_DAY", 90)}
               + ShiftFigures(AScope);
    case TSummaryKind::Days:
        return QList<TSummaryColumn>{Text("colDay", QT_TRANSLATE_NOOP("TfReports", "Day"), "WORK_DAY", 90)} + ShiftFigures(AScope);
    case TSummaryKind::Booths: {
        // Built as money because the share is also kept per currency, as SHARE_EURO and
        // SHARE_LOCAL, and follows the one shown; only its display is changed. A booth taking 30
        // of 120 has 25.0, and the footer adds the booths up to 100 when there are takings.
        TSummaryColumn share = Money("colShare", QT_TRANSLATE_NOOP("TfReports", "Share, %"), "SHARE");
        share.Column.display = ui::Display::OneDecimal;
        return {Text("colBooth", QT_TRANSLATE_NOOP("TfReports", "Booth"), "BOOTH_NUM", 100), Count("colSessions", QT_TRANSLATE_NOOP("TfReports", "Sessions"), "SESSIONS_COUNT"),
                Count("colCalls", QT_TRANSLATE_NOOP("TfReports", "Calls"), "CALLS_COUNT"), Minutes(), Money("colTakings", QT_TRANSLATE_NOOP("TfReports", "Takings"), "TAKINGS"), share};
    }
    case TSummaryKind::Destinations: {
        // No footer here: prices of 0.10 and 0.30 per minute do not add up to a meaningful 0.40.
        // The wider column makes room for the longer caption.
        TSummaryColumn price = Money("colPricePerMinute", QT_TRANSLATE_NOOP("TfReports", "Price per minute"), "PRICE_PER_MINUTE", false);
        price.Column.width = 130;
        return {Text("colDestination", QT_TRANSLATE_NOOP("TfReports", "Destination"), "ROUTE_NAME", 220), Count("colCalls", QT_TRANSLATE_NOOP("TfReports", "Calls"), "CALLS_COUNT"),
                Minutes(), Money("colTakings", QT_TRANSLATE_NOOP("TfReports", "Takings"), "TAKINGS"), price};
    }
    case TSummaryKind::Hours:
        // HOUR_LABEL is the hour padded to text, such as 09:00 for 9; the rows are ordered by the
        // number behind it, not by this label.
        return {Text("colHour", QT_TRANSLATE_NOOP("TfReports", "Hour"), "HOUR_LABEL", 70), Count("colCalls", QT_TRANSLATE_NOOP("TfReports", "Calls"), "CALLS_COUNT"), Minutes(),
                Money("colTakings", QT_TRANSLATE_NOOP("TfReports", "Takings"), "TAKINGS")};
    case TSummaryKind::Cash:
        // Rows are per operator, day and currency, so the currency has a column of its own. The
        // expected cash is the sum of the drawer's moves: a deposit of 10 adds 10, and a payment
        // fully covered by it that gives back 3 takes 3 away, leaving 7.
        return {Text("colOperator", QT_TRANSLATE_NOOP("TfReports", "Operator"), "USERNAME", 90),
                Text("colDay", QT_TRANSLATE_NOOP("TfReports", "Day"), "WORK_DAY", 90),
                Text("colCurrency", QT_TRANSLATE_NOOP("TfReports", "Currency"), "CURRENCY_CODE", 70),
                Count("colPayments", QT_TRANSLATE_NOOP("TfReports", "Payments"), "PAYMENTS_COUNT"),
                Cash("colCallsPaid", QT_TRANSLATE_NOOP("TfReports", "Calls"), "CALLS_LOCAL"),
                Cash("colExtras", QT_TRANSLATE_NOOP("TfReports", "Extras"), "EXTRAS_LOCAL"),
                Cash("colRounding", QT_TRANSLATE_NOOP("TfReports", "Rounding"), "ROUNDING_LOCAL"),
                Cash("colDepositsHeld", QT_TRANSLATE_NOOP("TfReports", "Deposits held"), "DEPOSITS_TAKEN_LOCAL"),
                Cash("colDepositsRefunded", QT_TRANSLATE_NOOP("TfReports", "Deposits refunded"), "REFUND_LOCAL"),
                Cash("colVoided", QT_TRANSLATE_NOOP("TfReports", "Voided"), "VOIDED_LOCAL"),
                Cash("colRefunded", QT_TRANSLATE_NOOP("TfReports", "Refunded"), "REFUNDED_LOCAL"),
                Cash("colCashExpected", QT_TRANSLATE_NOOP("TfReports", "Cash expected"), "CASH_LOCAL"),
                Cash("colCashCounted", QT_TRANSLATE_NOOP("TfReports", "Counted"), "COUNTED_LOCAL"),
                Cash("colCashDifference", QT_TRANSLATE_NOOP("TfReports", "Difference"), "DIFFERENCE_LOCAL")};
    }
    // Reached only by a value outside the listed kinds. The switch has no default, so a compiler
    // can warn when a new kind is added without its columns.
    return {};
}

// SHOP_NAME is selected by AcrossShopsSql and not by SummarySql, so this column has no field in a
// single shop's summary.
TSummaryColumn ShopNameColumn()
{
    return Text("colShop", QT_TRANSLATE_NOOP("TfReports", "Shop"), "SHOP_NAME", 120);
}

// Translated on every call, so the text follows the language in force at that moment; a new kind
// needs a case here as well as in SummaryColumns.
QString SummaryCaption(TSummaryKind AKind)
{
    switch (AKind) {
    case TSummaryKind::Shifts:
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Shifts"));
    case TSummaryKind::Days:
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Days"));
    case TSummaryKind::Booths:
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Booths"));
    case TSummaryKind::Destinations:
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Destinations"));
    case TSummaryKind::Hours:
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Hours"));
    case TSummaryKind::Cash:
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Cash"));
    }
    return {};
}
