#include "platform/ui/ColumnFit.h"

#include "platform/ui/GridModel.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <algorithm>

namespace ui {

void fitColumns(QHeaderView& header, const GridModel& model, int extraFirst)
{
    // Past a few hundred rows a wider value is rare; measuring every row of a long list
    // would cost more than it shows.
    constexpr int SampledRows = 500;
    constexpr int Cap = 360;
    const auto* view = qobject_cast<const QAbstractItemView*>(header.parentWidget());
    const QFontMetrics captions(header.font());
    const QFontMetrics cells(view ? view->font() : header.font());
    const int rows = std::min(model.rowCount(), SampledRows);
    for (int column = 0; column < model.columnCount(); ++column) {
        if (header.isSectionHidden(column))
            continue;
        // Room for the sort mark beside the caption.
        int width = captions.horizontalAdvance(model.column(column).caption) + 28;
        for (int row = 0; row < rows; ++row)
            width = std::max(width, cells.horizontalAdvance(model.index(row, column).data().toString()) + 12);
        const int extra = column == 0 ? extraFirst : 0;
        header.resizeSection(column, std::max(model.column(column).width, std::min(width, Cap)) + extra);
    }
}

} // namespace ui
