#include "platform/ui/GridView.h"

#include "platform/ui/DataSource.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/GridFooter.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/NoFocusRectDelegate.h"
#include "platform/xls/Workbook.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

GridView::GridView(QWidget* parent)
    : QWidget(parent), rowsModel(new GridModel(this)), table(new QTableView(this))
{
    table->setModel(rowsModel);
    table->setItemDelegate(new NoFocusRectDelegate(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->setSortingEnabled(false);

    QHeaderView* rowsHeader = table->verticalHeader();
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);   // no per-row measuring, whatever the length
    rowsHeader->setDefaultSectionSize(table->fontMetrics().height() + 6);
    rowsHeader->setFixedWidth(14);
    rowsHeader->setDefaultAlignment(Qt::AlignCenter);
    rowsHeader->setSectionsClickable(false);

    QHeaderView* columnsHeader = table->horizontalHeader();
    QFont bold = columnsHeader->font();
    bold.setBold(true);
    columnsHeader->setFont(bold);
    columnsHeader->setHighlightSections(false);
    columnsHeader->setSectionsClickable(false);
    columnsHeader->setStretchLastSection(false);

    footer = new GridFooter(table, table->horizontalHeader(), rowsModel, this);
    footer->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table, 1);
    layout->addWidget(footer);

    connect(rowsModel, &GridModel::currentRowChanged, this, &GridView::showCurrentRow);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { moveDataSet(index.row()); });
    connect(table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
}

void GridView::setDataSource(DataSource* source)
{
    rowsModel->setDataSource(source);
}

DataSource* GridView::dataSource() const
{
    return rowsModel->dataSource();
}

int GridView::addColumn(const GridColumn& column)
{
    const int index = rowsModel->addColumn(column);
    if (column.width > 0)
        table->horizontalHeader()->resizeSection(index, column.width);
    return index;
}

int GridView::columnCount() const
{
    return rowsModel->columnCount();
}

const GridColumn& GridView::column(int index) const
{
    return rowsModel->column(index);
}

int GridView::columnIndex(const QString& name) const
{
    return rowsModel->columnIndex(name);
}

void GridView::setColumnField(int index, const QString& field)
{
    rowsModel->setColumnField(index, field);
    emit columnsChanged();
}

void GridView::setColumnVisible(int index, bool visible)
{
    table->setColumnHidden(index, !visible);
    footer->update();
    emit columnsChanged();
}

bool GridView::isColumnVisible(int index) const
{
    return !table->isColumnHidden(index);
}

void GridView::exportTo(xls::Workbook& book) const
{
    const GridExport rows(*rowsModel, *table->horizontalHeader());
    rows.writeTo(book);
    for (int row = 0; row < rowsModel->rowCount(); ++row)
        rows.writeRow(book, row);
}

void GridView::setFooterVisible(bool visible)
{
    footer->setVisible(visible);
}

bool GridView::isFooterVisible() const
{
    return !footer->isHidden();
}

QString GridView::footerText(int column) const
{
    return rowsModel->footerText(column);
}

// The data set's cursor moved: select its row.
void GridView::showCurrentRow(int row)
{
    following = true;
    QItemSelectionModel* selection = table->selectionModel();
    if (row < 0 || row >= rowsModel->rowCount()) {
        selection->clear();
    } else {
        const int column = std::max(table->currentIndex().column(), 0);
        selection->setCurrentIndex(rowsModel->index(row, column),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->scrollTo(rowsModel->index(row, column));
    }
    following = false;
}

// The user picked a row: move the data set's cursor there.
void GridView::moveDataSet(int row)
{
    if (following || row < 0 || rowsModel->isUpdating())
        return;
    DataSource* source = rowsModel->dataSource();
    db::DataSet* set = source ? source->dataSet() : nullptr;
    const int dataSetRow = rowsModel->dataSetRow(row);
    if (set && set->isActive() && dataSetRow >= 0 && set->recNo() != dataSetRow)
        set->setRecNo(dataSetRow);
}

} // namespace ui
