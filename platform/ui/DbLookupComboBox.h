#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVariant>

#include <functional>

class QStandardItemModel;

namespace db {
class DataSet;
}

namespace ui {

class DataSource;

// A fixed list (no free text) over the rows of a data source: it shows one field of
// each row and stands for another, the key. Its value is a key or null; it follows the
// rows as they are added, changed or removed, and keeps its value meanwhile. The
// drop-down shows the list field under a caption.
class DbLookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DbLookupComboBox(QWidget* parent = nullptr);

    void setListSource(DataSource* source, const QString& keyField, const QString& listField,
                       const QString& caption = QString());

    // Shows each row by a text made from it instead of the list field (a stored name in
    // the windows' language), the list in that language's order.
    using RowText = std::function<QString(const db::DataSet& set, int row)>;
    void setRowText(RowText text);

    QVariant value() const { return current; }
    // Emits valueChanged when the value differs from the one held.
    void setValue(const QVariant& value);

signals:
    // The value changed, chosen by the user or set by the program.
    void valueChanged(const QVariant& value);

private:
    void rebuild();
    void showValue();

    QPointer<DataSource> source;
    QString keyField;
    QString listField;
    RowText rowText;
    QStandardItemModel* items;
    QVariant current;
};

} // namespace ui
