#pragma once

#include <QStringList>
#include <QVector>

class QHeaderView;

namespace ui {

class GridModel;

// A grid level's visible columns in their on-screen order, and its rows as the texts
// the cells show: what an export writes.
class GridExport
{
public:
    GridExport(const GridModel& model, const QHeaderView& header);

    QStringList captions() const;
    QVector<int> widths() const;
    QStringList texts(int row) const;

private:
    const GridModel& model;
    QVector<int> columns;
    QVector<int> sizes;
};

} // namespace ui
