#pragma once

#include "shop/cashUp.h"

#include <QDialog>

class QLabel;
class TShop;

namespace ui {
class MoneyEdit;
}

// The count of the drawer that closes the signed-in operator's shift: the operator types
// the cash the drawer holds, without being shown what the counter's money expects. OK
// stores the count with what was expected and the difference; the shift's report is then
// the dialog's Report(). A refused store leaves the dialog open and the shift open.
class TfCashUp : public QDialog
{
    Q_OBJECT
public:
    TfCashUp(TShop& AShop, QWidget* AParent = nullptr);

    void accept() override;
    const TCashUp& Result() const { return FResult; }
    // The closed shift's figures, one line each, for the box that follows the count.
    QString Report() const;

    ui::MoneyEdit* edCounted = nullptr;

private:
    QString Money(double AValue) const;

    TShop& FShop;
    QString FCurrency;
    TCashUp FResult;
};
