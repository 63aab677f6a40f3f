#pragma once

#include <QString>
#include <QVariant>

namespace ui {

// How a grid column or a data-aware label shows a field's value.
enum class Display {
    Text,
    Money,        // ",0.0000;-,0.0000"
    OneDecimal,   // ",0.0;-,0.0"
    CheckBox,     // ticked for 1, clear otherwise
    TimeOfDay,    // hh:mm:ss
};

// The display format of a numeric kind; empty for the others.
QString displayFormat(Display display);

// The text shown for a value; empty for null and for check boxes.
QString displayText(Display display, const QVariant& value);

bool isNumeric(Display display);

} // namespace ui
