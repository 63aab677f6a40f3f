#pragma once

#include <QString>
#include <QVariant>

namespace rtf {

// The text a template shows for a value, given the display format written after "|" in
// its placeholder (empty: the default for the value's type). See docs/invoice-templates.md.
//  - dates and times: Qt date-time patterns ("dd.MM.yyyy hh:mm", "hh:mm:ss");
//  - numbers: "0", "0.00", "#,##0.0000", with any text around it ("0.00 EUR");
//    a pattern made only of h, m, s and separators ("h:mm:ss", "m:ss") shows a number of
//    seconds as a length;
//  - booleans "True" and "False"; null is empty.
QString formatValue(const QVariant& value, const QString& format);

} // namespace rtf
