#pragma once

#include "shop/cashUp.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QSpinBox;
class TShop;

namespace ui {
class MoneyEdit;
}

// The count of the drawer that closes the signed-in operator's shift: the operator types
// the cash the drawer holds, or counts it note by note and coin by coin (the total then
// follows the pieces), without being shown what the counter's money expects. OK stores
// the count with what was expected and the difference. A refused store leaves the dialog
// open and the shift open.
class TfCashUp : public QDialog
{
    Q_OBJECT
public:
    TfCashUp(TShop& AShop, QWidget* AParent = nullptr);

    void accept() override;
    const TCashUp& Result() const { return FResult; }
    // The pieces typed for each note and coin, the largest first; none when the drawer
    // is counted as a total.
    QList<TDenominationCount> Pieces() const;

    ui::MoneyEdit* edCounted = nullptr;
    // Checked: the drawer is counted by denomination. Absent for a currency whose notes
    // and coins are not known.
    QGroupBox* gbDenominations = nullptr;
    QList<QSpinBox*> edPieces;

private:
    void PiecesChanged();

    TShop& FShop;
    QString FCurrency;
    QList<double> FFaceValues;
    TCashUp FResult;
};
