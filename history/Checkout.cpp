/*
 * Takes the payment for one session: it reads the calls and deposits once, recomputes the totals
 * on each edit and stores the payment on Pay. The constructor and the input signals lead to
 * Recalculate, which replaces FTotals, fills the labels from it and passes the state to the static
 * Watched callback through Tell. accept recalculates first, then checks the discount and the
 * amount paid, and lets TSessionLedger write the payment. The paid state is announced and the
 * drawer opened after the write has succeeded. The destructor sends Watched an empty value,
 * however the dialog ended.
 */
#include "history/Checkout.h"

#include "history/amountPaid.h"
#include "history/cashDrawer.h"
#include "history/extrasPicker.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FigureRow.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/counterMoney.h"
#include "shop/optionsContainer.h"
#include "shop/sessionLedger.h"
#include "shop/shop.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used here as the upper bound for a discount typed as an amount; a percentage is bounded by 100
// instead.
constexpr double MaxPaid = 1000000;

// The calls as the invoice prints them: each call's total in cents, added up.
double SessionCallsLocal(db::Database& ADatabase, int ASessionID, QString& ABoothNum)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query session(ADatabase, read);
    session.setSql(QStringLiteral("select BOOTH_NUM from SESSIONS where SESSION_ID = :SESSION_ID"));
    session.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    session.exec();
    // When the session has no row, ABoothNum is left as the caller passed it, which for the
    // constructor is an empty string.
    if (session.next())
        ABoothNum = session.value(0).toString();
    session.close();
    db::Query calls(ADatabase, read);
    // In SQL a null operand makes the whole sum null, so each column falls back to 0: a price of
    // 1.20 with no fee and 0.24 VAT gives 1.44.
    calls.setSql(QStringLiteral("select coalesce(SELLING_PRICE_LOCAL, 0) + coalesce(CONNECTION_FEE_LOCAL, 0)"
                                " + coalesce(VAT_LOCAL, 0) from CALLS where SESSION_ID = :SESSION_ID"));
    calls.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    calls.exec();
    // The calls are collected one by one instead of being summed in the select, because rounding
    // each call to cents can give another result than rounding their sum.
    QList<double> totals;
    while (calls.next())
        totals.append(calls.value(0).toDouble());
    calls.close();
    read.commit();
    return CallsAmount(totals);
}

} // namespace

TfCheckout::TfCheckout(TShop& AShop, int ASessionID, QWidget* AParent)
    : QDialog(AParent), FShop(AShop), FSessionID(ASessionID), FCurrency(CounterCurrency(*AShop.OptionsContainer))
{
    setObjectName(QStringLiteral("TfCheckout"));
    // Both figures are read once and reused by each Recalculate without going back to the
    // database. This call also fills FBoothNum, so it has to come before the window title is set.
    FCallsLocal = SessionCallsLocal(AShop.dbDialnook, ASessionID, FBoothNum);
    FDepositLocal = TSessionLedger(AShop.dbDialnook).Deposits(ASessionID);
    setWindowTitle(tr("Checkout: %1").arg(FBoothNum));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lbCalls = ui::addFigureRow(*form, tr("Calls:"), this);
    grExtras = new TExtrasPicker(CounterMoney::ExtraItems(AShop.dbDialnook), FCurrency, this);
    grExtras->setMaximumHeight(160);
    form->addRow(tr("Extra items:"), grExtras);
    lbExtras = ui::addFigureRow(*form, tr("Extras:"), this);
    edDiscount = new ui::MoneyEdit(this);
    edDiscount->setDecimals(2);
    edDiscount->setAccessibleName(tr("Discount"));
    cbDiscountKind = new QComboBox(this);
    // The kind travels as item data, so TypedDiscount does not depend on the order of the entries.
    // The first entry added becomes the current one, which makes an amount the default.
    cbDiscountKind->addItem(FCurrency, int(TDiscount::TKind::Amount));
    cbDiscountKind->addItem(QStringLiteral("%"), int(TDiscount::TKind::Percent));
    cbDiscountKind->setAccessibleName(tr("Discount as"));
    // The shop allows none: the field stays, so the operator sees why.
    const bool discounts = AShop.OptionsContainer->DiscountLimit > 0;
    // A disabled discount field stays empty, and TypedDiscount reads an empty field as 0, so the
    // totals need no special case for shops without discounts.
    edDiscount->setEnabled(discounts);
    cbDiscountKind->setEnabled(discounts);
    if (!discounts)
        edDiscount->setPlaceholderText(tr("none allowed"));
    auto* discountRow = new QHBoxLayout;
    discountRow->addWidget(edDiscount, 1);
    discountRow->addWidget(cbDiscountKind);
    form->addRow(tr("&Discount:"), discountRow);
    lbDiscount = ui::addFigureRow(*form, tr("Discount given:"), this);
    lbRounding = ui::addFigureRow(*form, tr("Rounding:"), this);
    lbDue = ui::addFigureRow(*form, tr("Total due:"), this);
    lbDeposit = ui::addFigureRow(*form, tr("Deposit taken:"), this);
    lbToPay = ui::addFigureRow(*form, tr("To pay:"), this);
    edPaid = new ui::MoneyEdit(this);
    edPaid->setDecimals(2);
    edPaid->setAccessibleName(tr("Amount paid"));
    form->addRow(tr("Amount paid, %1:").arg(FCurrency), edPaid);
    lbChange = ui::addFigureRow(*form, tr("Change:"), this);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    btnPay = buttons->addButton(tr("&Pay"), QDialogButtonBox::AcceptRole);
    // Money is taken by an operator signed in, and stored under that operator.
    btnPay->setEnabled(AShop.CurrentOperator != nullptr);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfCheckout::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfCheckout::reject);
    layout->addWidget(buttons);

    // The operator types what the customer hands over first.
    edPaid->setFocus();
    connect(grExtras, &TExtrasPicker::changed, this, [this] { Recalculate(); });
    connect(edPaid, &ui::MoneyEdit::valueEdited, this, [this] { Recalculate(); });
    connect(edDiscount, &ui::MoneyEdit::valueEdited, this, [this] { Recalculate(); });
    connect(cbDiscountKind, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
    // Fills the labels before the first edit and, if Watched is set, announces the checkout as
    // soon as it is built. It needs all the widgets above to exist.
    Recalculate();
}

