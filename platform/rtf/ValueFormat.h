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
//  A number is rounded once to the decimals the format shows, a half-way value to the
//  even neighbour as decided on its decimal value (1.005 shows 1.00, 2.675 shows 2.68).
QString formatValue(const QVariant& value, const QString& format);

// A decimal value as the number format shows it: rounded to its decimals. Other formats
// (none, a length, a date) leave it as it is. A sum of printed lines adds these, so that
// it equals the sum of what the lines show.
double asShown(double value, const QString& format);

} // namespace rtf
