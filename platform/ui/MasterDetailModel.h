#pragma once

#include <QAbstractItemModel>
#include <functional>

namespace ui {

class GridModel;

// The rows of a master grid model as the top level of a tree; a master row that has
// detail rows has one child, the place where its detail grid is shown. Rows without
// details have no child, so a tree view draws no expand button for them.
class MasterDetailModel : public QAbstractItemModel
{
public:
    using HasDetails = std::function<bool(int masterRow)>;

    MasterDetailModel(GridModel* master, HasDetails hasDetails, QObject* parent = nullptr);

    // The details changed: every row's child is asked again.
    void detailsChanged();

    static bool isDetailPlace(const QModelIndex& index) { return index.isValid() && index.internalId() != 0; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    GridModel* master;
    HasDetails hasDetails;
};

} // namespace ui