QString TfCheckout::Money(double AValue) const
{
    return QLocale().toString(AValue, 'f', 2) + QLatin1Char(' ') + FCurrency;
}

TDiscount TfCheckout::TypedDiscount() const
{
    TDiscount discount;
    discount.Kind = TDiscount::TKind(cbDiscountKind->currentData().toInt());
    const QVariant value = edDiscount->value();
    discount.Value = value.isNull() ? 0 : value.toDouble();
    return discount;
}

// Relies on FTotals being current, which is why accept calls Recalculate first. A blank field or a
// zero passes before the limits are looked at, so it is accepted even when the shop's limit is 0.
bool TfCheckout::DiscountAllowed()
{
    const TDiscount discount = TypedDiscount();
    if (edDiscount->text().trimmed().isEmpty() || discount.Value == 0)
        return true;
    const double limit = FShop.OptionsContainer->DiscountLimit;
    const bool percent = discount.Kind == TDiscount::TKind::Percent;
    // The plain range comes first, so a negative value or 120 % gets a message about the range and
    // not about the shop's limit.
    if (!ui::numberInRange(edDiscount->value(), 0, percent ? 100 : MaxPaid)) {
        ui::refuseInput(edDiscount, percent ? tr("Discount: type a percentage from 0 to 100.")
                                            : tr("Discount: type 0 or a positive amount of %1.").arg(FCurrency));
        return false;
    }
    const double sum = Cents(FTotals.CallsLocal + FTotals.ExtrasLocal);
    // The limit is a percentage, so it is turned into money for the comparison and the message: 10
    // % of 25.00 is 2.50. The 1e-9 absorbs binary rounding noise when both amounts are equal. A
    // percentage is also compared directly, because on a small sum the cents can hide the excess:
    // 10 % and 14 % of 0.10 both round to 0.01 at the nearest cent.
    const double largest = DiscountLimitAmount(limit, sum);
    // The amount as the customer's bill takes it off, against the limit in cents.
    if (DiscountAmount(discount, sum) > largest + 1e-9 || (percent && discount.Value > limit)) {
        ui::refuseInput(edDiscount, tr("Discount: the shop allows at most %1 % of the calls and extras, %2.")
                                        .arg(QLocale().toString(limit), Money(largest)));
        return false;
    }
    return true;
}

