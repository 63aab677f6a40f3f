/*
 * Asks for one amount and stays open until the amount passes its check or the question is
 * cancelled. The moment given to the constructor is reduced to FTopUp, which picks the captions,
 * the starting value and the smallest amount accepted. Confirming reads the field, checks it and
 * only then fills FAmount, so Amount() is still 0 after a cancel.
 */
#include "booths/depositDialog.h"

#include "platform/ui/InputCheck.h"
#include "platform/ui/MoneyEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TfDeposit::TfDeposit(const QString& ABoothNum, const QString& ACurrency, TDepositMoment AMoment, QWidget* AParent)
    : QDialog(AParent), FTopUp(AMoment == TDepositMoment::TopUp), FCurrency(ACurrency)
{
    setObjectName(QStringLiteral("TfDeposit"));
    setWindowTitle(FTopUp ? tr("Top up deposit") : tr("Deposit"));
    auto* layout = new QVBoxLayout(this);
    lbQuestion = new QLabel(FTopUp ? tr("Amount added to the deposit of %1:").arg(ABoothNum)
                                   : tr("Deposit taken for %1 (0: none):").arg(ABoothNum),
                            this);
    layout->addWidget(lbQuestion);
    auto* form = new QFormLayout;
    edAmount = new ui::MoneyEdit(this);
    edAmount->setDecimals(2);
    // Typed as the cashier counts it: the money format's four decimals would stay in
    // front of the digits typed after them.
    edAmount->setFormats(QString(), QString());
    edAmount->setValue(FTopUp ? QVariant() : QVariant(0.0));
    edAmount->setAccessibleName(tr("Amount"));
    form->addRow(tr("Amount, %1:").arg(ACurrency), edAmount);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ok runs the checking accept() below, so pressing it does not by itself close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfDeposit::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfDeposit::reject);
    layout->addWidget(buttons);
}

void TfDeposit::showEvent(QShowEvent* AEvent)
{
    QDialog::showEvent(AEvent);
    // The 0 of no deposit is taken with Enter alone and replaced by the first key typed.
    edAmount->setFocus(Qt::OtherFocusReason);
    edAmount->selectAll();
}

void TfDeposit::accept()
{
    const QVariant value = edAmount->value();
    // With two decimals, one cent is the smallest top-up: 0.00 is refused as a top-up but passes
    // as a starting deposit.
    const double minimum = FTopUp ? 0.01 : 0;
    if (!ui::numberInRange(value, minimum, MaxAmount)) {
        ui::refuseInput(edAmount, FTopUp ? tr("The top-up must be a positive amount of %1.").arg(FCurrency)
                                         : tr("The deposit must be 0 or a positive amount of %1.").arg(FCurrency));
        return;
    }
    // Stored before the dialog closes, so a caller that sees it accepted reads the checked amount.
    FAmount = value.toDouble();
    QDialog::accept();
}
