#pragma once

#include "platform/db/DataSet.h"

#include <QObject>
#include <QPointer>

namespace ui {

// The link between a data set and the grids and data-aware controls that show it.
// Controls bind to the source rather than to the data set, so a window can point
// every control at another data set in one step.
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(db::DataSet* dataSet = nullptr, QObject* parent = nullptr);

    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const;

signals:
    void dataSetChanged();
    // The current row moved, its values changed, or the data set opened, closed or
    // changed state: controls showing the current row read it again.
    void recordChanged();

private:
    void rowChanged(int row);

    QPointer<db::DataSet> set;
};

} // namespace ui
