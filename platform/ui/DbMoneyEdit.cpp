/*
 * Joins a money box to a field through a FieldLink, in both directions. The link holds back
 * changed() during its own write, so typing is not answered by a call to showValue().
 */
#include "platform/ui/DbMoneyEdit.h"

#include "platform/ui/FieldLink.h"

namespace ui {

DbMoneyEdit::DbMoneyEdit(QWidget* parent) : MoneyEdit(parent), fieldLink(new FieldLink(this))
{
    connect(fieldLink, &FieldLink::changed, this, &DbMoneyEdit::showValue);
    connect(this, &MoneyEdit::valueEdited, this, [this](const QVariant& value) { fieldLink->write(value); });
    showValue();
}

void DbMoneyEdit::bind(DataSource* source, const QString& field)
{
    fieldLink->bind(source, field);
}

void DbMoneyEdit::showValue()
{
    // Decided again at each change, because a row may have come or gone.
    setReadOnly(!fieldLink->canWrite());
    setValue(fieldLink->value());
}

} // namespace ui
