#pragma once

#include <QString>

// The text forms of settings in the CONFIG table. Each reader leaves `value` untouched
// and returns false when the text does not convert, so the caller keeps its default.
bool ConfigTextToInteger(const QString& text, int& value);
bool ConfigTextToBoolean(const QString& text, bool& value);
bool ConfigTextToDouble(const QString& text, double& value);

QString ConfigIntegerText(int value);
QString ConfigBooleanText(bool value);
QString ConfigDoubleText(double value);
