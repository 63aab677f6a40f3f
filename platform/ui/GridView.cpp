/*
 * Shows a GridModel in a table with a footer below it, and keeps the table's current row and the
 * data set's cursor together. The model's currentRowChanged leads to showCurrentRow and the
 * table's to moveDataSet; the following flag keeps the first from setting off the second. A
 * caption click or a search changes the stored order, which applyRowOrder turns into the model's
 * row map. A reset of the model comes back through rowsReset, which applies the order again and
 * fits the columns. Column and footer calls are passed on to the model, the table or the footer.
 */
#include "platform/ui/GridView.h"

#include "platform/ui/CaptionRoom.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/GridFooter.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/NoFocusRectDelegate.h"
#include "platform/xls/Workbook.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

GridView::GridView(QWidget* parent)
    : QWidget(parent), rowsModel(new GridModel(this)), table(new QTableView(this))
{
    table->setModel(rowsModel);
    table->setItemDelegate(new NoFocusRectDelegate(table));
    showFocusFrame(table);
    new CaptionRoom(table->horizontalHeader());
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
    // The selection model exists only since setModel above; giving the table another model would
    // replace it and leave this connection on the old one.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { moveDataSet(index.row()); });
    connect(table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
    table->installEventFilter(this);
    connect(rowsModel, &QAbstractItemModel::modelReset, this, &GridView::rowsReset);
    connect(columnsHeader, &QHeaderView::sectionClicked, this, &GridView::sortBy);
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row opens it as a double click does, for a hand that stays on the keyboard.
    if (watched == table && event->type() == QEvent::KeyPress && table->currentIndex().isValid()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit rowDoubleClicked(table->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GridView::setSortable(bool sortable)
{
    QHeaderView* columnsHeader = table->horizontalHeader();
    columnsHeader->setSectionsClickable(sortable);
    columnsHeader->setSortIndicatorShown(sortable);
    columnsHeader->setSortIndicator(-1, Qt::AscendingOrder);
}

void GridView::sortBy(int column)
{
    if (column < 0 || column >= rowsModel->columnCount())
        return;
    const GridColumn& shown = rowsModel->column(column);
    // Compared before sortField is overwritten below. Clicks on one caption give ascending,
    // descending, ascending: the first finds another field, the second the same field not yet
    // reversed, the third the same field reversed.
    order.descending = order.sortField == shown.field && !order.descending;
    order.sortField = shown.field;
    order.sortDisplay = shown.display;
    table->horizontalHeader()->setSortIndicator(column, order.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    ordered = true;
    applyRowOrder();
}

void GridView::setSearch(const QString& text, const QStringList& fields)
{
    order.search = text;
    order.searchFields = fields;
    ordered = true;
    applyRowOrder();
}

// The data set was read again (or the order changed): the rows shown follow the order.
void GridView::rowsReset()
{
    // setRowMap resets the model too, and that reset arrives here with ordering set. Both branches
    // then do nothing: applyRowOrder would otherwise call itself without end, and it fits the
    // columns itself once the map is in place.
    if (ordered && !ordering)
        applyRowOrder();
    else if (fitted && !ordering)
        fitColumns();
}

void GridView::applyRowOrder()
{
    DataSource* source = rowsModel->dataSource();
    const db::DataSet* set = source ? source->dataSet() : nullptr;
    if (!set)
        return;
    ordering = true;
    // The order yields the data set's row numbers, which become the model's row map. A map holds
    // only until the next reset of the data set, so it is worked out afresh each time.
    rowsModel->setRowMap(order.rows(*set));
    ordering = false;
    if (fitted)
        fitColumns();
}

void GridView::setColumnsFitted(bool fit)
{
    fitted = fit;
    if (fitted)
        fitColumns();
}

void GridView::fitColumns()
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    ui::fitColumns(*table->horizontalHeader(), *rowsModel);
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

void GridView::setColumnCaption(int index, const QString& caption)
{
    rowsModel->setColumnCaption(index, caption);
    emit columnsChanged();
}

void GridView::setColumnVisible(int index, bool visible)
{
    table->setColumnHidden(index, !visible);
    footer->update();
    emit columnsChanged();
}

QList<int> GridView::shownColumns() const
{
    QList<int> shown;
    const QHeaderView* header = table->horizontalHeader();
    // Walks the places on screen and turns each into the model's column. With columns shown in the
    // order 2, 0, 1 and column 0 hidden, the result is 2, 1.
    for (int visual = 0; visual < header->count(); ++visual)
        if (const int logical = header->logicalIndex(visual); !header->isSectionHidden(logical))
            shown.append(logical);
    return shown;
}

bool GridView::isColumnVisible(int index) const
{
    return !table->isColumnHidden(index);
}

bool GridView::exportTo(xls::Workbook& book, const std::function<bool(int, int)>& step) const
{
    const GridExport rows(*rowsModel, *table->horizontalHeader());
    rows.writeTo(book);
    const int count = rowsModel->rowCount();
    for (int row = 0; row < count; ++row) {
        // step is asked before rows 0, 256, 512 and so on: 600 rows give three calls, and no call
        // reports the full count. On false, what was written so far stays in the book.
        if (step && row % 256 == 0 && !step(row, count))
            return false;
        rows.writeRow(book, row);
    }
    return true;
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
    // setCurrentIndex and clear signal the change before they return, so moveDataSet runs while
    // this is set and leaves the cursor alone.
    following = true;
    QItemSelectionModel* selection = table->selectionModel();
    if (row < 0 || row >= rowsModel->rowCount()) {
        selection->clear();
    } else {
        // Keeps the column the user was in, so the view does not jump sideways; without a current
        // cell its column is -1 and becomes 0.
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
    // Under a sort or a search the two row numbers differ: with the map 4, 7, 9 the table's row 1
    // is the data set's row 7. A cursor already there is not set again.
    const int dataSetRow = rowsModel->dataSetRow(row);
    if (set && set->isActive() && dataSetRow >= 0 && set->recNo() != dataSetRow)
        set->setRecNo(dataSetRow);
}

} // namespace ui
