#pragma once

#include "shop/paymentCorrections.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class TShop;

namespace ui {
class MoneyEdit;
}

// The void or refund of one payment, at the counter: the payment and what is left of it,
// the amount to refund (a void gives back all that is left), the reason, and, when the
// operator signed in is no administrator, an administrator's name and password typed
// here to authorise it. OK stores it through the session ledger and opens the drawer; a
// wrong password or a refused store leaves the dialog open and the payment as it was.
class TfPaymentCorrection : public QDialog
{
    Q_OBJECT
public:
    // Reads the payment; throws db::DatabaseError.
    TfPaymentCorrection(TShop& AShop, int APaymentID, TCorrectionKind AKind, QWidget* AParent = nullptr);

    void accept() override;

    QLabel* lbPayment = nullptr;
    QLabel* lbLeft = nullptr;
    ui::MoneyEdit* edAmount = nullptr;       // a refund's only
    QLineEdit* edReason = nullptr;
    QComboBox* cbAdministrator = nullptr;    // none when an administrator is signed in
    QLineEdit* edPassword = nullptr;

private:
    void ShowPayment();
    // The administrator who authorises it, once the password typed is theirs; 0 when not.
    int Authoriser();
    // Says what a refused store means; true when the dialog stays open.
    bool TellRefusal(TCorrectionResult AResult);
    QString Money(double AValue) const;

    TShop& FShop;
    TCorrectionKind FKind;
    TCorrectablePayment FPayment;
};
