#pragma once

#include "history/PeriodPicker.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"

#include <QWidget>

class QAction;
class QDateEdit;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class THeldCallsView;
class TShop;

namespace ui {
class Grid;
class GridView;
class MasterDetailView;
}

// The shop's history: the booth sessions of a date range with their calls, grouped
// under their sessions or one call a row, with every amount in euro or in the local
// currency; reprints a session's invoice and exports what it shows to a spreadsheet.
// Read-only. An MDI child created by the main window's command, at most one at a
// time; fCalls points at it until it is destroyed.
class TfCalls : public QWidget
{
    Q_OBJECT
public:
    explicit TfCalls(TShop& shop, QWidget* parent = nullptr);
    ~TfCalls() override;

    void btnRefreshClick();
    void SelectCurrency();
    void WMSettingsChanged();
    void WMDatabaseEvent(qintptr AParam);
    void aPrintInvoiceExecute();
    void aPrintCallDetailExecute();
    void aTakePaymentExecute();
    void aExportToExcelExecute();
    void aCloseExecute();

    db::DataSet dsetSessions;
    db::DataSet dsetCalls;
    db::DataSet dsetSessionsCalls;
    ui::DataSource dsourceSessions;
    ui::DataSource dsourceCalls;
    ui::DataSource dsourceSessionsCalls;

    QWidget* pnlBottom = nullptr;
    TPeriodPicker Days;
    QPushButton* btnRefresh = nullptr;
    QLineEdit* edSearch = nullptr;
    QLabel* lbCurrencyLegend = nullptr;
    QRadioButton* rbEuro = nullptr;
    QRadioButton* rbLocal = nullptr;
    ui::Grid* grSessions = nullptr;
    ui::MasterDetailView* grdbtvSessions = nullptr;
    ui::GridView* grdbtvCalls = nullptr;
    ui::GridView* grdbtvSessionsCalls = nullptr;
    QAction* aPrintInvoice = nullptr;
    QAction* aPrintCallDetail = nullptr;
    QAction* aTakePayment = nullptr;
    QAction* aExportToExcel = nullptr;
    QAction* aClose = nullptr;
    QFileDialog* SaveDialog = nullptr;
    // The calls held aside at their stops, in a tab of their own.
    THeldCallsView* HeldCalls = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateDataSets();
    void CreateActions();
    void CreateFilterPanel();
    void CreateGrid();
    void FormShow();
    void Reopen(db::DataSet& ADataSet);
    void LoadUngroupedWhenShown();

    bool FUngroupedPending = false;

    TShop& FShop;
    bool FShown = false;
};

extern TfCalls* fCalls;
