#pragma once

#include "shop/checkoutTotals.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TExtrasPicker;
class TShop;

namespace ui {
class MoneyEdit;
}

// A sale of extra items at the counter without a booth session (a coffee sold over the
// counter): how many of each item, the total rounded up by the shop's step, the amount
// paid and the change, with the checkout's rules. Pay stores the sale through the session
// ledger, under the operator signed in and in the counter's currency, with its journal
// entry; a refused write leaves the dialog open and nothing stored. The receipt is
// printed by whoever opened the dialog, once it is accepted. The customer display follows
// it as it follows a checkout (TfCheckout::Watched).
class TfCounterSale : public QDialog
{
    Q_OBJECT
public:
    // Reads the extra items; throws db::DatabaseError.
    explicit TfCounterSale(TShop& AShop, QWidget* AParent = nullptr);
    ~TfCounterSale() override;

    const TCheckoutTotals& Totals() const { return FTotals; }
    // The sale's payment once Pay stored it; 0 before.
    int PaymentID() const { return FPaymentID; }
    void accept() override;

    TExtrasPicker* grExtras = nullptr;
    QLabel* lbExtras = nullptr;
    QLabel* lbRounding = nullptr;
    QLabel* lbDue = nullptr;
    ui::MoneyEdit* edPaid = nullptr;
    QLabel* lbChange = nullptr;
    QPushButton* btnPay = nullptr;

private:
    void Recalculate();
    void Tell(bool ADone) const;
    QString Money(double AValue) const;

    TShop& FShop;
    QString FCurrency;
    TCheckoutTotals FTotals;
    int FPaymentID = 0;
};
