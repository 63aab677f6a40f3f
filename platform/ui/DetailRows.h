#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {
class DataSet;
}

namespace ui {

// Which rows of a detail data set belong to each master key: built in one pass over
// the detail rows, so finding a master row's details never walks the whole list.
class DetailRows
{
public:
    void build(const db::DataSet& details, const QString& keyField);
    void clear() { rows.clear(); }

    const std::vector<int>& of(const QVariant& masterKey) const;
    bool has(const QVariant& masterKey) const { return !of(masterKey).empty(); }

    static QString keyText(const QVariant& key) { return key.isNull() ? QString() : key.toString(); }

private:
    QHash<QString, std::vector<int>> rows;
};

} // namespace ui
