#pragma once

#include "shop/checkoutLive.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class TExtrasPicker;
class TShop;

namespace ui {
class MoneyEdit;
}

// The checkout of one stopped session: its calls as the stop billed them, the extra items
// taken from the administrator's list, each with its quantity, the total rounded up by the shop's step, the
// deposit taken, the amount paid and the change or the deposit given back. A discount, an
// amount or a percentage, goes up to the shop's limit (a percentage of the calls and
// extras; 0: none), and is stored with the payment under the operator signed in. Pay stores
// the payment in a transaction of its own (the session and its calls are stored already
// and stay as they are); a refused write leaves the dialog open and the session unpaid.
// Paid below what is to pay is refused: the customer pays in full or the session stays
// unpaid, to be paid later from the calls window.
class TfCheckout : public QDialog
{
    Q_OBJECT
public:
    // Reads the session, its deposits and the extra items; throws db::DatabaseError.
    TfCheckout(TShop& AShop, int ASessionID, QWidget* AParent = nullptr);
    ~TfCheckout() override;

    // Told every change of what the customer is asked for, the stored payment (Done), and
    // nothing when the checkout closes: the customer display follows it.
    static inline std::function<void(const std::optional<TCheckoutLive>&)> Watched;
    TCheckoutLive Live() const;

    const TCheckoutTotals& Totals() const { return FTotals; }
    void accept() override;

    TExtrasPicker* grExtras = nullptr;
    ui::MoneyEdit* edPaid = nullptr;
    QLabel* lbCalls = nullptr;
    QLabel* lbExtras = nullptr;
    ui::MoneyEdit* edDiscount = nullptr;   // empty: no discount
    QComboBox* cbDiscountKind = nullptr;   // an amount or a percentage
    QLabel* lbDiscount = nullptr;
    QLabel* lbRounding = nullptr;
    QLabel* lbDue = nullptr;
    QLabel* lbDeposit = nullptr;
    QLabel* lbToPay = nullptr;
    QLabel* lbChange = nullptr;
    QPushButton* btnPay = nullptr;

private:
    TDiscount TypedDiscount() const;
    // Says what is wrong with the discount typed and puts the focus on it; true when all is well.
    bool DiscountAllowed();
    void Recalculate();
    // Tells the customer display what the checkout shows: still being counted, or paid.
    enum class TStage { Counting, Paid };
    void Tell(TStage AStage) const;
    QString Money(double AValue) const;

    TShop& FShop;
    int FSessionID;
    QString FBoothNum;
    double FCallsLocal = 0;
    double FDepositLocal = 0;
    QString FCurrency;
    TCheckoutTotals FTotals;
};
