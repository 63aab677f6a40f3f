/*
 * Turns what was typed in the box into an amount, or refuses it there and returns nullopt. The
 * steps build on each other: an empty box becomes zero when nothing is to pay, then the range is
 * tested, then the change.
 */
#include "history/amountPaid.h"

#include "platform/ui/InputCheck.h"
#include "platform/ui/MoneyEdit.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr double MaxAmountPaid = 1000000;

} // namespace

std::optional<double> AmountPaid(ui::MoneyEdit& AEdit, const TCheckoutTotals& ATotals, const QString& ACurrency)
{
    QVariant paid = AEdit.value();
    // Nothing to pay (the deposit covers it): an empty box means nothing paid.
    if (paid.isNull() && ATotals.ToPayLocal == 0)
        paid = 0.0;
    if (!ui::numberInRange(paid, 0, MaxAmountPaid)) {
        ui::refuseInput(&AEdit, QCoreApplication::translate("TfCheckout", "Amount paid must be 0 or a positive amount of %1.")
                                    .arg(ACurrency));
        return std::nullopt;
    }
    if (ChangeFor(ATotals, paid.toDouble()) < 0) {
        ui::refuseInput(&AEdit, QCoreApplication::translate("TfCheckout", "Amount paid is below the %1 to pay.")
                                    .arg(QLocale().toString(ATotals.ToPayLocal, 'f', 2) + QLatin1Char(' ') + ACurrency));
        return std::nullopt;
    }
    return paid.toDouble();
}
