#include "platform/xls/Workbook.h"

namespace xls {

Workbook::Workbook(int maxDataRowsPerSheet) : rowsPerSheet(maxDataRowsPerSheet) {}

Workbook::~Workbook() = default;

void Workbook::setColumns(const QStringList& columnCaptions, const QVector<int>& columnWidths)
{
    captions = columnCaptions;
    widths = columnWidths;
}

void Workbook::nextSheet()
{
    ++sheets;
    dataRows = 0;
    beginSheet(QStringLiteral("Sheet%1").arg(sheets), widths);
    writeRow(0, captions);
}

void Workbook::addRow(const QStringList& cells)
{
    if (sheets == 0 || dataRows == rowsPerSheet)
        nextSheet();
    ++dataRows;
    writeRow(dataRows, cells);
}

void Workbook::save()
{
    if (sheets == 0)
        nextSheet();
    finish();
}

} // namespace xls
