/*
 * Turns live booth and checkout values into the texts the customer reads, without any drawing.
 * CustomerRow makes one table row to go under CustomerColumns, and CheckoutLines makes caption and
 * amount pairs in reading order. Both write money through DisplayMoney, so amounts look alike in
 * the two parts.
 */
#include "booths/customerLines.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString DisplayTr(const char* AText)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation.
    return QCoreApplication::translate("TfCustomerDisplay", AText);
}

QString DisplayMoney(double AValue, const QString& AUnit)
{
    return CustomerAmount(AValue) + QLatin1Char(' ') + AUnit;
}

} // namespace

QStringList CustomerColumns()
{
    return {DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Booth")),
            DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Time")),
            DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Calling")),
            DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Per minute")),
            DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "So far")),
            DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Deposit left"))};
}

TCustomerRow CustomerRow(const TBoothLive& ABooth)
{
    TCustomerRow row;
    row.Booth = ABooth.BoothNum;
    // A negative rental time means there is none to show, so the cell stays empty.
    row.Time = ABooth.RentalSeconds < 0 ? QString() : ElapsedText(ABooth.RentalSeconds);
    if (ABooth.InCall) {
        // Where the plans know nothing the number itself tells the customer which call it is.
        row.Destination = ABooth.Destination.isEmpty() ? ABooth.Number : ABooth.Destination;
        // An unknown price leaves the cell empty rather than showing zero, which would read as a
        // free call.
        row.PerMinute = ABooth.PricePerMinute ? PerMinuteText(*ABooth.PricePerMinute, ABooth.Unit) : QString();
    }
    row.SoFar = DisplayMoney(ABooth.Owed, ABooth.Unit);
    // A deposit runs out; what the calls cost past it is the amount so far, not a debt shown here.
    if (ABooth.DepositLeft)
        row.Left = DisplayMoney(std::max(0.0, *ABooth.DepositLeft), ABooth.Unit);
    return row;
}

QList<QPair<QString, QString>> CheckoutLines(const TCheckoutLive& ACheckout)
{
    const TCheckoutTotals& totals = ACheckout.Totals;
    QList<QPair<QString, QString>> lines{{DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Amount due")), DisplayMoney(totals.DueLocal, ACheckout.Unit)}};
    if (totals.DepositLocal > 0)
        lines.append({DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Deposit")), DisplayMoney(totals.DepositLocal, ACheckout.Unit)});
    // A refund means the deposit covered the amount due, so the list ends before the payment
    // lines.
    if (totals.RefundLocal > 0) {
        lines.append({DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Deposit back")), DisplayMoney(totals.RefundLocal, ACheckout.Unit)});
        return lines;
    }
    if (totals.DepositLocal > 0)
        lines.append({DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "To pay")), DisplayMoney(totals.ToPayLocal, ACheckout.Unit)});
    // Until an amount is entered, neither change nor a shortfall can be stated.
    if (!ACheckout.Paid)
        return lines;
    lines.append({DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Paid")), DisplayMoney(*ACheckout.Paid, ACheckout.Unit)});
    // The sign picks the caption and the amount is shown positive: a change of -2 becomes
    // "Missing" with 2, while exact payment shows "Change" with 0.
    if (ACheckout.Change < 0)
        lines.append({DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Missing")), DisplayMoney(-ACheckout.Change, ACheckout.Unit)});
    else
        lines.append({DisplayTr(QT_TRANSLATE_NOOP("TfCustomerDisplay", "Change")), DisplayMoney(ACheckout.Change, ACheckout.Unit)});
    return lines;
}
