#pragma once

#include <QString>
#include <QVariant>
#include <exception>

class QWidget;

namespace ui {

// Turns down what was typed before the database sees it: says why (the message names the
// field), then puts the cursor back into the field with its text selected, so nothing
// typed is lost and the mistake is one keystroke away.
void refuseInput(QWidget* field, const QString& message);

// A number from minimum to maximum (both included); a null value is out of range.
bool numberInRange(const QVariant& value, double minimum, double maximum);

// Thrown after refuseInput where the refusal must also stop the work that asked for the
// value (a data set's post): the guard that catches it shows nothing more.
class InputRefused : public std::exception
{
public:
    const char* what() const noexcept override { return "input refused"; }
};

} // namespace ui
