/*
 * Copies a data set's rows into a one-column item model, the shown text as the item's text and the
 * key under Qt::UserRole, so the selection can be read and set by key. A reset of the data set
 * reaches reload, which fills the model anew and looks the old key up again. Both reload and the
 * index handler compare with lastKey, so keyValueChanged is emitted when the key differs and not
 * merely when the row number does.
 */
#include "platform/ui/LookupComboBox.h"

#include "platform/db/DataSet.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

namespace ui {

LookupComboBox::LookupComboBox(QWidget* parent) : QComboBox(parent), items(new QStandardItemModel(0, 1, this))
{
    setEditable(false);
    setModel(items);
    auto* list = new QTreeView(this);
    list->setRootIsDecorated(false);
    list->setHeaderHidden(false);
    list->header()->setStretchLastSection(true);
    setView(list);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant key = keyValue();
        if (key == lastKey)
            return;
        lastKey = key;
        emit keyValueChanged();
    });
}

void LookupComboBox::setListSource(db::DataSet* dataSet, const QString& key, const QString& list,
                                   const QString& listCaption)
{
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = dataSet;
    keyField = key;
    listField = list;
    items->setHorizontalHeaderLabels({listCaption});
    if (source)
        connect(source, &db::DataSet::reset, this, &LookupComboBox::reload);
    reload();
}

void LookupComboBox::reload()
{
    const QVariant selected = keyValue();
    {
        // Emptying and refilling moves the current index through passing states; blocked signals
        // hide these, and the comparison after the block reports the net change once.
        const QSignalBlocker quiet(this);
        items->removeRows(0, items->rowCount());
        if (source && source->isActive()) {
            const int rows = source->rowCount();
            for (int row = 0; row < rows; ++row) {
                auto* item = new QStandardItem(source->value(row, listField).toString());
                item->setData(source->value(row, keyField), Qt::UserRole);
                item->setEditable(false);
                items->appendRow(item);
            }
        }
        setCurrentIndex(rowOfKey(selected));
    }
    if (keyValue() != lastKey) {
        lastKey = keyValue();
        emit keyValueChanged();
    }
}

int LookupComboBox::rowOfKey(const QVariant& key) const
{
    // A null key means no selection, so it does not match a row whose own key is null.
    if (key.isNull())
        return -1;
    for (int row = 0; row < items->rowCount(); ++row)
        if (items->item(row)->data(Qt::UserRole) == key)
            return row;
    return -1;
}

QVariant LookupComboBox::keyValue() const
{
    const int row = currentIndex();
    return row < 0 ? QVariant() : items->item(row)->data(Qt::UserRole);
}

void LookupComboBox::setKeyValue(const QVariant& key)
{
    setCurrentIndex(rowOfKey(key));
}

QVariant LookupComboBox::selectedValue(const QString& field) const
{
    if (!source || !source->isActive())
        return {};
    const QVariant key = keyValue();
    if (key.isNull())
        return {};
    // The row is searched by key in the data set because the items hold just the shown text and
    // the key.
    for (int row = 0; row < source->rowCount(); ++row)
        if (source->value(row, keyField) == key)
            return source->value(row, field);
    return {};
}

} // namespace ui
