#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVariant>

class QStandardItemModel;

namespace db {
class DataSet;
}

namespace ui {

// A fixed drop-down list of the rows of a data set: each row shows one field and stands
// for its key. The list follows the data set (re-read when it is opened, refreshed or
// closed) and keeps the selected key across a re-read while the key still has a row.
class LookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget* parent = nullptr);

    // listCaption heads the one column of the drop-down.
    void setListSource(db::DataSet* dataSet, const QString& keyField, const QString& listField,
                       const QString& listCaption);

    // Null when nothing is selected.
    QVariant keyValue() const;
    // Selects the row of this key; a key without a row leaves nothing selected.
    void setKeyValue(const QVariant& key);
    // The selected row's value of another field of the data set; null without a selection.
    QVariant selectedValue(const QString& field) const;

signals:
    // The selection changed, by the user or by the program.
    void keyValueChanged();

private:
    void reload();
    int rowOfKey(const QVariant& key) const;

    QPointer<db::DataSet> source;
    QString keyField;
    QString listField;
    QStandardItemModel* items;
    QVariant lastKey;
};

} // namespace ui
