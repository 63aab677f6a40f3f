#pragma once

#include "platform/ui/DetailRows.h"
#include "platform/ui/GridColumn.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QTreeView;

namespace xls {
class Workbook;
}

namespace ui {

class DataSource;
class GridFooter;
class GridModel;
class GridView;
class MasterDetailModel;

// A read-only grid level whose rows open onto detail rows: each master row with
// details gets an expand button and, when expanded, shows beneath it a grid of its
// detail rows (the rows of the detail data set whose key equals the master's key),
// with the detail level's own columns. The detail level is described by a GridView
// that is never shown itself: its columns, their fields and which are visible go to
// every open detail grid at once. Selection follows the master data set's cursor and
// moves it, as a GridView does; the current row carries the row indicator.
class MasterDetailView : public QWidget
{
    Q_OBJECT
public:
    explicit MasterDetailView(QWidget* parent = nullptr);
    ~MasterDetailView() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;

    int addColumn(const GridColumn& column);
    int columnCount() const;
    const GridColumn& column(int index) const;
    int columnIndex(const QString& name) const;
    void setColumnField(int index, const QString& field);
    void setColumnCaption(int index, const QString& caption);
    void setColumnVisible(int index, bool visible);
    bool isColumnVisible(int index) const;

    // The master's columns as wide as their captions and widest values need (up to a
    // cap), again whenever the rows change. A detail grid opened fits its columns as the
    // detail level says.
    void setColumnsFitted(bool fitted);

    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    QString footerText(int column) const;

    // Takes the detail level's view over; keys are field names in any case.
    void setDetail(GridView* detail, const QString& masterKeyField, const QString& detailKeyField);
    GridView* detail() const { return detailLevel; }

    bool hasDetails(int masterRow) const;
    bool isExpanded(int masterRow) const;
    void setExpanded(int masterRow, bool expanded);
    // The grid shown under an expanded master row; null when the row is collapsed.
    GridView* detailView(int masterRow) const;

    // The master rows as shown, and under each expanded one its detail grid: a row of
    // the detail's captions and its rows, one column to the right.
    void exportTo(xls::Workbook& book) const;

    QTreeView* treeView() const { return tree; }
    GridModel* model() const { return masterModel; }

    int detailHeight(int masterRow) const;
    QVariant masterKey(int masterRow) const;

private:
    void attachDetails();
    void rebuildDetails();
    void restoreExpanded();
    void openDetail(const QModelIndex& index);
    void closeDetail(const QModelIndex& index);
    void followDetailLevel();
    void showCurrentRow(int row);
    void moveMaster(int row);

    GridModel* masterModel;
    MasterDetailModel* treeModel;
    QTreeView* tree;
    GridFooter* footer;
    GridView* detailLevel = nullptr;
    QPointer<DataSource> detailSource;
    QString masterKeyField;
    QString detailKeyField;
    DetailRows details;
    QSet<QString> expandedKeys;                  // kept across reloads of either list
    QHash<QString, QPointer<GridView>> openDetails;
    bool following = false;
    bool fitted = false;
};

} // namespace ui
