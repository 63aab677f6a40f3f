/*
 * Shows the field again whenever the link reports a change, and writes only from clicked. Qt emits
 * that signal for a click but not for setChecked, so showing a value never writes one back.
 */
#include "platform/ui/DbCheckBox.h"

#include "platform/ui/FieldLink.h"

namespace ui {

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), fieldLink(new FieldLink(this))
{
    connect(fieldLink, &FieldLink::changed, this, &DbCheckBox::showValue);
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        if (fieldLink->canWrite())
            fieldLink->write(checked ? 1 : 0);
        else
            showValue();
    });
    showValue();
}

void DbCheckBox::bind(DataSource* source, const QString& field)
{
    fieldLink->bind(source, field);
}

void DbCheckBox::showValue()
{
    const QVariant value = fieldLink->value();
    setChecked(!value.isNull() && value.toString() == QLatin1String("1"));
}

} // namespace ui
