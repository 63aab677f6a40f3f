#pragma once

#include "platform/ui/UnsavedChanges.h"

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace db {
class Database;
}

// The small list of extra items the counter sells with a session (a coffee, a printed
// page): name, net price in the local currency and VAT percentage. OK checks every row,
// naming the row and the field that is wrong, and replaces the list in one transaction,
// with a journal entry under the operator for each item added, changed (its price or VAT
// before and after) or removed; an item is known by its name. Payments keep their own
// copy of each item sold, so a changed list changes no payment.
class TfExtraItems : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxName = 60;
    static constexpr double MaxPrice = 1000000;

    // Reads the list; throws db::DatabaseError. AOperatorID is the administrator signed in.
    TfExtraItems(db::Database& ADatabase, int AOperatorID, QWidget* AParent = nullptr);

    void accept() override;
    // Escape and the title bar's close ask about unsaved changes; Cancel discards them.
    void reject() override;
    void AddRow(const QString& AName = {}, const QString& APrice = {}, const QString& AVat = {});

    QTableWidget* grItems = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;

private:
    bool CheckRow(int ARow, QString& AName, double& APrice, double& AVat);

    db::Database& FDatabase;
    int FOperatorID;
    ui::UnsavedChanges FChanges{this};
};