void TfCheckout::Recalculate()
{
    // The discount goes in as typed, without a check against the shop's limit; accept does that
    // when Pay is pressed, so typing is not interrupted by messages.
    FTotals = CheckoutTotals(FCallsLocal, grExtras->Picked(), FDepositLocal, FShop.OptionsContainer->RoundingStep,
                             TypedDiscount());
    lbCalls->setText(Money(FTotals.CallsLocal));
    lbExtras->setText(Money(FTotals.ExtrasLocal));
    // Taken off: shown negative, and no discount as 0.00, not -0.00.
    lbDiscount->setText(Money(FTotals.DiscountLocal > 0 ? -FTotals.DiscountLocal : 0.0));
    lbRounding->setText(Money(FTotals.RoundingLocal));
    lbDue->setText(Money(FTotals.DueLocal));
    lbDeposit->setText(Money(FTotals.DepositLocal));
    // One line serves both outcomes: a refund above 0 replaces the amount to pay with what goes
    // back to the customer.
    lbToPay->setText(FTotals.RefundLocal > 0 ? tr("Give back %1 of the deposit").arg(Money(FTotals.RefundLocal))
                                             : Money(FTotals.ToPayLocal));
    const QVariant paid = edPaid->value();
    // An empty field counts as no change, not as the whole sum missing. A negative change is shown
    // as its positive counterpart: with 12.00 to pay and 10.00 typed, the label says 2.00 missing.
    const double change = paid.isNull() ? 0 : ChangeFor(FTotals, paid.toDouble());
    lbChange->setText(change < 0 ? tr("%1 missing").arg(Money(-change)) : Money(change));
    Tell(TStage::Counting);
}

TfCheckout::~TfCheckout()
{
    // Calling an empty std::function throws, so it is tested before each call.
    if (Watched)
        Watched(std::nullopt);
}

TCheckoutLive TfCheckout::Live() const
{
    TCheckoutLive live;
    live.BoothNum = FBoothNum;
    live.Totals = FTotals;
    const QVariant paid = edPaid->value();
    // Paid and Change are set only when an amount is typed; otherwise they keep the defaults of
    // TCheckoutLive.
    if (!paid.isNull()) {
        live.Paid = paid.toDouble();
        live.Change = ChangeFor(FTotals, paid.toDouble());
    }
    live.Unit = FCurrency;
    return live;
}

void TfCheckout::Tell(TStage AStage) const
{
    if (!Watched)
        return;
    TCheckoutLive live = Live();
    live.Done = AStage == TStage::Paid;
    Watched(live);
}

void TfCheckout::accept()
{
    if (!FShop.CurrentOperator) {
        ui::MessageBoxes::warning(tr("Nobody is signed in: sign in to take the payment."));
        return;
    }
    // Brings FTotals in line with the fields once more, since the discount check, the amount paid
    // and the stored payment all work from it.
    Recalculate();
    if (!DiscountAllowed())
        return;
    // No value means the amount was not accepted; the dialog stays open and nothing is written.
    const std::optional<double> paid = AmountPaid(*edPaid, FTotals, FCurrency);
    if (!paid)
        return;
    TPayment payment;
    payment.SessionID = FSessionID;
    payment.OperatorID = FShop.CurrentOperator->OperatorId;
    payment.PaidAt = QDateTime::currentDateTime();
    payment.Totals = FTotals;
    const TDiscount discount = TypedDiscount();
    // The percentage is recorded only if it took something off. A discount typed as an amount is
    // carried by Totals alone.
    if (FTotals.DiscountLocal > 0 && discount.Kind == TDiscount::TKind::Percent)
        payment.DiscountPercent = discount.Value;
    payment.Extras = grExtras->Picked();
    payment.PaidLocal = *paid;
    payment.ChangeLocal = ChangeFor(FTotals, *paid);
    payment.CurrencyCode = CounterCurrencyCode(*FShop.OptionsContainer);
    try {
        // False and an exception end differently: false means the session is already paid, so the
        // dialog closes as rejected, while a database error leaves it open for another try.
        // Neither opens the drawer.
        if (!TSessionLedger(FShop.dbDialnook).Pay(payment)) {
            ui::MessageBoxes::information(
                tr("The session of %1 was paid at another counter meanwhile. Nothing was stored here.").arg(FBoothNum));
            QDialog::reject();
            return;
        }
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The payment was not stored: %1\r\nThe session stays stored and unpaid.")
                                    .arg(QString::fromUtf8(failure.what())));
        return;
    }
    // Comes after the write, so a payment that failed is never announced as done. The empty value
    // from the destructor follows later.
    Tell(TStage::Paid);
    OpenCashDrawer(FShop);
    QDialog::accept();
}
