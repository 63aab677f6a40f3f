/*
 * Shows master rows in a tree and, under an expanded row, a GridView of that row's details placed
 * in its single child. rebuildDetails indexes the details by key, and hasDetails, detailHeight and
 * openDetail answer from that index. The grid given to setDetail is a pattern: its columns, footer
 * visibility and data source are carried over to each grid that is opened. expandedKeys remembers
 * open rows by key across a reload, and openDetails finds their grids. showCurrentRow and
 * moveMaster keep the tree's row and the data set's cursor together, with following guarding
 * against a loop.
 */
#include "platform/ui/MasterDetailView.h"

#include "platform/ui/CaptionRoom.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/GridFooter.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MasterDetailModel.h"
#include "platform/ui/NoFocusRectDelegate.h"
#include "platform/xls/Workbook.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kIndicatorWidth = 12;
constexpr int kExpanderWidth = 16;
constexpr int kMaxDetailRowsShown = 12;   // longer details scroll inside their own grid

// The branch area of a master row holds the row indicator and the expand button.
class MasterTree : public QTreeView
{
public:
    explicit MasterTree(const GridModel* master, QWidget* parent) : QTreeView(parent), master(master) {}

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        if (MasterDetailModel::isDetailPlace(index))
            return;
        painter->save();
        painter->setPen(palette().color(QPalette::Text));
        const QRect indicator(rect.left(), rect.top(), kIndicatorWidth, rect.height());
        if (index.row() == master->currentRow())
            painter->drawText(indicator, Qt::AlignCenter, QStringLiteral("\u25B6"));
        if (model()->hasChildren(index)) {
            // With rect.left() at 0 the indicator fills 0 to 11, and the box starts at 11 + 1 +
            // (16 - 9) / 2 = 15. The odd side gives it a middle pixel, 19, for the strokes to
            // cross in.
            const int side = 9;
            const QRect box(indicator.right() + 1 + (kExpanderWidth - side) / 2, rect.center().y() - side / 2, side, side);
            painter->setPen(palette().color(QPalette::Mid));
            painter->drawRect(box);
            painter->setPen(palette().color(QPalette::Text));
            const QPoint c = box.center();
            painter->drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
            if (!isExpanded(index))
                painter->drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
        }
        painter->restore();
    }

private:
    const GridModel* master;
};

// Master rows are one text line high without measuring them; a detail place is as high
// as its grid and as wide as the view, whatever the master's columns add up to.
class MasterDetailDelegate : public NoFocusRectDelegate
{
public:
    MasterDetailDelegate(MasterDetailView* view, QTreeView* tree) : NoFocusRectDelegate(tree), view(view), tree(tree) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The place's own row is 0 under every master row, so the height is asked for its parent.
        if (MasterDetailModel::isDetailPlace(index))
            return {0, view->detailHeight(index.parent().row())};
        return {0, tree->fontMetrics().height() + 6};
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        QRect rect = option.rect;
        // right() is the last pixel inside the rectangle: a viewport 800 wide ends at 799. The
        // larger value wins, so columns that reach past the view keep their width.
        rect.setRight(std::max(rect.right(), tree->viewport()->width() - 1));
        editor->setGeometry(rect);
    }

private:
    MasterDetailView* view;
    QTreeView* tree;
};

void setUpHeader(QHeaderView* header)
{
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
}

} // namespace

