#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace ui {

class DataSource;

// Binds one data-aware control to one field of a data source's current row: tells the
// control when the value may have changed and writes the control's changes back,
// putting the data set into edit state on the first one.
class FieldLink : public QObject
{
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    void bind(DataSource* source, const QString& field);
    DataSource* dataSource() const;
    QString field() const;

    // The current row's value; null when unbound, closed, empty or the field is absent.
    QVariant value() const;
    // True when there is a current row with the field to write to.
    bool canWrite() const;
    void write(const QVariant& value);

signals:
    // The row, the data set or the binding changed: the control shows value() again.
    void changed();

private:
    void recordChanged();

    QPointer<DataSource> source;
    QString fieldName;
    bool writing = false;
};

} // namespace ui
