/*
 * Indexes detail rows by the text of their master key, so an integer 7 and a string "7" find the
 * same rows. The index holds row numbers, so it must be built again after rows are added, removed
 * or reordered.
 */
#include "platform/ui/DetailRows.h"

#include "platform/db/DataSet.h"

namespace ui {

void DetailRows::build(const db::DataSet& details, const QString& keyField)
{
    rows.clear();
    const int field = details.fieldIndex(keyField);
    if (!details.isActive() || field < 0)
        return;
    for (int row = 0; row < details.rowCount(); ++row) {
        const QVariant key = details.value(row, field);
        if (!key.isNull())
            rows[keyText(key)].push_back(row);
    }
}

const std::vector<int>& DetailRows::of(const QVariant& masterKey) const
{
    // Lives on after the call, so a reference to it can be returned.
    static const std::vector<int> none;
    if (masterKey.isNull())
        return none;
    const auto found = rows.constFind(keyText(masterKey));
    return found == rows.constEnd() ? none : *found;
}

} // namespace ui
