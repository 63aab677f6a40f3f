#pragma once

#include "platform/ui/UnsavedChanges.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TShop;

namespace ui {
class DataSource;
class DbCheckBox;
class DbLineEdit;
}

// Shows one operator's fields to add, edit or confirm the deletion of an operator.
// Created once at start and reused; each Execute binds it to the caller's data source
// and clears the password, so no typed password carries over to the next use.
class TfOperatorAddEdit : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TfOperatorAddEdit)
public:
    static constexpr int ModeNew = 1;
    static constexpr int ModeEdit = 2;
    static constexpr int ModeDelete = 3;

    explicit TfOperatorAddEdit(TShop& AShop, QWidget* parent = nullptr);

    // The caller has put the data set into the state the mode needs; returns the
    // dialog's result.
    int Execute(int AMode, ui::DataSource* ADataSource);
    // Escape and the title bar's close ask about unsaved changes; Cancel discards them.
    void reject() override;

    QLabel* imgAdd = nullptr;
    QLabel* ImgEdit = nullptr;
    QLabel* imgDelete = nullptr;
    QLabel* lbUsername = nullptr;
    QLabel* lbUserpass = nullptr;
    QLabel* lbFirstName = nullptr;
    QLabel* lbLastName = nullptr;
    ui::DbLineEdit* dbedUsername = nullptr;
    QLineEdit* edUserpass = nullptr;
    QLabel* lbUserpassAgain = nullptr;
    QLineEdit* edUserpassAgain = nullptr;   // the password typed a second time
    ui::DbLineEdit* dbedFirstName = nullptr;
    ui::DbLineEdit* dbedLastName = nullptr;
    ui::DbCheckBox* dbcbAdministrator = nullptr;
    ui::DbCheckBox* dbcbActive = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOkClick();
    bool UsernameTaken(const QString& AUsername) const;

    TShop& FShop;
    ui::UnsavedChanges FChanges{this};
    int FMode = ModeNew;
    ui::DataSource* FDataSource = nullptr;
};

extern TfOperatorAddEdit* fOperatorAddEdit;
