/*
 * Builds a list of captions and values for each shift and renders it in two ways, as HTML tables
 * and as text lines for the roll, which Bytes then wraps in printer commands. Both go through
 * Rows, so a figure added there appears on paper of either kind. An empty value marks a heading,
 * so an ordinary row must always carry some text as its value.
 */
#include "history/shiftReport.h"

#include "history/receiptLines.h"
#include "shop/counterCurrency.h"

#include <QLocale>

namespace {

QString Amount(double AValue, const QString& ACurrencyCode)
{
    return QLocale().toString(AValue, 'f', 2) + QLatin1Char(' ') + CurrencyShown(ACurrencyCode);
}

QString Stamp(const QDateTime& AWhen)
{
    return QLocale().toString(AWhen, QLocale::ShortFormat);
}

} // namespace

QString TShiftReport::Title() const
{
    return tr("Shift report");
}

QString TShiftReport::FileStem() const
{
    // A single shift is named by its operator and number. Several take the ISO date on which the
    // first in the list ends, and an empty list leaves just "shifts-".
    if (Shifts.size() == 1)
        return QStringLiteral("shift-%1-%2").arg(Shifts[0].Username).arg(Shifts[0].ShiftNo);
    return QStringLiteral("shifts-%1").arg(Shifts.isEmpty() ? QString() : Shifts[0].To.date().toString(Qt::ISODate));
}

QList<QPair<QString, QString>> TShiftReport::Rows(const TShiftFigures& AShift) const
{
    QList<QPair<QString, QString>> rows;
    rows.append({tr("Shift %1 of %2").arg(AShift.ShiftNo).arg(AShift.Username), QString()});
    // Without a valid start there is no time to print, so words take its place.
    rows.append({tr("From"), AShift.From.isValid() ? Stamp(AShift.From) : tr("the operator's first money")});
    rows.append({AShift.Closed ? tr("Closed") : tr("Open, up to"), Stamp(AShift.To)});
    rows.append({tr("Calls billed"), QString::number(AShift.Calls)});
    // A copy, so that a part can be added for the report without touching the shift's figures.
    QList<TShiftMoney> money = AShift.Money;
    // A closed shift with no money in any currency still gets a part for the currency it was
    // counted in, so its money figures are printed and not left out.
    if (AShift.Closed && !AShift.CountCurrency.isEmpty() && money.isEmpty())
        money.append(AShift.MoneyIn(AShift.CountCurrency));
    for (const TShiftMoney& in : money) {
        // Each part shows its amounts in its own currency; nothing is added up across currencies.
        const auto amount = [&in](double AValue) { return Amount(AValue, in.CurrencyCode); };
        rows.append({tr("Money in %1").arg(in.CurrencyCode), QString()});
        rows.append({tr("Payments"), QString::number(in.Payments)});
        rows.append({tr("Counter sales without a booth"), QString::number(in.CounterSales)});
        rows.append({tr("Calls"), amount(in.CallsLocal)});
        rows.append({tr("Extras"), amount(in.ExtrasLocal)});
        rows.append({tr("Rounding"), amount(in.RoundingLocal)});
        rows.append({tr("Discounts given"), amount(in.DiscountsLocal)});
        rows.append({tr("Paid less change"), amount(in.PaidLocal)});
        rows.append({tr("Deposits held"), amount(in.DepositsTakenLocal)});
        rows.append({tr("Deposits given back"), amount(in.DepositsGivenBackLocal)});
        rows.append({tr("Voids"), QString::number(in.Voids)});
        rows.append({tr("Given back by voids"), amount(in.VoidedLocal)});
        rows.append({tr("Refunds"), QString::number(in.Refunds)});
        rows.append({tr("Given back by refunds"), amount(in.RefundedLocal)});
        rows.append({tr("Expected in the drawer"), amount(in.ExpectedLocal)});
    }
    if (AShift.Closed) {
        // The count is held in one currency, so the notes and the three sums below all take
        // CountCurrency, whichever currencies the parts above were in.
        const auto amount = [&AShift](double AValue) { return Amount(AValue, AShift.CountCurrency); };
        rows.append({tr("The count in %1").arg(AShift.CountCurrency), QString()});
        // Three pieces of 20 give the caption "3 x" with the face value, and 60 as the value.
        for (const TDenominationCount& count : AShift.Denominations)
            rows.append({tr("%1 x %2").arg(count.Pieces).arg(amount(count.FaceValue)),
                         amount(count.FaceValue * count.Pieces)});
        // These three are printed as the figures hold them, not added up again from the notes
        // above.
        rows.append({tr("Expected"), amount(AShift.ExpectedLocal)});
        rows.append({tr("Counted"), amount(AShift.CountedLocal)});
        rows.append({tr("Difference"), amount(AShift.DifferenceLocal)});
    } else {
        rows.append({tr("Not counted yet"), QString()});
    }
    return rows;
}

QString TShiftReport::Html() const
{
    QString html = QStringLiteral("<html><body>");
    if (!CompanyName.isEmpty())
        html += QStringLiteral("<p style=\"font-size:14pt\"><b>%1</b></p>").arg(CompanyName.toHtmlEscaped());
    if (!CompanyAddress.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(CompanyAddress.toHtmlEscaped());
    html += QStringLiteral("<h1>%1</h1>").arg(Title().toHtmlEscaped());
    for (const TShiftFigures& shift : Shifts) {
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" width=\"70%\">");
        // Headings get a line break above them to set the parts apart, except the one that opens
        // the table.
        bool first = true;
        for (const auto& [caption, value] : Rows(shift)) {
            // A heading spans both columns, since it has no value to put in the second.
            if (value.isEmpty())
                html += QStringLiteral("<tr><td colspan=\"2\">%1<b>%2</b></td></tr>")
                            .arg(first ? QString() : QStringLiteral("<br>"), caption.toHtmlEscaped());
            else
                html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                            .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
            first = false;
        }
        html += QStringLiteral("</table><br>");
    }
    return html + QStringLiteral("</body></html>");
}

QStringList TShiftReport::RollLines(int AColumns) const
{
    QStringList lines;
    lines += ReceiptLines::Wrapped(CompanyName, AColumns);
    lines += ReceiptLines::Wrapped(CompanyAddress, AColumns);
    lines.append(Title().toUpper());
    for (const TShiftFigures& shift : Shifts) {
        // The dashes go before each shift, the first one too, which also parts the shifts from the
        // report's title.
        lines.append(QString(AColumns, QLatin1Char('-')));
        // Headings wrap, while other rows are indented by two spaces that count towards the width.
        // In 32 columns "  Calls billed" takes 14 and "12" takes 2, so Row puts 16 spaces between
        // them.
        for (const auto& [caption, value] : Rows(shift))
            lines += value.isEmpty() ? ReceiptLines::Wrapped(caption, AColumns)
                                     : ReceiptLines::Row(QStringLiteral("  ") + caption, value, AColumns);
    }
    return lines;
}

QByteArray TShiftReport::Bytes(int AColumns, escpos::CodePage ACodePage) const
{
    // The lines are already padded to AColumns, so it has to match the width the printer prints in
    // its normal size.
    escpos::EscPosWriter out(ACodePage);
    out.initialise();
    for (const QString& line : RollLines(AColumns))
        out.line(line);
    out.line().line().cut();
    return out.bytes();
}
