#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TShop;

namespace ui {
class MoneyEdit;
}

// Sets one pricing figure (selling price, margin or margin percent, and optionally the
// connection fee) on every rate of the group selected in the rates window, typed in
// euro or in the local currency. Created once at start; every opening starts from the
// same defaults.
class TfEditRates : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MethodSellingPrice = 1;
    static constexpr int MethodMargin = 2;
    static constexpr int MethodMarginPercent = 3;

    explicit TfEditRates(TShop& AShop, QWidget* AParent = nullptr);

    // Shows the dialog modally over the rates window's selected group; OK runs the change.
    int Execute();

    // What OK passes to the procedure, from the choices shown.
    double KoefEuro() const;
    double KoefLocal() const;
    int Method() const;
    double Value() const;
    double ConnectionFee() const;

    QLabel* lbCurrency = nullptr;
    QRadioButton* rbEuro = nullptr;
    QRadioButton* rbLocal = nullptr;
    QRadioButton* rbSellingPrice = nullptr;
    QRadioButton* rbMargin = nullptr;
    QRadioButton* rbMarginPercent = nullptr;
    QCheckBox* cbConnectionFee = nullptr;
    ui::MoneyEdit* edSellingPrice = nullptr;
    ui::MoneyEdit* edMargin = nullptr;
    ui::MoneyEdit* edMarginPercent = nullptr;
    ui::MoneyEdit* edConnectionFee = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Made on first use, so creating the dialog at start costs nothing.
    void CreateControls();
    void FormShow();
    void UpdateEnabling();
    void btnOkClick();
    QString Summary() const;
    void RunChange();

    TShop& FShop;
};

extern TfEditRates* fEditRates;
