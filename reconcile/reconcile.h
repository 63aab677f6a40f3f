#pragma once

#include "platform/db/DataSet.h"
#include "reconcile/ReconcileQueries.h"

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QTextDocument;
class TShop;

namespace ui {
class DataSource;
class Grid;
class GridView;
}

// The provider's call records against the calls stored here, for administrators: imports
// a provider's file by the kept column mapping, keeps each import with its result, and
// shows the kept imports with, for the one chosen, its lines (matched, matched with a
// difference, not found here, not billed there) and its totals by day, booth and
// operator; prints them, saves them as PDF and exports them like the calls. An MDI child
// created by the main window's command, at most one at a time; fReconcile points at it
// until it is destroyed. It writes only the reconciliation's own tables.
class TfReconcile : public QWidget
{
    Q_OBJECT
public:
    explicit TfReconcile(TShop& shop, QWidget* parent = nullptr);
    ~TfReconcile() override;

    // False when the kept imports could not be read: the failure has been shown and the
    // window must not be shown.
    bool Opened() const { return FOpened; }

    // The result's levels, in the order of their tabs.
    enum TLevel { Lines, Days, Booths, Operators };
    db::DataSet dsetImports;
    db::DataSet& Level(TLevel ALevel);
    ui::GridView& View(TLevel ALevel);
    void ShowLevel(TLevel ALevel);
    // The shown level of the chosen import as printed: heading with the result, table.
    void BuildDocument(QTextDocument& ADocument);

    ui::GridView* grImports = nullptr;
    ui::Grid* grResult = nullptr;
    QLabel* lbResult = nullptr;
    QAction* aImport = nullptr;
    QAction* aPrint = nullptr;
    QAction* aSaveAsPdf = nullptr;
    QAction* aExportToExcel = nullptr;
    QAction* aClose = nullptr;

    void aImportExecute();
    void aPrintExecute();
    void aSaveAsPdfExecute();
    void aExportToExcelExecute();
    void aCloseExecute();

private:
    struct TLevelRows
    {
        std::unique_ptr<db::DataSet> Rows;
        ui::DataSource* Source = nullptr;
        ui::GridView* View = nullptr;
    };

    void CreateActions();
    void CreateGrids();
    void FormCreate();
    void ImportChosen();
    void Import(const QString& AFileName);
    QString ResultText() const;
    QString FileStem() const;

    TShop& FShop;
    ui::DataSource* dsourceImports = nullptr;
    std::array<TLevelRows, 4> FLevels;
    bool FOpened = false;
};

extern TfReconcile* fReconcile;
