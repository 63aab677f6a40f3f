/*
 * Works out the list of data set rows that a grid shows, without touching the data set. rows first
 * filters by the search text, then sorts the row numbers that are left by comparing the values
 * behind them; isNumber helps decide whether a pair is compared as numbers.
 */
#include "platform/ui/GridRowOrder.h"

#include "platform/db/DataSet.h"

#include <QDateTime>
#include <algorithm>

namespace ui {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

std::vector<int> GridRowOrder::rows(const db::DataSet& set) const
{
    std::vector<int> shown;
    if (!set.isActive())
        return shown;
    std::vector<int> searched;
    for (const QString& field : searchFields)
        if (set.fieldIndex(field) >= 0)
            searched.push_back(set.fieldIndex(field));
    // A search of blanks alone counts as no search. Otherwise, when none of the search fields
    // exists, no row matches.
    const QString wanted = search.trimmed();
    for (int row = 0; row < set.rowCount(); ++row) {
        bool found = wanted.isEmpty();
        for (std::size_t i = 0; !found && i < searched.size(); ++i)
            found = set.value(row, searched[i]).toString().contains(wanted, Qt::CaseInsensitive);
        if (found)
            shown.push_back(row);
    }
    const int field = sortField.isEmpty() ? -1 : set.fieldIndex(sortField);
    if (field < 0)
        return shown;
    const bool numeric = isNumeric(sortDisplay);
    auto less = [&](int a, int b) {
        const QVariant x = set.value(a, field);
        const QVariant y = set.value(b, field);
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();   // empty cells first
        // As numbers 9 comes before 10; as texts "10" would come first.
        if (numeric || isNumber(x))
            return x.toDouble() < y.toDouble();
        if (x.typeId() == QMetaType::QDateTime || x.typeId() == QMetaType::QDate || x.typeId() == QMetaType::QTime)
            return QVariant::compare(x, y) == QPartialOrdering::Less;
        return QString::localeAwareCompare(x.toString(), y.toString()) < 0;
    };
    // Swapping the arguments, not reversing the result, leaves equal rows in the data set's order;
    // empty cells move to the end.
    if (descending)
        std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(shown.begin(), shown.end(), less);
    return shown;
}

} // namespace ui
