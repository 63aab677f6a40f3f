#pragma once

#include "platform/ui/UnsavedChanges.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TShop;

namespace ui {
class DataSource;
class DbLineEdit;
class DbMoneyEdit;
}

// Shows one rate group's name and VAT to add, edit or confirm the deletion of the
// group. Created once at start and reused; the caller posts, deletes or cancels the
// row by the result, and a Cancel drops whatever was typed in any mode.
class TfRatesGroupAddEdit : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ModeAdd = 1;
    static constexpr int ModeEdit = 2;
    static constexpr int ModeDelete = 3;

    explicit TfRatesGroupAddEdit(TShop& AShop, QWidget* AParent = nullptr);

    // ASummary says, when deleting, what goes with the group.
    int Execute(int AMode, ui::DataSource* ADataSource, const QString& ASummary = QString());
    // Escape and the title bar's close ask about unsaved changes; Cancel discards them.
    void reject() override;

    QLabel* imgAdd = nullptr;
    QLabel* imgEdit = nullptr;
    QLabel* imgDelete = nullptr;
    QLabel* lbRatesGroupName = nullptr;
    ui::DbLineEdit* dbedRatesGroupName = nullptr;
    QLabel* lbVAT = nullptr;
    QLabel* lbPercent = nullptr;
    QLabel* lbSummary = nullptr;
    ui::DbMoneyEdit* edVAT = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Made on first use, so creating the dialog at start costs nothing.
    void CreateControls();
    void btnOkClick();

    TShop& FShop;
    ui::UnsavedChanges FChanges{this};
    int FMode = ModeAdd;
};

extern TfRatesGroupAddEdit* fRatesGroupAddEdit;
