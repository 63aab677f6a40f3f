/*
 * Joins a line edit to a field through a FieldLink, which brings changes in and takes typed text
 * out.
 */
#include "platform/ui/DbLineEdit.h"

#include "platform/ui/FieldLink.h"

namespace ui {

DbLineEdit::DbLineEdit(QWidget* parent) : QLineEdit(parent), fieldLink(new FieldLink(this))
{
    connect(fieldLink, &FieldLink::changed, this, &DbLineEdit::showValue);
    // textEdited() is emitted for the user's edits only, not for setText() in showValue().
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { fieldLink->write(text); });
    showValue();
}

void DbLineEdit::bind(DataSource* source, const QString& field)
{
    fieldLink->bind(source, field);
}

void DbLineEdit::showValue()
{
    setReadOnly(!fieldLink->canWrite());
    const QString text = fieldLink->value().toString();
    // setText() would move the cursor to the end, so equal text is left alone.
    if (text != this->text())
        setText(text);
}

} // namespace ui
