#pragma once

#include "platform/ui/GridColumn.h"

#include <QWidget>

class QTableView;

namespace xls {
class Workbook;
}

namespace ui {

class DataSource;
class GridFooter;
class GridModel;

// A read-only table view of a data source: whole-row selection that follows the data
// set's cursor (and moves it), a row indicator, bold column headers, no focus
// rectangle, and an optional footer row of column summaries.
class GridView : public QWidget
{
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;

    int addColumn(const GridColumn& column);
    int columnCount() const;
    const GridColumn& column(int index) const;
    int columnIndex(const QString& name) const;   // -1 when absent
    // Binds a column to another field, named in any case; cells and footer follow at once.
    void setColumnField(int index, const QString& field);
    void setColumnVisible(int index, bool visible);
    bool isColumnVisible(int index) const;

    // The rows as shown, visible columns only, as texts: the captions, then every row.
    void exportTo(xls::Workbook& book) const;

    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    QString footerText(int column) const;

    QTableView* tableView() const { return table; }
    GridModel* model() const { return rowsModel; }

signals:
    void rowDoubleClicked(int row);
    // A column was bound to another field, shown or hidden.
    void columnsChanged();

private:
    void showCurrentRow(int row);
    void moveDataSet(int row);

    GridModel* rowsModel;
    QTableView* table;
    GridFooter* footer;
    bool following = false;
};

} // namespace ui
