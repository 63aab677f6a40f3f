#pragma once

#include "platform/ui/GridColumn.h"
#include "platform/ui/GridRowOrder.h"

#include <QWidget>
#include <functional>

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
    void setColumnCaption(int index, const QString& caption);
    void setColumnVisible(int index, bool visible);
    bool isColumnVisible(int index) const;
    // The visible columns' indexes in the order they are shown.
    QList<int> shownColumns() const;

    // The rows as shown, visible columns only, as texts: the captions, then every row.
    // step (done, total) is told the progress now and then; when it returns false the
    // export stops there and exportTo returns false.
    bool exportTo(xls::Workbook& book, const std::function<bool(int, int)>& step = {}) const;

    // Clicking a caption sorts the rows by that column; clicking it again reverses them.
    void setSortable(bool sortable);
    // Shows only the rows whose fields contain the text, in any case; empty shows all.
    void setSearch(const QString& text, const QStringList& fields);
    // Each visible column as wide as its caption and its widest value need, up to a cap;
    // never narrower than the width it was given. Runs again whenever the rows change.
    void setColumnsFitted(bool fitted);
    bool columnsFitted() const { return fitted; }

    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    QString footerText(int column) const;

    QTableView* tableView() const { return table; }
    GridModel* model() const { return rowsModel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A row was double-clicked, or Enter was pressed on it.
    void rowDoubleClicked(int row);
    // A column was bound to another field, shown or hidden.
    void columnsChanged();

private:
    void fitColumns();
    void showCurrentRow(int row);
    void moveDataSet(int row);
    void sortBy(int column);
    void applyRowOrder();
    void rowsReset();

    GridModel* rowsModel;
    QTableView* table;
    GridFooter* footer;
    bool following = false;
    GridRowOrder order;
    bool ordered = false;     // the rows go through the order (a search or a sort was asked for)
    bool ordering = false;    // the order is being applied: its own reset is not a new one
    bool fitted = false;
};

} // namespace ui