MasterDetailView::MasterDetailView(QWidget* parent)
    : QWidget(parent)
    , masterModel(new GridModel(this))
    , treeModel(new MasterDetailModel(masterModel, [this](int row) { return hasDetails(row); }, this))
    , tree(new MasterTree(masterModel, this))
{
    tree->setModel(treeModel);
    tree->setItemDelegate(new MasterDetailDelegate(this, tree));
    showFocusFrame(tree);
    new CaptionRoom(tree->header());
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);   // never measures every row
    tree->setUniformRowHeights(false);
    // These 28 pixels are the branch area that MasterTree::drawBranches fills, 12 for the
    // indicator and 16 for the button.
    tree->setIndentation(kIndicatorWidth + kExpanderWidth);
    tree->setRootIsDecorated(true);
    tree->setItemsExpandable(true);
    tree->setExpandsOnDoubleClick(true);
    tree->setWordWrap(false);
    tree->setAllColumnsShowFocus(true);
    setUpHeader(tree->header());

    footer = new GridFooter(tree, tree->header(), masterModel, this);
    footer->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tree, 1);
    layout->addWidget(footer);

    connect(masterModel, &GridModel::currentRowChanged, this, &MasterDetailView::showCurrentRow);
    // Connected after setModel, so the tree has already dropped its expansion and selection when
    // this puts them back. The current row comes last, so that it is scrolled to among rows that
    // are already open.
    connect(treeModel, &QAbstractItemModel::modelReset, this, [this] {
        if (fitted)
            fitColumns(*tree->header(), *masterModel, tree->indentation());
        restoreExpanded();
        showCurrentRow(masterModel->currentRow());
    });
    connect(tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& index) {
        // A detail place has row 0 under its parent; passed on, it would send the cursor to the
        // first master row.
        if (index.isValid() && !MasterDetailModel::isDetailPlace(index))
            moveMaster(index.row());
    });
    connect(tree, &QTreeView::expanded, this, &MasterDetailView::openDetail);
    connect(tree, &QTreeView::collapsed, this, &MasterDetailView::closeDetail);
}

MasterDetailView::~MasterDetailView()
{
    // The detail grids go with the tree; they must not outlive the level they describe.
    tree->setModel(nullptr);
}

void MasterDetailView::setColumnsFitted(bool fit)
{
    fitted = fit;
    if (fitted)
        fitColumns(*tree->header(), *masterModel, tree->indentation());
}

void MasterDetailView::setDataSource(DataSource* source)
{
    masterModel->setDataSource(source);
}

DataSource* MasterDetailView::dataSource() const
{
    return masterModel->dataSource();
}

int MasterDetailView::addColumn(const GridColumn& column)
{
    const int index = masterModel->addColumn(column);
    // The first column also holds the row indicator and the expand button.
    const int extra = index == 0 ? tree->indentation() : 0;
    // With an indentation of 28, a first column of width 100 gets 128 and one of width 0 gets the
    // default size plus 28. Another column of width 0 is left as the header made it.
    if (column.width > 0 || extra > 0)
        tree->header()->resizeSection(index, (column.width > 0 ? column.width : tree->header()->defaultSectionSize()) + extra);
    return index;
}

int MasterDetailView::columnCount() const
{
    return masterModel->columnCount();
}

const GridColumn& MasterDetailView::column(int index) const
{
    return masterModel->column(index);
}

int MasterDetailView::columnIndex(const QString& name) const
{
    return masterModel->columnIndex(name);
}

void MasterDetailView::setColumnField(int index, const QString& field)
{
    masterModel->setColumnField(index, field);
}

void MasterDetailView::setColumnCaption(int index, const QString& caption)
{
    masterModel->setColumnCaption(index, caption);
}

void MasterDetailView::setColumnVisible(int index, bool visible)
{
    tree->setColumnHidden(index, !visible);
    footer->update();
}

bool MasterDetailView::isColumnVisible(int index) const
{
    return !tree->isColumnHidden(index);
}

void MasterDetailView::setFooterVisible(bool visible)
{
    footer->setVisible(visible);
}

bool MasterDetailView::isFooterVisible() const
{
    return !footer->isHidden();
}

QString MasterDetailView::footerText(int column) const
{
    return masterModel->footerText(column);
}

// The view becomes the pattern's parent and keeps it hidden; it is read each time a detail is
// opened. Its data source is taken here, so it must be set on the grid before this call.
void MasterDetailView::setDetail(GridView* detail, const QString& masterKey, const QString& detailKey)
{
    detailLevel = detail;
    detail->setParent(this);
    detail->hide();
    masterKeyField = masterKey;
    detailKeyField = detailKey;
    connect(detail, &GridView::columnsChanged, this, &MasterDetailView::followDetailLevel);
    attachDetails();
}

