/*
 * Ties a control to one named field of a data source's current row. The control listens to
 * changed(), reads value() and calls write(); a flag set during write() keeps the control's own
 * edit from coming back to it.
 */
#include "platform/ui/FieldLink.h"

#include "platform/ui/DataSource.h"

namespace ui {

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::bind(DataSource* dataSource, const QString& field)
{
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = dataSource;
    fieldName = field;
    if (source)
        connect(source, &DataSource::recordChanged, this, &FieldLink::recordChanged);
    // Emitted even without a source, so the control drops the old field's value.
    emit changed();
}

DataSource* FieldLink::dataSource() const
{
    return source;
}

QString FieldLink::field() const
{
    return fieldName;
}

bool FieldLink::canWrite() const
{
    const db::DataSet* set = source ? source->dataSet() : nullptr;
    // This test guards both reading and writing: without an open set, a current row and a known
    // field, value() is null and write() does nothing.
    return set && set->isActive() && set->recNo() >= 0 && set->fieldIndex(fieldName) >= 0;
}

QVariant FieldLink::value() const
{
    return canWrite() ? source->dataSet()->value(fieldName) : QVariant();
}

void FieldLink::write(const QVariant& value)
{
    if (!canWrite())
        return;
    // The data set reports the change back; the control already shows it.
    writing = true;
    try {
        source->dataSet()->setValue(fieldName, value);
    } catch (...) {
        // If the flag stayed set after a failure, later changes would no longer reach the control.
        // The caller still gets the exception.
        writing = false;
        throw;
    }
    writing = false;
}

void FieldLink::recordChanged()
{
    if (!writing)
        emit changed();
}

} // namespace ui
