/*
 * Warns about a typed value and returns the focus to its field, and tests variants against numeric
 * bounds.
 */
#include "platform/ui/InputCheck.h"

#include "platform/ui/MessageBoxes.h"

#include <QLineEdit>
#include <QWidget>

namespace ui {

void refuseInput(QWidget* field, const QString& message)
{
    MessageBoxes::warning(message);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

bool numberInRange(const QVariant& value, double minimum, double maximum)
{
    // A null of numeric type converts to 0 successfully and could pass the range test.
    if (value.isNull())
        return false;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && number >= minimum && number <= maximum;
}

} // namespace ui
