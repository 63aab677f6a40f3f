/*
 * Decides when sheets begin and end, and leaves the writing to the derived class through its
 * virtual methods. Each added row passes through nextRow(), which opens a sheet when there is none
 * or the current one is full. Row 0 holds the captions, so dataRows doubles as the index of the
 * latest data row.
 */
#include "platform/xls/Workbook.h"

namespace xls {

Workbook::Workbook(int maxDataRowsPerSheet) : rowsPerSheet(maxDataRowsPerSheet) {}

Workbook::~Workbook() = default;

void Workbook::setColumns(const QStringList& columnCaptions, const QVector<int>& columnWidths)
{
    captions = columnCaptions;
    widths = columnWidths;
}

void Workbook::setTotals(const QVector<ColumnTotal>& columnTotals, const QVector<CellFormat>& formats, int keyColumn)
{
    totals = columnTotals;
    totalFormats = formats;
    totalsKeyColumn = keyColumn;
}

void Workbook::writeCells(int row, const QVector<Cell>& cells)
{
    QStringList texts;
    for (const Cell& cell : cells)
        texts.append(cell.value.toString());
    writeRow(row, texts);
}

void Workbook::endSheet(int) {}

void Workbook::nextSheet()
{
    if (sheets > 0)
        endSheet(dataRows);
    ++sheets;
    dataRows = 0;
    beginSheet(QStringLiteral("Sheet%1").arg(sheets), widths);
    writeRow(0, captions);
}

void Workbook::nextRow()
{
    if (sheets == 0 || dataRows == rowsPerSheet)
        nextSheet();
    ++dataRows;
}

void Workbook::addRow(const QStringList& cells)
{
    nextRow();
    writeRow(dataRows, cells);
}

void Workbook::addCells(const QVector<Cell>& cells)
{
    nextRow();
    writeCells(dataRows, cells);
}

void Workbook::save()
{
    // A book without rows still gets one sheet with its captions.
    if (sheets == 0)
        nextSheet();
    endSheet(dataRows);
    finish();
}

} // namespace xls
