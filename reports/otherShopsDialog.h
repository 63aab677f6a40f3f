#pragma once

#include "reports/OtherShops.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// The owner's list of other shops: a name and a dbname a row. OK only for a list whose
// every shop has a name of its own and a dbname.
class TfOtherShops : public QDialog
{
    Q_OBJECT
public:
    TfOtherShops(const QList<TOtherShop>& AShops, QWidget* AParent = nullptr);

    QList<TOtherShop> Shops() const;

    QTableWidget* grShops = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnAddClick();
    void btnRemoveClick();
    void btnOkClick();
};
