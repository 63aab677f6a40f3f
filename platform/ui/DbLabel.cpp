/*
 * Shows a bound field as read-only text, refreshed whenever the link reports a change.
 */
#include "platform/ui/DbLabel.h"

#include "platform/ui/FieldLink.h"

namespace ui {

DbLabel::DbLabel(QWidget* parent) : QLabel(parent), fieldLink(new FieldLink(this))
{
    // Field values may contain markup characters; they are shown literally.
    setTextFormat(Qt::PlainText);
    connect(fieldLink, &FieldLink::changed, this, &DbLabel::showValue);
}

void DbLabel::bind(DataSource* source, const QString& field, Display kind)
{
    display = kind;
    fieldLink->bind(source, field);
}

void DbLabel::showValue()
{
    setText(displayText(display, fieldLink->value()));
}

} // namespace ui