// The details are indexed again whenever their data set is read, filtered or closed.
void MasterDetailView::attachDetails()
{
    // This runs again on each dataSetChanged, so the source's connections to this view are dropped
    // first; otherwise each change would add another and repeat the work.
    if (detailSource)
        disconnect(detailSource, nullptr, this, nullptr);
    detailSource = detailLevel ? detailLevel->dataSource() : nullptr;
    if (detailSource) {
        connect(detailSource, &DataSource::dataSetChanged, this, &MasterDetailView::attachDetails);
        if (db::DataSet* set = detailSource->dataSet())
            connect(set, &db::DataSet::reset, this, &MasterDetailView::rebuildDetails);
    }
    rebuildDetails();
}

// The index is built before detailsChanged, because hasDetails answers from it when the tree's
// rows are asked again. openDetails is emptied, but expandedKeys is kept, so that restoreExpanded
// can open the same rows again.
void MasterDetailView::rebuildDetails()
{
    db::DataSet* set = detailSource ? detailSource->dataSet() : nullptr;
    if (set)
        details.build(*set, detailKeyField);
    else
        details.clear();
    openDetails.clear();
    treeModel->detailsChanged();
}

// The master model is given no row map here, so its row number is also the data set's. Without an
// active data set, for a row out of range or for an absent field, the key is a null value.
QVariant MasterDetailView::masterKey(int masterRow) const
{
    const DataSource* source = masterModel->dataSource();
    const db::DataSet* set = source ? source->dataSet() : nullptr;
    if (!set || !set->isActive() || masterRow < 0 || masterRow >= set->rowCount())
        return {};
    const int field = set->fieldIndex(masterKeyField);
    return field < 0 ? QVariant() : set->value(masterRow, field);
}

bool MasterDetailView::hasDetails(int masterRow) const
{
    return detailLevel && details.has(masterKey(masterRow));
}

bool MasterDetailView::isExpanded(int masterRow) const
{
    return tree->isExpanded(treeModel->index(masterRow, 0));
}

void MasterDetailView::setExpanded(int masterRow, bool expanded)
{
    if (expanded && !hasDetails(masterRow))
        return;
    tree->setExpanded(treeModel->index(masterRow, 0), expanded);
}

GridView* MasterDetailView::detailView(int masterRow) const
{
    if (!isExpanded(masterRow))
        return nullptr;
    return openDetails.value(DetailRows::keyText(masterKey(masterRow)));
}

int MasterDetailView::detailHeight(int masterRow) const
{
    // Three details give 3 rows, thirty give 12. With a font 16 pixels high each row takes 22, so
    // those twelve need 264, to which the header, room for a horizontal scroll bar, the frame and
    // 2 more pixels are added. The row height repeats GridView's and must change with it.
    const int rows = std::min(int(details.of(masterKey(masterRow)).size()), kMaxDetailRowsShown);
    const int rowHeight = tree->fontMetrics().height() + 6;
    const int headerHeight = tree->header()->sizeHint().height();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return headerHeight + rows * rowHeight + scrollBar + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
}

void MasterDetailView::openDetail(const QModelIndex& index)
{
    // The tree can expand a row without passing through setExpanded, so the test is made here too.
    // The key is not stored yet, so such a row is not remembered as open.
    if (!hasDetails(index.row())) {
        tree->collapse(index);
        return;
    }
    const QString key = DetailRows::keyText(masterKey(index.row()));
    expandedKeys.insert(key);
    auto* view = new GridView;
    // Same columns in the same order, so that followDetailLevel can match them by index.
    for (int i = 0; i < detailLevel->columnCount(); ++i) {
        view->addColumn(detailLevel->column(i));
        view->setColumnVisible(i, detailLevel->isColumnVisible(i));
    }
    view->setFooterVisible(detailLevel->isFooterVisible());
    view->setDataSource(detailLevel->dataSource());
    // Set after the data source, because a reset of the data set empties the map.
    view->model()->setRowMap(details.of(masterKey(index.row())));
    view->setFixedHeight(detailHeight(index.row()));   // the tree sizes the row by its widget too
    const int masterRow = index.row();
    // Working in a detail grid makes its master the current row, even on the detail's
    // current row, which moves no cursor.
    const auto toMaster = [this, masterRow](const QModelIndex& detailIndex) {
        if (detailIndex.isValid())
            moveMaster(masterRow);
    };
    connect(view->tableView()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, toMaster);
    connect(view->tableView(), &QAbstractItemView::pressed, this, toMaster);
    const QModelIndex place = treeModel->index(0, 0, index);
    // Spanned, the place takes the whole row instead of the first column's width. setIndexWidget
    // then gives the tree ownership of the grid.
    tree->setFirstColumnSpanned(0, index, true);
    tree->setIndexWidget(place, view);
    // Measured once its rows are this session's and the tree's font is its own.
    view->setColumnsFitted(detailLevel->columnsFitted());
    openDetails.insert(key, view);
}

