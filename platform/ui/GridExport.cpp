#include "platform/ui/GridExport.h"

#include "platform/ui/FieldDisplay.h"
#include "platform/ui/GridModel.h"

#include <QHeaderView>

namespace ui {

GridExport::GridExport(const GridModel& model, const QHeaderView& header) : model(model)
{
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (logical < 0 || logical >= model.columnCount() || header.isSectionHidden(logical))
            continue;
        columns.append(logical);
        sizes.append(header.sectionSize(logical));
    }
}

QStringList GridExport::captions() const
{
    QStringList result;
    for (const int column : columns)
        result.append(model.column(column).caption);
    return result;
}

QVector<int> GridExport::widths() const
{
    return sizes;
}

QStringList GridExport::texts(int row) const
{
    QStringList result;
    result.reserve(columns.size());
    for (const int column : columns)
        result.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
    return result;
}

} // namespace ui
