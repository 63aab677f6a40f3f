#pragma once

#include "platform/ui/FieldDisplay.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

// What a column's footer cell shows: nothing, the number of rows, or the sum of the
// column's values, each through a number picture ("Total: #####", "####"). A sum
// without a picture takes the column's own format; a sum of times of day shows the
// total as h:mm:ss.
struct FooterSummary
{
    enum class Kind { None, Count, Sum };
    Kind kind = Kind::None;
    QString format;
};

// One column of a grid view; the field is matched without regard to case and can be
// changed while the grid shows data (GridView::setColumnField).
struct GridColumn
{
    QString name;
    QString caption;
    QString field;
    int width = 0;   // 0: the view's default width
    Display display = Display::Text;
    FooterSummary footer;
    // When set, the column shows this of its field's value instead of the value (a name
    // for a code): cells and exports alike. Sorting and searching still see the field.
    std::function<QVariant(const QVariant&)> shown = {};
};

} // namespace ui
