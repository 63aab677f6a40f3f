#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class TShop;

namespace db {
class DataSet;
}

namespace ui {
class DataSource;
class DbLabel;
class DbMoneyEdit;
}

// Changes the selling price, margin, margin percent and connection fee of one rate in
// either currency, keeping the other boxes consistent as the administrator types, and
// steps through the rates list. A tool window that stays on top, created once at start;
// the rates window opens it with ShowEditor and closes it before rewriting rates.
class TfEditRate : public QWidget
{
    Q_OBJECT
public:
    explicit TfEditRate(TShop& AShop, QWidget* AParent = nullptr);

    void ShowEditor(ui::DataSource* ADataSource);
    // Asks "Save changes?" about a change not saved yet: Yes saves it, also when the list
    // is read again while the question is open; No discards it. False when the save failed
    // (the change is kept, and said why). A question already open is not asked again.
    bool SettlePendingChange();

    QLabel* lbEuro = nullptr;
    QLabel* lbLocal = nullptr;
    ui::DbLabel* dbedRouteName = nullptr;
    ui::DbLabel* dbedRoute = nullptr;
    ui::DbMoneyEdit* dbedPurchasingPriceEuro = nullptr;
    ui::DbMoneyEdit* dbedPurchasingPriceLocal = nullptr;
    ui::DbMoneyEdit* dbedSellingPriceEuro = nullptr;
    ui::DbMoneyEdit* dbedSellingPriceLocal = nullptr;
    ui::DbMoneyEdit* dbedMarginEuro = nullptr;
    ui::DbMoneyEdit* dbedMarginLocal = nullptr;
    ui::DbMoneyEdit* dbedConnectionFeeEuro = nullptr;
    ui::DbMoneyEdit* dbedConnectionFeeLocal = nullptr;
    ui::DbMoneyEdit* dbedMarginPercent = nullptr;
    QCheckBox* cbAutoSave = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnRevert = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    using Amount = std::optional<double>;

    // Made on first use, so creating the editor at start costs nothing.
    void CreateControls();
    void BindControls(ui::DataSource* ADataSource);

    void OnChangeSellingPriceEuro();
    void OnChangeMarginEuro();
    void OnChangeConnectionFeeEuro();
    void OnChangeMarginPercent();
    void OnChangeSellingPriceLocal();
    void OnChangeMarginLocal();
    void OnChangeConnectionFeeLocal();
    void UpdateLocalFromEuro();
    void UpdateEuroFromLocal();
    void EnsureEditMode();
    template <typename Handler>
    void Changing(Handler AHandler);

    void btnPrevClick();
    void btnNextClick();
    void btnSaveClick();
    void btnRevertClick();
    // False when a pending change could not be saved: the editor then stays open.
    bool FormClose();
    void SettingsChanged();

    void DataSetBeforeScroll(db::DataSet& ADataSet);
    void DataSetAfterScroll(db::DataSet& ADataSet);
    void DataSetBeforePost(db::DataSet& ADataSet);

    db::DataSet* DataSet() const;
    Amount Get(const char* AField) const;
    void Put(const char* AField, const Amount& AValue);
    Amount MarginPercent(const Amount& ASelling, const Amount& APurchasing) const;

    QPointer<ui::DataSource> FDataSource;
    QMetaObject::Connection FSourceGone;
    bool FUpdating = false;
    bool FClosing = true;
    bool FSettling = false;
    double FExchangeRate = 1;
    double FInverseRate = 1;

    TShop& FShop;
};

extern TfEditRate* fEditRate;
