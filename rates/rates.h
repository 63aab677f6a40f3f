#pragma once

#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class TShop;

namespace ui {
class DbLabel;
class DbLookupComboBox;
class Grid;
class GridView;
}

// The rate groups and the rates of the selected group, in euro or in the local
// currency, with every change of them: groups, fetching the service's prices, one
// rate, all rates, recalculation. An MDI child created by the main window's command,
// at most one at a time; fRates points at it until it is destroyed.
class TfRates : public QWidget
{
    Q_OBJECT
public:
    explicit TfRates(TShop& shop, QWidget* parent = nullptr);
    ~TfRates() override;

    // False when a list could not be read: the failure has been shown and the window
    // must not be shown.
    bool Opened() const { return FOpened; }

    // Reads the selected group's rates again, staying on the same rate where it can; rows
    // read ahead (by a fetch) are shown instead of read.
    void ReloadRates(db::DataSet::Ahead AAhead = {});
    // Replaces the selected group's rates by the service's current prices, without asking,
    // at cost or keeping each route's margin percent.
    void FetchRates(bool AKeepMargins = false);

    // What a question about a bulk change says of the selected group.
    int StoredRatesCount();
    QString GroupName();
    static QString RoutesText(int ACount);
    // Offers the undo command when there is a change to undo.
    void UpdateUndo();

    db::DataSet dsetRatesGroups;
    db::DataSet dsetRates;
    ui::DataSource dsourceRatesGroups;
    ui::DataSource dsourceRates;
    ui::DbLookupComboBox* lcbRatesGroup = nullptr;
    ui::DbLabel* dblbVAT = nullptr;
    QLabel* lbCurrencyLegend = nullptr;
    QRadioButton* rbEUR = nullptr;
    QRadioButton* rbLocal = nullptr;
    QLabel* lbExchangeRate = nullptr;
    QLineEdit* edSearch = nullptr;   // narrows the list to routes or names containing it
    ui::Grid* grRates = nullptr;
    ui::GridView* grdbtvRates = nullptr;
    QAction* aRatesGroupAdd = nullptr;
    QAction* aRatesGroupDelete = nullptr;
    QAction* aRatesGroupEdit = nullptr;
    QAction* aRatesChangeFetch = nullptr;
    QAction* aRatesChangeAll = nullptr;
    QAction* aRatesChangeSingle = nullptr;
    QAction* aRatesRecalculate = nullptr;
    QAction* aRatesUndo = nullptr;
    QAction* aRatesClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateDataSets();
    void CreateActions();
    void CreateControls();
    void CreateGrid();
    void FormCreate();
    bool OpenList(db::DataSet& AList, const char* AName, const QString& AFailure);

    void lcbRatesGroupPropertiesEditValueChanged();
    // Shows the selected group's rates: the rows read ahead when there are any.
    void ShowGroupRates(db::DataSet::Ahead AAhead);
    void OnChangeCurrency();
    void SettingsChanged();
    void ShowCurrencySettings();
    void BindMoneyColumns(bool AEuro);
    bool GroupLocated();
    bool CloseEditor();

    void aRatesGroupAddExecute();
    void aRatesGroupDeleteExecute();
    void aRatesGroupEditExecute();
    void aRatesChangeFetchExecute();
    void aRatesChangeAllExecute();
    void aRatesChangeSingleExecute();
    void aRatesRecalculateExecute();
    void aRatesUndoExecute();
    void aRatesCloseExecute();
    bool PostGroup();

    TShop& FShop;
    bool FOpened = false;
};

extern TfRates* fRates;
