#pragma once

#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"

#include <QCoreApplication>
#include <QWidget>

class QAction;
class TShop;

namespace db {
class DatabaseError;
}

namespace ui {
class Grid;
class GridView;
}

// The list of the shop's operator accounts with the commands to add, delete and edit
// one. An MDI child created by the main window's command, at most one at a time;
// fOperators points at it until it is destroyed.
class TfOperators : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TfOperators)
public:
    explicit TfOperators(TShop& shop, QWidget* parent = nullptr);
    ~TfOperators() override;

    // False when the list could not be read: the failure has been shown and the
    // window must not be shown.
    bool Opened() const { return FOpened; }

    db::DataSet dsetOperators;
    ui::DataSource dsourceOperators;
    ui::Grid* grOperators = nullptr;
    ui::GridView* grdbtvOperators = nullptr;
    QAction* aOperatorsAdd = nullptr;
    QAction* aOperatorsDelete = nullptr;
    QAction* aOperatorsEdit = nullptr;
    QAction* aOperatorsClose = nullptr;

private:
    void aOperatorsAddExecute();
    void aOperatorsDeleteExecute();
    void aOperatorsEditExecute();
    void aOperatorsCloseExecute();
    void CreateActions();
    void CreateGrid();
    void FormCreate();
    bool HasCurrentOperator() const;
    void Store();
    void Refused(const QString& AWhat, const db::DatabaseError& failure);
    bool HasSessions();
    void OfferInactive();

    TShop& FShop;
    bool FOpened = false;
};

extern TfOperators* fOperators;
