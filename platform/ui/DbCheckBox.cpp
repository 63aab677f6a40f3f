/*
 * Shows a field as a tick and writes it back through a FieldLink: the link's changed() leads to
 * showValue(), a click leads to write().
 */
#include "platform/ui/DbCheckBox.h"

#include "platform/ui/FieldLink.h"

namespace ui {

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), fieldLink(new FieldLink(this))
{
    connect(fieldLink, &FieldLink::changed, this, &DbCheckBox::showValue);
    // clicked() is not emitted by setChecked(), so showing a value never writes it back.
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        if (fieldLink->canWrite())
            fieldLink->write(checked ? checkedValue : uncheckedValue);
        else
            showValue();
    });
    showValue();
}

void DbCheckBox::bind(DataSource* source, const QString& field)
{
    fieldLink->bind(source, field);
}

void DbCheckBox::setValues(const QVariant& checked, const QVariant& unchecked)
{
    checkedValue = checked;
    uncheckedValue = unchecked;
    showValue();
}

void DbCheckBox::showValue()
{
    const QVariant value = fieldLink->value();
    // Compares as text, so a number 1 and a string "1" both tick the box. Null leaves it clear.
    setChecked(!value.isNull() && value.toString() == checkedValue.toString());
}

} // namespace ui
