#pragma once

#include <QString>
#include <stdexcept>

// A text that should have been a number; the message names the text as the user typed it.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Replaces the first "," and then the first "." by the regional decimal separator,
// so that numbers typed or stored either way convert under any locale.
QString LocalizeDecimalSeparator(const QString& text);

// The service writes decimals with a point whatever the locale; throws EConvertError.
double DotStrToFloat(const QString& text);

// A finite decimal written as digits with one of the given separators at most and an
// optional leading minus; false (value untouched) for anything else, under any locale.
bool PlainDecimalToFloat(const QString& text, QStringView separators, double& value);
