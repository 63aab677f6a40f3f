#pragma once

#include <QDateTime>
#include <QString>

// The value forms of the service's replies. Each conversion throws EConvertError
// (service/decimalText.h) with the offending text when the text is not of its form.
namespace ReplyValues {

qint32 ToInt32(const QString& AText);
bool ToFlag(const QString& AText);   // exactly "1" is true
// Whole seconds since 1970-01-01 UTC to a local date-time, with the bias the caller took.
// Its date and time are the wall time the program stores (universal time minus the bias);
// it is still the service's instant, so two such times compare as instants even when the
// bias changed between their replies (the night the clocks go back).
QDateTime ToLocalTime(const QString& AText, int ABias);
// The same rule for seconds already read.
QDateTime ToLocalTime(qint64 ASeconds, int ABias);

} // namespace ReplyValues
