#pragma once

#include "history/PeriodPicker.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"
#include "shop/paymentCorrections.h"

#include <QWidget>

class QAction;
class QDateEdit;
class TShop;

namespace ui {
class Grid;
class GridView;
}

// The payments the counter took in a period: when, for which booth, who took the money,
// the currency it was counted in, the calls, extras and rounding, what was due, the deposit, the amount paid and what was
// given back, then what its voids and refunds gave back and why. Void... and Refund... correct
// the payment chosen. An MDI child made by History > Payments; fPayments points at the open one.
class TfPayments : public QWidget
{
    Q_OBJECT
public:
    explicit TfPayments(TShop& AShop, QWidget* AParent = nullptr);
    ~TfPayments() override;

    bool Opened() const { return FOpened; }
    void btnRefreshClick();

    db::DataSet dsetPayments;
    ui::DataSource dsourcePayments;
    TPeriodPicker Days;
    ui::GridView* grdbtvPayments = nullptr;
    QAction* aRefresh = nullptr;
    QAction* aVoid = nullptr;
    QAction* aRefund = nullptr;
    QAction* aClose = nullptr;

private:
    void CreateGrid();
    void UpdateActions();
    void Correct(TCorrectionKind AKind);

    TShop& FShop;

    bool FOpened = false;
};

extern TfPayments* fPayments;
