/*
 * Passes on the signals of one replaceable data set, so that listeners connect to this object
 * once. Opening, moving, state changes and edits of the current row all arrive as recordChanged().
 */
#include "platform/ui/DataSource.h"

namespace ui {

DataSource::DataSource(db::DataSet* dataSet, QObject* parent) : QObject(parent)
{
    setDataSet(dataSet);
}

void DataSource::setDataSet(db::DataSet* dataSet)
{
    // Setting the same data set again emits nothing and avoids connecting its signals twice.
    if (set == dataSet)
        return;
    if (set)
        disconnect(set, nullptr, this, nullptr);
    set = dataSet;
    if (set) {
        connect(set, &db::DataSet::currentChanged, this, &DataSource::recordChanged);
        connect(set, &db::DataSet::reset, this, &DataSource::recordChanged);
        connect(set, &db::DataSet::stateChanged, this, &DataSource::recordChanged);
        connect(set, &db::DataSet::rowChanged, this, &DataSource::rowChanged);
        connect(set, &QObject::destroyed, this, [this] { setDataSet(nullptr); });
    }
    // Listeners first learn of the new data set, then read its current row.
    emit dataSetChanged();
    emit recordChanged();
}

db::DataSet* DataSource::dataSet() const
{
    return set;
}

void DataSource::rowChanged(int row)
{
    // With record 3 current, a change in row 7 is not passed on.
    if (set && row == set->recNo())
        emit recordChanged();
}

} // namespace ui
