/*
 * Sells extra items at the counter without a booth session, using the same totals, payment record
 * and watcher as the checkout. Changes in the picker or the amount paid lead to Recalculate, which
 * rebuilds FTotals, updates the labels and reports through Tell. accept recalculates, requires at
 * least one item and an accepted amount, and stores the sale through TSessionLedger. Once it is
 * stored, the sale is reported as done, the drawer is opened and the dialog closes.
 */
#include "history/CounterSale.h"

#include "history/Checkout.h"
#include "history/amountPaid.h"
#include "history/cashDrawer.h"
#include "history/extrasPicker.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/FigureRow.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/counterMoney.h"
#include "shop/optionsContainer.h"
#include "shop/sessionLedger.h"
#include "shop/shop.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TfCounterSale::TfCounterSale(TShop& AShop, QWidget* AParent)
    : QDialog(AParent), FShop(AShop), FCurrency(CounterCurrency(*AShop.OptionsContainer))
{
    setObjectName(QStringLiteral("TfCounterSale"));
    setWindowTitle(tr("Counter sale"));
    auto* layout = new QVBoxLayout(this);
    grExtras = new TExtrasPicker(CounterMoney::ExtraItems(AShop.dbDialnook), FCurrency, this);
    layout->addWidget(grExtras, 1);
    // An empty picker leaves nothing to sell, so the dialog explains why, and the same row count
    // keeps Pay disabled below.
    if (grExtras->rowCount() == 0) {
        auto* none = new QLabel(tr("There are no extra items to sell: an administrator adds them in Options,"
                                   " Extra items."), this);
        none->setWordWrap(true);
        layout->addWidget(none);
    }
    auto* form = new QFormLayout;
    lbExtras = ui::addFigureRow(*form, tr("Extras:"), this);
    lbRounding = ui::addFigureRow(*form, tr("Rounding:"), this);
    lbDue = ui::addFigureRow(*form, tr("Total due:"), this);
    edPaid = new ui::MoneyEdit(this);
    edPaid->setDecimals(2);
    edPaid->setAccessibleName(tr("Amount paid"));
    form->addRow(tr("Amount paid, %1:").arg(FCurrency), edPaid);
    lbChange = ui::addFigureRow(*form, tr("Change:"), this);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    btnPay = buttons->addButton(tr("&Pay"), QDialogButtonBox::AcceptRole);
    // Money is taken by an operator signed in, and stored under that operator.
    btnPay->setEnabled(AShop.CurrentOperator != nullptr && grExtras->rowCount() > 0);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfCounterSale::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfCounterSale::reject);
    layout->addWidget(buttons);
    resize(480, 360);

    connect(grExtras, &TExtrasPicker::changed, this, [this] { Recalculate(); });
    connect(edPaid, &ui::MoneyEdit::valueEdited, this, [this] { Recalculate(); });
    grExtras->setFocus();
    // Shows the opening figures and reports the sale to the watcher before anything is picked; the
    // picker and the fields have to exist by now.
    Recalculate();
}

// The callback belongs to TfCheckout and is shared, so whoever set it follows both dialogs. The
// empty value marks the end of this sale, paid or cancelled.
TfCounterSale::~TfCounterSale()
{
    if (TfCheckout::Watched)
        TfCheckout::Watched(std::nullopt);
}

void TfCounterSale::Tell(bool ADone) const
{
    if (!TfCheckout::Watched)
        return;
    TCheckoutLive live;
    // There is no booth, so the window title takes the place of the booth number.
    live.BoothNum = windowTitle();
    live.Totals = FTotals;
    const QVariant paid = edPaid->value();
    // Without a typed amount, Paid and Change are left at their defaults instead of being reported
    // as 0 here.
    if (!paid.isNull()) {
        live.Paid = paid.toDouble();
        live.Change = ChangeFor(FTotals, paid.toDouble());
    }
    live.Unit = FCurrency;
    live.Done = ADone;
    TfCheckout::Watched(live);
}

QString TfCounterSale::Money(double AValue) const
{
    return QLocale().toString(AValue, 'f', 2) + QLatin1Char(' ') + FCurrency;
}

void TfCounterSale::Recalculate()
{
    // The zeros stand for calls and deposit, and no discount is passed, so the extras and the
    // rounding step alone decide what is due.
    FTotals = CheckoutTotals(0, grExtras->Picked(), 0, FShop.OptionsContainer->RoundingStep);
    lbExtras->setText(Money(FTotals.ExtrasLocal));
    lbRounding->setText(Money(FTotals.RoundingLocal));
    lbDue->setText(Money(FTotals.DueLocal));
    const QVariant paid = edPaid->value();
    // With 3.50 due, 5.00 typed gives 1.50 change, while 3.00 gives -0.50 and is shown as 0.50
    // missing. An empty field shows a change of 0.
    const double change = paid.isNull() ? 0 : ChangeFor(FTotals, paid.toDouble());
    lbChange->setText(change < 0 ? tr("%1 missing").arg(Money(-change)) : Money(change));
    Tell(false);
}

void TfCounterSale::accept()
{
    if (!FShop.CurrentOperator) {
        ui::MessageBoxes::warning(tr("Nobody is signed in: sign in to take the payment."));
        return;
    }
    // Recomputes FTotals from the picker right before the list is taken, so the stored totals and
    // the stored items describe the same sale.
    Recalculate();
    const QList<TExtraLine> sold = grExtras->Picked();
    // Pay is enabled as soon as the list offers items, whether or not a quantity is set, so an
    // empty sale has to be stopped here.
    if (sold.isEmpty()) {
        ui::MessageBoxes::warning(tr("Nothing is sold yet: set how many of an item the customer takes."));
        grExtras->setFocus();
        return;
    }
    const std::optional<double> paid = AmountPaid(*edPaid, FTotals, FCurrency);
    if (!paid)
        return;
    // SessionID is not assigned, unlike in the checkout, because the sale belongs to no session.
    TPayment payment;
    payment.OperatorID = FShop.CurrentOperator->OperatorId;
    payment.PaidAt = QDateTime::currentDateTime();
    payment.Totals = FTotals;
    payment.Extras = sold;
    payment.PaidLocal = *paid;
    payment.ChangeLocal = ChangeFor(FTotals, *paid);
    payment.CurrencyCode = CounterCurrencyCode(*FShop.OptionsContainer);
    try {
        // There is no "already paid" result to handle as in the checkout: the call either yields
        // the value kept in FPaymentID or throws. After a throw, FPaymentID is unchanged and the
        // picked items stay for another try.
        FPaymentID = TSessionLedger(FShop.dbDialnook).SellAtCounter(payment);
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The sale was not stored: %1\r\nNothing was sold; try Pay again.").arg(QString::fromUtf8(failure.what())));
        return;
    }
    // Reporting and opening the drawer wait for the stored sale, so a failed write triggers
    // neither.
    Tell(true);
    OpenCashDrawer(FShop);
    QDialog::accept();
}
