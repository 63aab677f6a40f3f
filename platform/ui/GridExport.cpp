/*
 * Turns a grid level's visible columns and its rows into what a workbook takes. The constructor
 * records which columns are shown, in which order and how wide, and the other methods walk that
 * list, so captions, widths, cells, totals and formats agree position by position. writeTo sets up
 * the columns and, in a typed book, the totals; the rows follow one at a time through writeRow.
 */
#include "platform/ui/GridExport.h"

#include "platform/ui/FieldDisplay.h"
#include "platform/ui/GridModel.h"

#include <QHeaderView>

namespace ui {

GridExport::GridExport(const GridModel& model, const QHeaderView& header) : model(model)
{
    // Walks the positions on screen and keeps model columns: with columns 0, 1 and 2, the last
    // dragged to the front and 1 hidden, the list becomes 2, 0. Later changes to the header do not
    // reach this object.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (logical < 0 || logical >= model.columnCount() || header.isSectionHidden(logical))
            continue;
        columns.append(logical);
        sizes.append(header.sectionSize(logical));
    }
}

QStringList GridExport::captions() const
{
    QStringList result;
    for (const int column : columns)
        result.append(model.column(column).caption);
    return result;
}

QVector<int> GridExport::widths() const
{
    return sizes;
}

QStringList GridExport::texts(int row) const
{
    QStringList result;
    result.reserve(columns.size());
    for (const int column : columns)
        result.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
    return result;
}

namespace {

xls::CellFormat FormatOf(Display display)
{
    switch (display) {
    case Display::Money:
        return xls::CellFormat::Money;
    case Display::OneDecimal:
        return xls::CellFormat::OneDecimal;
    case Display::TimeOfDay:
        return xls::CellFormat::Length;
    case Display::Text:
    case Display::CheckBox:
        break;
    }
    return xls::CellFormat::General;
}

} // namespace

QVector<xls::Cell> GridExport::cells(int row) const
{
    QVector<xls::Cell> result;
    result.reserve(columns.size());
    for (const int column : columns)
        result.append({model.data(model.index(row, column), Qt::EditRole), FormatOf(model.column(column).display)});
    return result;
}

// A column without a summary still gets a None entry, which keeps the totals in step with the
// columns.
QVector<xls::ColumnTotal> GridExport::totals() const
{
    QVector<xls::ColumnTotal> result;
    for (const int column : columns) {
        switch (model.column(column).footer.kind) {
        case FooterSummary::Kind::Sum:
            result.append(xls::ColumnTotal::Sum);
            break;
        case FooterSummary::Kind::Count:
            result.append(xls::ColumnTotal::Count);
            break;
        case FooterSummary::Kind::None:
            result.append(xls::ColumnTotal::None);
            break;
        }
    }
    return result;
}

QVector<xls::CellFormat> GridExport::formats() const
{
    QVector<xls::CellFormat> result;
    for (const int column : columns)
        result.append(FormatOf(model.column(column).display));
    return result;
}

void GridExport::writeTo(xls::Workbook& book, int keyColumn) const
{
    book.setColumns(captions(), widths());
    if (book.typed())
        book.setTotals(totals(), formats(), keyColumn);
}

void GridExport::writeRow(xls::Workbook& book, int row, int indent) const
{
    // The indent cells come before the row's own: with indent 1, a row of two columns is written
    // as three cells, the first one empty.
    if (book.typed())
        book.addCells(QVector<xls::Cell>(indent) + cells(row));
    else
        book.addRow(QStringList(QList<QString>(indent)) + texts(row));
}

} // namespace ui
