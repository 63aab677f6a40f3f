#include "history/CashUp.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/shop.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

constexpr double MaxCounted = 10000000;

} // namespace

TfCashUp::TfCashUp(TShop& AShop, QWidget* AParent)
    : QDialog(AParent), FShop(AShop), FCurrency(CounterCurrency(*AShop.OptionsContainer))
{
    setObjectName(QStringLiteral("TfCashUp"));
    setWindowTitle(tr("Close shift"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Count the cash in the drawer and type what it holds."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    edCounted = new ui::MoneyEdit(this);
    edCounted->setDecimals(2);
    edCounted->setAccessibleName(tr("Cash counted"));
    form->addRow(tr("Cash &counted, %1:").arg(FCurrency), edCounted);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfCashUp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfCashUp::reject);
    layout->addWidget(buttons);
    edCounted->setFocus();
}

QString TfCashUp::Money(double AValue) const
{
    return QLocale().toString(AValue, 'f', 2) + QLatin1Char(' ') + FCurrency;
}

void TfCashUp::accept()
{
    if (!FShop.CurrentOperator) {
        ui::MessageBoxes::warning(tr("Nobody is signed in: a shift is closed by the operator whose shift it is."));
        return;
    }
    const QVariant counted = edCounted->value();
    if (!ui::numberInRange(counted, 0, MaxCounted)) {
        ui::refuseInput(edCounted, tr("Cash counted must be 0 or a positive amount of %1.").arg(FCurrency));
        return;
    }
    try {
        FResult = CashUp::CloseShift(FShop.dbDialnook, FShop.CurrentOperator->OperatorId,
                                     CounterCurrencyCode(*FShop.OptionsContainer), counted.toDouble(),
                                     QDateTime::currentDateTime());
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The count was not stored: %1\r\nThe shift stays open; count again.")
                                    .arg(QString::fromUtf8(failure.what())));
        return;
    }
    QDialog::accept();
}

QString TfCashUp::Report() const
{
    const TShiftCash& shift = FResult.Shift;
    const QLocale locale;
    QStringList lines;
    lines.append(tr("Shift %1 of %2").arg(shift.ShiftNo).arg(FShop.CurrentOperator ? FShop.CurrentOperator->Username : QString()));
    lines.append(shift.Since.isValid() ? tr("From %1 to %2").arg(locale.toString(shift.Since, QLocale::ShortFormat),
                                                                  locale.toString(FResult.ClosedAt, QLocale::ShortFormat))
                                       : tr("Up to %1").arg(locale.toString(FResult.ClosedAt, QLocale::ShortFormat)));
    lines.append(tr("Payments: %1, paid less change: %2").arg(shift.Payments).arg(Money(shift.PaidLocal)));
    lines.append(tr("Extras sold: %1, counter sales without a booth: %2").arg(Money(shift.ExtrasLocal)).arg(shift.CounterSales));
    lines.append(tr("Discounts given: %1").arg(Money(shift.DiscountsLocal)));
    lines.append(tr("Rounding: %1").arg(Money(shift.RoundingLocal)));
    lines.append(tr("Deposits taken: %1").arg(Money(shift.DepositsLocal)));
    lines.append(tr("Deposits given back: %1").arg(Money(shift.RefundsLocal)));
    lines.append(tr("Expected in the drawer: %1").arg(Money(shift.ExpectedLocal)));
    lines.append(tr("Counted: %1").arg(Money(FResult.CountedLocal)));
    lines.append(tr("Difference: %1").arg(Money(FResult.DifferenceLocal)));
    return lines.join(QStringLiteral("\r\n"));
}
