#pragma once

#include "platform/ui/FieldDisplay.h"

#include <QString>
#include <QVariant>
#include <QStringList>
#include <vector>

namespace db {
class DataSet;
}

namespace ui {

// A stored number (whole or not), as opposed to a text, a date or a time.
bool isNumber(const QVariant& value);

// Which rows of a data set a grid shows, and in which order: those whose search fields
// contain the search text (any case), sorted by one field (numbers as numbers, texts as
// the locale sorts them, equal values in the data set's order).
struct GridRowOrder
{
    QString sortField;             // empty: the data set's order
    Display sortDisplay = Display::Text;
    bool descending = false;
    QString search;                // empty: every row
    QStringList searchFields;

    std::vector<int> rows(const db::DataSet& set) const;
};

} // namespace ui