void MasterDetailView::closeDetail(const QModelIndex& index)
{
    const QString key = DetailRows::keyText(masterKey(index.row()));
    // A row closed by hand is forgotten here and stays closed after the next reload.
    expandedKeys.remove(key);
    openDetails.remove(key);
    tree->setIndexWidget(treeModel->index(0, 0, index), nullptr);
}

// After a reload the rows that were open are opened again, where they still have details.
void MasterDetailView::restoreExpanded()
{
    if (expandedKeys.isEmpty())
        return;
    // A copy, because each expand runs openDetail, which writes expandedKeys during the loop.
    const QSet<QString> wanted = expandedKeys;
    for (int row = 0; row < masterModel->rowCount(); ++row) {
        const QString key = DetailRows::keyText(masterKey(row));
        if (wanted.contains(key) && hasDetails(row))
            tree->expand(treeModel->index(row, 0));
    }
    // Keys whose row is gone or has no details now stay remembered: with 5 and 9 open and only 5
    // read back, 5 opens now and 9 after a later reload that returns it.
    expandedKeys = wanted;
}

void MasterDetailView::followDetailLevel()
{
    for (const QPointer<GridView>& view : std::as_const(openDetails)) {
        if (!view)
            continue;
        for (int i = 0; i < detailLevel->columnCount(); ++i) {
            // Fields and captions are set only where they differ, so a column whose field is
            // unchanged keeps its computed footer text.
            if (view->column(i).field != detailLevel->column(i).field)
                view->setColumnField(i, detailLevel->column(i).field);
            if (view->column(i).caption != detailLevel->column(i).caption)
                view->setColumnCaption(i, detailLevel->column(i).caption);
            view->setColumnVisible(i, detailLevel->isColumnVisible(i));
        }
    }
}

// The data set's cursor moved: select its row.
void MasterDetailView::showCurrentRow(int row)
{
    // Set while the selection moves, so moveMaster does not answer the cursor's own move with
    // another.
    following = true;
    QItemSelectionModel* selection = tree->selectionModel();
    if (row < 0 || row >= masterModel->rowCount()) {
        selection->clear();
    } else {
        const QModelIndex index = treeModel->index(row, 0);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        tree->scrollTo(index);
    }
    // The indicator is painted from currentRow in the branch area, so a full repaint takes it off
    // the old row and puts it on the new one.
    tree->viewport()->update();
    following = false;
}

void MasterDetailView::moveMaster(int row)
{
    if (following || row < 0 || masterModel->isUpdating())
        return;
    DataSource* source = masterModel->dataSource();
    db::DataSet* set = source ? source->dataSet() : nullptr;
    if (set && set->isActive() && set->recNo() != row)
        set->setRecNo(row);
}

void MasterDetailView::exportTo(xls::Workbook& book) const
{
    const GridExport rows(*masterModel, *tree->header());
    // The totals count the master rows only: theirs is the first cell, the details' is empty.
    rows.writeTo(book, 0);
    for (int row = 0; row < masterModel->rowCount(); ++row) {
        rows.writeRow(book, row);
        const GridView* detail = detailView(row);
        if (!detail)
            continue;
        const GridExport calls(*detail->model(), *detail->tableView()->horizontalHeader());
        // The empty first cell sets a detail's captions one column to the right of the master's;
        // its rows are written with the matching 1.
        book.addRow(QStringList{QString()} + calls.captions());
        for (int callRow = 0; callRow < detail->model()->rowCount(); ++callRow)
            calls.writeRow(book, callRow, 1);
    }
}

} // namespace ui
