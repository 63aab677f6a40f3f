/*
 * Turns an invoice into printer bytes from top to bottom: the company, the session with its calls
 * or the counter sale, the total, the payment and the disclaimer. Alignment, bold and size stay as
 * set until changed, so the order of the calls matters and a part may rely on what the one before
 * left on. The amounts are printed from the fields; just the calls' seconds are added up here.
 */
#include "history/thermalReceipt.h"

#include "history/receiptLines.h"
#include "shop/checkoutTotals.h"

#include <QLocale>

namespace {

QString CallLength(int ASeconds)
{
    // Hours are neither padded nor wrapped at a day: 3725 seconds give "1:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(ASeconds / 3600)
        .arg(ASeconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(ASeconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TThermalReceipt::Money(double AValue) const
{
    const QString amount = QLocale().toString(Cents(AValue), 'f', 2);
    return Sign.isEmpty() ? amount : amount + QLatin1Char(' ') + Sign;
}

void TThermalReceipt::SessionLines(escpos::EscPosWriter& AOut, int AColumns) const
{
    const QString stamp = QStringLiteral("dd.MM.yyyy hh:mm");
    const QString rule(AColumns, QLatin1Char('-'));
    const auto rows = [&AOut](const QStringList& ALines) {
        for (const QString& line : ALines)
            AOut.line(line);
    };
    rows(ReceiptLines::Wrapped(tr("Booth: %1").arg(Session.BoothNum), AColumns));
    rows(ReceiptLines::Wrapped(tr("Operator: %1").arg(Session.Operator), AColumns));
    AOut.line(tr("Start: %1").arg(Session.StartDate.toString(stamp)));
    AOut.line(tr("Stop: %1").arg(Session.StopDate.toString(stamp)));

    const int amountWidth = 14;
    const auto figures = [amountWidth](const QString& ALength, const QString& AAmount) {
        // The figures take 8 + 1 + 14 = 23 columns. On a roll of 32 that leaves 8 for the number
        // and destination beside them, after the space Row needs; anything longer gets a line of
        // its own above the figures.
        return ALength.rightJustified(8) + QLatin1Char(' ') + AAmount.rightJustified(amountWidth);
    };
    AOut.line(rule);
    rows(ReceiptLines::Row(tr("Number, destination"), figures(tr("Length"), tr("Amount")), AColumns));
    AOut.line(rule);
    // The total length is summed here, while the total amount is taken from CallsTotal.
    int seconds = 0;
    for (const TCall& call : Calls) {
        seconds += call.Seconds;
        const QString who = call.Destination.isEmpty() ? call.Number : call.Number + QLatin1Char(' ') + call.Destination;
        rows(ReceiptLines::Row(who, figures(CallLength(call.Seconds), Money(call.Amount)), AColumns));
    }
    AOut.line(rule);
    // Left on at the end: the large total that Bytes prints next is bold because of it, and Bytes
    // turns it off afterwards.
    AOut.bold(true);
    rows(ReceiptLines::Row(tr("Calls: %1").arg(Calls.size()), figures(CallLength(seconds), Money(CallsTotal)), AColumns));
}

QByteArray TThermalReceipt::Bytes(int AColumns, escpos::CodePage ACodePage) const
{
    using escpos::Align;
    escpos::EscPosWriter out(ACodePage);
    out.initialise();
    const QString rule(AColumns, QLatin1Char('-'));
    const auto rows = [&out](const QStringList& ALines) {
        for (const QString& line : ALines)
            out.line(line);
    };

    out.align(Align::Centre).bold(true);
    rows(ReceiptLines::Wrapped(CompanyName, AColumns));
    out.bold(false);
    rows(ReceiptLines::Wrapped(CompanyAddress, AColumns));
    out.line().bold(true).line(Session.Copy ? tr("RECEIPT COPY") : tr("RECEIPT")).bold(false);
    // An invoice number of 0 or less prints no number line.
    if (Session.InvoiceNo > 0)
        out.line(tr("No. %1").arg(Session.InvoiceNo));
    out.align(Align::Left).line();
    const QString stamp = QStringLiteral("dd.MM.yyyy hh:mm");
    if (Session.CounterSale) {
        // Extras sold over the counter: no booth, no calls, the payment's lines say it all.
        out.line(tr("Counter sale"));
        rows(ReceiptLines::Wrapped(tr("Operator: %1").arg(Session.Operator), AColumns));
        out.line(tr("Sold: %1").arg(Session.StartDate.toString(stamp)));
        // Bold stays on for the total, as it does after SessionLines, so both branches hand over
        // the same state.
        out.line(rule).bold(true);
    } else {
        SessionLines(out, AColumns);
    }
    // An empty left side makes Row pad the total up to the right edge; a roll of 42 columns gives
    // it 21 large ones.
    out.line().align(Align::Right).large(true);
    // Twice as wide: half the columns.
    rows(ReceiptLines::Row(QString(), tr("TOTAL: %1").arg(Money(TotalDue)), AColumns / 2));
    out.large(false).bold(false);
    for (const QString& line : Payment)
        rows(ReceiptLines::Row(QString(), line, AColumns));
    // Without a disclaimer the blank line above it is left out too.
    if (!Disclaimer.isEmpty()) {
        out.line().align(Align::Centre);
        for (const QString& line : Disclaimer)
            rows(ReceiptLines::Wrapped(line, AColumns));
    }
    out.align(Align::Left).line().line().cut();
    return out.bytes();
}
