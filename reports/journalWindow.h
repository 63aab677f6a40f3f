#pragma once

#include "history/PeriodPicker.h"
#include "platform/db/DataSet.h"

#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QTextDocument;
class TShop;

namespace ui {
class DataSource;
class GridView;
}

// The journal for administrators: the entries of a period, of one operator or all, of
// one kind or all, printed, saved as PDF and exported like the calls. It only reads. An
// MDI child created by the main window's command, at most one at a time; fJournal points
// at it until it is destroyed.
class TfJournal : public QWidget
{
    Q_OBJECT
public:
    explicit TfJournal(TShop& shop, QWidget* parent = nullptr);
    ~TfJournal() override;

    // False when the journal could not be read: the failure has been shown and the window
    // must not be shown.
    bool Opened() const { return FOpened; }

    // Checks the whole chain and says whether it holds or where it breaks.
    static void VerifyJournal(TShop& AShop);
    // Journals an action that stores nothing else (a sign-in, a backup), by the operator
    // signed in. A journal that cannot be written is said; the action stands.
    static void Record(TShop& AShop, const char* AKind, const QString& ASubject, const QString& ABefore = {},
                       const QString& AAfter = {});

    // Reads the entries the filters choose.
    void ApplyFilters();
    void BuildDocument(QTextDocument& ADocument);

    db::DataSet dsetJournal;
    db::DataSet dsetOperators;
    ui::GridView* grJournal = nullptr;
    TPeriodPicker Days;
    QComboBox* cbOperator = nullptr;
    QComboBox* cbKind = nullptr;
    QAction* aRefresh = nullptr;
    QAction* aPrint = nullptr;
    QAction* aSaveAsPdf = nullptr;
    QAction* aExportToExcel = nullptr;
    QAction* aClose = nullptr;

    void aPrintExecute();
    void aSaveAsPdfExecute();
    void aExportToExcelExecute();
    void aCloseExecute();

private:
    void CreateActions();
    QWidget* CreateFilters();
    void CreateGrid();
    void FormCreate();
    QString FileStem() const;

    TShop& FShop;
    ui::DataSource* dsourceJournal = nullptr;
    bool FOpened = false;
};

extern TfJournal* fJournal;
