#pragma once

#include "platform/db/DataSet.h"
#include "platform/ui/GridColumn.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>
#include <optional>
#include <vector>

namespace ui {

class DataSource;

// Presents the rows of a data source's data set in columns. It keeps its own row
// count and follows the data set's change signals row by row, so a view repaints only
// the rows that changed and a list of any length is never copied. Footer texts are
// computed when asked for and kept until the data or a column's field changes.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;

    int addColumn(const GridColumn& column);
    const GridColumn& column(int index) const;
    int columnIndex(const QString& name) const;   // -1 when absent
    // Binds the column to another field (any case); its cells and footer follow at once.
    void setColumnField(int index, const QString& field);
    void setColumnCaption(int index, const QString& caption);

    QString footerText(int column) const;

    // Shows only these rows of the data set, in this order (a detail level's rows of one
    // master row). The list is for a data set that is only read: the model then follows
    // the data set's resets only, and a reset empties the list until it is set again.
    void setRowMap(std::vector<int> dataSetRows);
    int dataSetRow(int row) const;    // the data set's row shown in the model's row
    int modelRow(int dataSetRow) const;   // -1 when the model does not show it
    int currentRow() const { return current; }
    // True while the model follows the data set's rows: a view's own moves of its
    // current row then are no user's choice.
    bool isUpdating() const { return updating; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void footerChanged();
    void currentRowChanged(int row);

private:
    void attach();
    void followReset();
    void followInserted(int first, int last);
    void followRemoved(int first, int last);
    void followChanged(int row);
    void followCurrent(int row);
    void resolveField(int column);
    void invalidateFooter();
    QVariant value(int row, int column) const;
    QString summary(int column) const;

    QPointer<DataSource> source;
    QPointer<db::DataSet> attached;
    QVector<GridColumn> columns;
    QVector<int> fieldIndexes;                      // per column, -1 when the field is absent
    mutable QVector<std::optional<QString>> footers;
    std::vector<int> rowMap;
    bool mapped = false;
    int rows = 0;
    int current = -1;
    bool updating = false;
};

} // namespace ui
