/*
 * Builds the dialog that voids or refunds a payment, and stores the correction. The constructor
 * reads the payment into FPayment, which the labels, the limits and the correction then use. On
 * OK, accept checks the input, gets an authorising administrator from Authoriser and hands the
 * correction to the ledger; TellRefusal explains a refusal and says whether the dialog stays open.
 * Two pointers also tell the mode: edAmount is null for a void, cbAdministrator when an
 * administrator is signed in.
 */
#include "history/PaymentCorrection.h"

#include "history/cashDrawer.h"
#include "operators/administrators.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/sessionLedger.h"
#include "shop/shop.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

TfPaymentCorrection::TfPaymentCorrection(TShop& AShop, int APaymentID, TCorrectionKind AKind, QWidget* AParent)
    : QDialog(AParent), FShop(AShop), FKind(AKind)
{
    setObjectName(QStringLiteral("TfPaymentCorrection"));
    const std::optional<TCorrectablePayment> payment = TSessionLedger(AShop.dbDialnook).CorrectablePayment(APaymentID);
    if (payment)
        FPayment = *payment;
    const bool isVoid = AKind == TCorrectionKind::Void;
    // A sale at the counter has no session to be paid again.
    const bool sale = FPayment.SessionID == 0;
    const QString booth = sale ? tr("Counter sale") : FPayment.BoothNum;
    setWindowTitle(isVoid ? tr("Void payment: %1").arg(booth) : tr("Refund payment: %1").arg(booth));

    auto* layout = new QVBoxLayout(this);
    const QString voidText = sale ? tr("The void gives the customer back all that is left of the sale.")
                                  : tr("The void gives the customer back all that is left of the payment, and the "
                                       "session is to be paid again.");
    auto* intro = new QLabel(isVoid ? voidText
                                    : tr("The refund gives the customer back part of the payment; the session stays paid."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    lbPayment = new QLabel(this);
    lbLeft = new QLabel(this);
    form->addRow(tr("Payment:"), lbPayment);
    form->addRow(isVoid ? tr("To give back:") : tr("Left to refund:"), lbLeft);
    if (!isVoid) {
        // Two decimals go with the smallest refund that accept takes, 0.01.
        edAmount = new ui::MoneyEdit(this);
        edAmount->setDecimals(2);
        edAmount->setAccessibleName(tr("Amount to refund"));
        form->addRow(tr("&Amount to refund, %1:").arg(CurrencyShown(FPayment.CurrencyCode)), edAmount);
    }
    edReason = new QLineEdit(this);
    edReason->setMaxLength(PaymentCorrections::ReasonLength);
    edReason->setAccessibleName(tr("Reason"));
    form->addRow(tr("&Reason:"), edReason);
    // An administrator signed in authorises it; anybody else asks one to type a password here.
    if (!AShop.CurrentOperator || !AShop.CurrentOperator->IsAdmin) {
        cbAdministrator = new QComboBox(this);
        cbAdministrator->setAccessibleName(tr("Administrator"));
        // The list is read once, when the dialog opens. The id travels as the item's data, where
        // Authoriser finds it; somebody who stops being an active administrator later is refused
        // by the ledger as NotAuthorised.
        for (const TAdministrator& administrator : Administrators::Active(AShop.dbDialnook))
            cbAdministrator->addItem(administrator.Username, administrator.OperatorID);
        edPassword = new QLineEdit(this);
        edPassword->setEchoMode(QLineEdit::Password);
        edPassword->setAccessibleName(tr("Administrator's password"));
        form->addRow(tr("Authorised by &administrator:"), cbAdministrator);
        form->addRow(tr("Administrator's &password:"), edPassword);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfPaymentCorrection::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfPaymentCorrection::reject);
    layout->addWidget(buttons);
    // Needs both labels and FPayment, so it comes once the form is built.
    ShowPayment();
    (edAmount ? static_cast<QWidget*>(edAmount) : edReason)->setFocus();
}

QString TfPaymentCorrection::Money(double AValue) const
{
    // Written in the user's locale: 12.5 becomes 12.50 or 12,50, followed by the currency of the
    // payment, which need not be the counter's present one.
    return QLocale().toString(AValue, 'f', 2) + QLatin1Char(' ') + CurrencyShown(FPayment.CurrencyCode);
}

void TfPaymentCorrection::ShowPayment()
{
    lbPayment->setText(tr("%1, taken by %2 at %3").arg(Money(FPayment.PaidLocal), FPayment.TakenBy,
                                                      QLocale().toString(FPayment.PaidAt, QLocale::ShortFormat)));
    // With 15.00 left and 5.00 refunded before, this reads "15.00 (5.00 given back already)", each
    // amount with its currency; the bracket is left out when nothing was given back.
    lbLeft->setText(FPayment.GivenBackLocal > 0
                        ? tr("%1 (%2 given back already)").arg(Money(FPayment.LeftLocal()), Money(FPayment.GivenBackLocal))
                        : Money(FPayment.LeftLocal()));
}

// Tells the user itself why it returns 0, so the caller just stops. It needs an operator signed
// in, which accept checks first, because without the administrator fields it takes that operator's
// id.
int TfPaymentCorrection::Authoriser()
{
    if (!cbAdministrator)
        return FShop.CurrentOperator->OperatorId;
    // An empty list has no current item, and its data would read as id 0; it is told apart here to
    // give the real cause instead of a wrong password.
    if (cbAdministrator->count() == 0) {
        ui::MessageBoxes::warning(tr("No administrator can sign in: nobody can authorise it. Nothing was given back."));
        return 0;
    }
    const int administrator = cbAdministrator->currentData().toInt();
    if (!Administrators::PasswordMatches(FShop.dbDialnook, administrator, edPassword->text())) {
        // Cleared so that the next try starts from an empty field instead of adding to the wrong
        // password.
        edPassword->clear();
        ui::refuseInput(edPassword, tr("The password of %1 is wrong. Nothing was given back.")
                                        .arg(cbAdministrator->currentText()));
        return 0;
    }
    return administrator;
}

// The checks that need no database come first and the password last, so a missing reason is told
// before any password is compared. Until Correct returns Stored, each way out leaves the payment
// uncorrected by this dialog.
void TfPaymentCorrection::accept()
{
    if (!FShop.CurrentOperator) {
        ui::MessageBoxes::warning(tr("Nobody is signed in: money is given back by an operator signed in."));
        return;
    }
    // With 12.40 left, 5.00 passes while 0 and 12.41 are refused. A void has no amount field and
    // skips this check.
    if (edAmount && !ui::numberInRange(edAmount->value(), 0.01, FPayment.LeftLocal())) {
        ui::refuseInput(edAmount, tr("Amount to refund: type an amount above 0, at most the %1 left of the payment.")
                                      .arg(Money(FPayment.LeftLocal())));
        return;
    }
    // Trimmed for the check only: a reason of nothing but spaces is refused, and any other is
    // passed on as typed.
    if (edReason->text().trimmed().isEmpty()) {
        ui::refuseInput(edReason, tr("Reason: say why the money is given back."));
        return;
    }
    try {
        // Inside the try because it reads the database too: a failure while the password is
        // compared is reported like a failed store.
        const int authoriser = Authoriser();
        if (authoriser == 0)
            return;
        TPaymentCorrection correction;
        correction.PaymentID = FPayment.PaymentID;
        correction.Kind = FKind;
        // A void takes the whole amount left as it was when FPayment was last read.
        correction.AmountLocal = edAmount ? edAmount->value().toDouble() : FPayment.LeftLocal();
        correction.Reason = edReason->text();
        // Two people are recorded: who gives the money back and who allowed it. They are the same
        // when an administrator is signed in.
        correction.OperatorID = FShop.CurrentOperator->OperatorId;
        correction.AuthorisedBy = authoriser;
        correction.CorrectedAt = QDateTime::currentDateTime();
        // The ledger can still refuse what passed above, since another counter may have changed
        // the payment after this dialog read it.
        const TCorrectionResult result = TSessionLedger(FShop.dbDialnook).Correct(correction);
        if (result != TCorrectionResult::Stored) {
            if (TellRefusal(result))
                return;
            // Closed as rejected, so whoever opened the dialog does not take it for a stored
            // correction.
            QDialog::reject();
            return;
        }
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("Nothing was given back: %1\r\nThe payment stays as it was.").arg(QString::fromUtf8(failure.what())));
        // The dialog stays open with its entries, so OK can be pressed again.
        return;
    }
    // Reached only once the correction is stored. It stands outside the try because a failure here
    // must not be reported as "Nothing was given back".
    OpenCashDrawer(FShop);
    // The base class's accept closes the dialog; the plain name would call this method again.
    QDialog::accept();
}

bool TfPaymentCorrection::TellRefusal(TCorrectionResult AResult)
{
    switch (AResult) {
    case TCorrectionResult::AboveWhatIsLeft:
        // Refunded at another counter meanwhile: the dialog shows what is left now.
        if (const std::optional<TCorrectablePayment> payment =
                TSessionLedger(FShop.dbDialnook).CorrectablePayment(FPayment.PaymentID))
            FPayment = *payment;
        // Shows the amount from the payment just read; the next check in accept takes its limit
        // from the same FPayment.
        ShowPayment();
        ui::refuseInput(edAmount, tr("Amount to refund: only %1 is left of the payment now. Nothing was given back.")
                                      .arg(Money(FPayment.LeftLocal())));
        return true;
    case TCorrectionResult::NotAuthorised:
        ui::MessageBoxes::warning(tr("%1 is no active administrator any more. Nothing was given back.")
                                      .arg(cbAdministrator ? cbAdministrator->currentText() : FShop.CurrentOperator->Username));
        return true;
    // There is nothing left to correct here, so the dialog closes.
    case TCorrectionResult::Voided:
        ui::MessageBoxes::information(tr("This payment was voided at another counter meanwhile. Nothing was given back here."));
        return false;
    // Which of the two happened elsewhere is not known here. The dialog closes, and opening it
    // again reads the payment afresh.
    case TCorrectionResult::Elsewhere:
        ui::MessageBoxes::information(
            tr("This payment was voided or refunded at another counter this moment. Nothing was given back here."));
        return false;
    // Not met through accept, which asks only about results other than Stored.
    case TCorrectionResult::Stored:
        break;
    }
    return false;
}
