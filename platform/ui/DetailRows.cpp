#include "platform/ui/DetailRows.h"

#include "platform/db/DataSet.h"

namespace ui {

bool DetailRows::isWhole(const QVariant& key)
{
    switch (key.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

void DetailRows::clear()
{
    numbered.clear();
    named.clear();
}

void DetailRows::build(const db::DataSet& details, const QString& keyField)
{
    clear();
    const int field = details.fieldIndex(keyField);
    if (!details.isActive() || field < 0)
        return;
    for (int row = 0; row < details.rowCount(); ++row) {
        const QVariant key = details.value(row, field);
        if (key.isNull())
            continue;
        if (isWhole(key))
            numbered[key.toLongLong()].push_back(row);
        else
            named[keyText(key)].push_back(row);
    }
}

const std::vector<int>& DetailRows::of(const QVariant& masterKey) const
{
    static const std::vector<int> none;
    if (masterKey.isNull())
        return none;
    if (isWhole(masterKey)) {
        const auto found = numbered.constFind(masterKey.toLongLong());
        return found == numbered.constEnd() ? none : *found;
    }
    const auto found = named.constFind(keyText(masterKey));
    return found == named.constEnd() ? none : *found;
}

} // namespace ui
