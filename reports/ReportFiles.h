#pragma once

#include <QString>

#include <functional>

class QTextDocument;
class QWidget;

namespace ui {
class GridView;
}

// The save dialogs' texts, translated by the window that offers them.
struct TReportPdfTexts
{
    QString Caption;
    QString Filter;
    QString Saved; // "%1" is the file
};

struct TReportExcelTexts
{
    QString Caption;
    QString XlsxFilter;
    QString XlsFilter;
    QString Exporting; // "%1" is the file
    QString Saved;     // "%1" is the file
};

// Asks where to save the report as PDF (offering AFileStem in the folder saved in last),
// builds it and writes it there, and says where; a file that cannot be written is said in
// a box.
void SaveReportPdfAs(QWidget* AParent, const TReportPdfTexts& ATexts, const QString& AFileStem,
                     const std::function<void(QTextDocument&)>& ABuild);

// Asks for an .xlsx or .xls file (in the folder saved in last) and writes the grid's rows
// to it, saying where; stopping the progress drops the rows not yet written and the file
// is then not saved.
void ExportReportToExcel(QWidget* AParent, const TReportExcelTexts& ATexts, const QString& AFileStem,
                         const ui::GridView& AGrid);
