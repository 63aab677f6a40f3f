/*
 * Presents a flat grid model as a two-level tree by mapping indexes, without storing rows of its
 * own. The master's change signals are passed on, and cell and header requests go to the master.
 * The hasDetails callback is asked on demand whether a row has its single child. The index's
 * internal id tells the two levels apart, so index, parent and isDetailPlace must agree on its
 * coding.
 */
#include "platform/ui/MasterDetailModel.h"

#include "platform/ui/GridModel.h"

namespace ui {

MasterDetailModel::MasterDetailModel(GridModel* master, HasDetails hasDetails, QObject* parent)
    : QAbstractItemModel(parent), master(master), hasDetails(std::move(hasDetails))
{
    connect(master, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(master, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    // Row numbers of the master equal those of the top level, so first and last pass unchanged
    // under the invalid root parent.
    connect(master, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(master, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(master, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(master, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(master, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertColumns({}, first, last); });
    connect(master, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(master, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        emit dataChanged(index(from.row(), from.column()), index(to.row(), to.column()));
    });
    connect(master, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
}

void MasterDetailModel::detailsChanged()
{
    // The master does not announce a changed answer of hasDetails; a full reset makes views drop
    // what they know about children.
    beginResetModel();
    endResetModel();
}

// Master rows carry the id 0; a detail place carries its master row + 1.
QModelIndex MasterDetailModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid())
        return row >= 0 && row < master->rowCount() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (isDetailPlace(parent) || row != 0 || !hasDetails(parent.row()))
        return {};
    // For master row 4 the child gets id 5, and parent turns 5 back into row 4; the +1 keeps row
    // 0's child distinct from a master row.
    return createIndex(0, column, quintptr(parent.row()) + 1);
}

QModelIndex MasterDetailModel::parent(const QModelIndex& child) const
{
    if (!isDetailPlace(child))
        return {};
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int MasterDetailModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return master->rowCount();
    // Children hang under column 0 alone, matching the column that parent returns.
    return !isDetailPlace(parent) && parent.column() == 0 && hasDetails(parent.row()) ? 1 : 0;
}

int MasterDetailModel::columnCount(const QModelIndex&) const
{
    return master->columnCount();
}

bool MasterDetailModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant MasterDetailModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || isDetailPlace(index))
        return {};
    return master->data(master->index(index.row(), index.column()), role);
}

QVariant MasterDetailModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return master->headerData(section, orientation, role);
}

Qt::ItemFlags MasterDetailModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A detail place is enabled but not selectable, so a selection consists of master rows.
    return isDetailPlace(index) ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace ui
