#pragma once

#include "reports/OtherShops.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// The owner's list of other shops: a name, a dbname, and the database user and password
// it is read with (none: this shop's own), the password never shown. OK only for a list
// whose every shop has a name of its own and a dbname.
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

private:
    // The shops as given, for what a row does not show: a kept password that could not
    // be opened stays kept unless one is typed.
    QList<TOtherShop> FGiven;
};
