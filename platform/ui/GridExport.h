#pragma once

#include "platform/xls/Workbook.h"

#include <QStringList>
#include <QVector>

class QHeaderView;

namespace ui {

class GridModel;

// A grid level's visible columns in their on-screen order, and its rows as the texts
// the cells show (a book of texts) or as their values in the columns' formats (a typed
// book): what an export writes.
class GridExport
{
public:
    GridExport(const GridModel& model, const QHeaderView& header);

    QStringList captions() const;
    QVector<int> widths() const;
    QStringList texts(int row) const;
    QVector<xls::Cell> cells(int row) const;
    QVector<xls::ColumnTotal> totals() const;
    QVector<xls::CellFormat> formats() const;
    // Writes the captions, the totals a typed book adds, and every row.
    void writeTo(xls::Workbook& book, int keyColumn = -1) const;
    // One row as the book takes it, shifted right by indent empty cells.
    void writeRow(xls::Workbook& book, int row, int indent = 0) const;

private:
    const GridModel& model;
    QVector<int> columns;
    QVector<int> sizes;
};

} // namespace ui
