/*
 * Keeps a value, the key, apart from the list that displays it. Setting the source, the row text,
 * or a change in the followed rows leads to rebuild, which refills the items, each with its key
 * under Qt::UserRole, and then to showValue, which selects the item matching the held key. Only
 * setValue changes that key, so it outlasts a list that is emptied and filled again.
 */
#include "platform/ui/DbLookupComboBox.h"

#include "platform/ui/DataSource.h"

#include <QCollator>
#include <algorithm>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace ui {

DbLookupComboBox::DbLookupComboBox(QWidget* parent) : QComboBox(parent), items(new QStandardItemModel(this))
{
    setEditable(false);
    auto* list = new QTreeView(this);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setStretchLastSection(true);
    setModel(items);
    setView(list);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Qt emits activated for the user's choice only, so the selections showValue makes do not come
    // back as new values.
    connect(this, &QComboBox::activated, this, [this](int index) {
        setValue(items->item(index) ? items->item(index)->data(Qt::UserRole) : QVariant());
    });
}

void DbLookupComboBox::setListSource(DataSource* listSource, const QString& key, const QString& list,
                                     const QString& caption)
{
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = listSource;
    keyField = key;
    listField = list;
    items->setHorizontalHeaderLabels({caption});
    static_cast<QTreeView*>(view())->setHeaderHidden(caption.isEmpty());
    if (source) {
        auto follow = [this] { rebuild(); };
        connect(source, &DataSource::dataSetChanged, this, follow);
        connect(source, &DataSource::recordChanged, this, follow);
        if (db::DataSet* set = source->dataSet()) {
            connect(set, &db::DataSet::rowsInserted, this, follow);
            connect(set, &db::DataSet::rowsRemoved, this, follow);
            connect(set, &db::DataSet::reset, this, follow);
        }
    }
    rebuild();
}

void DbLookupComboBox::setRowText(RowText text)
{
    rowText = std::move(text);
    rebuild();
}

void DbLookupComboBox::setValue(const QVariant& value)
{
    // Whether each is null is compared as well, so a null and a non-null value that compare equal
    // still count as a change.
    if (value == current && value.isNull() == current.isNull()) {
        showValue();
        return;
    }
    current = value;
    showValue();
    emit valueChanged(current);
}

void DbLookupComboBox::rebuild()
{
    items->removeRows(0, items->rowCount());
    const db::DataSet* set = source ? source->dataSet() : nullptr;
    if (set && set->isActive() && set->fieldIndex(keyField) >= 0 && set->fieldIndex(listField) >= 0) {
        QList<QStandardItem*> rows;
        for (int row = 0; row < set->rowCount(); ++row) {
            const QVariant key = set->value(row, keyField);
            if (key.isNull())
                continue;   // a row being added has no key yet
            auto* item = new QStandardItem(rowText ? rowText(*set, row) : set->value(row, listField).toString());
            item->setData(key, Qt::UserRole);
            item->setEditable(false);
            rows.append(item);
        }
        // Only made texts are sorted; otherwise the data set's order stands. The stable sort
        // leaves rows with equal texts in that order too.
        if (rowText) {
            const QCollator order(locale());
            std::stable_sort(rows.begin(), rows.end(), [&order](const QStandardItem* a, const QStandardItem* b) {
                return order.compare(a->text(), b->text()) < 0;
            });
        }
        for (QStandardItem* item : rows)
            items->appendRow(item);
    }
    // Qt selects the first item by itself when an empty list gets rows; this puts the held value
    // back.
    showValue();
}

void DbLookupComboBox::showValue()
{
    // A null value or a key not in the list selects nothing, though value() still returns that
    // key. Among duplicate keys the first row wins.
    int index = -1;
    for (int row = 0; row < items->rowCount() && index < 0 && !current.isNull(); ++row)
        if (items->item(row)->data(Qt::UserRole) == current)
            index = row;
    if (index != currentIndex())
        setCurrentIndex(index);
}

} // namespace ui
