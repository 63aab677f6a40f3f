#pragma once

#include <QString>

namespace ui {

// Display formats of numbers in the usual picture form: "0" a digit always shown,
// "#" a digit shown when significant, "." the decimal point, "," anywhere for thousands
// separators, other characters (or text in quotes) as they are, and up to three
// sections "positive;negative;zero". Separators follow the locale read at start-up. A
// number is rounded to the decimals shown, a half-way value to the even neighbour as
// decided on its decimal value.
QString formatFloat(const QString& format, double value);

// The number in the locale's own form with a fixed count of decimals; a value that
// rounds to zero carries no minus sign.
QString fixedText(double value, int decimals);

// The formats the windows share.
inline const QString MoneyFormat = QStringLiteral(",0.0000;-,0.0000");
inline const QString OneDecimalFormat = QStringLiteral(",0.0;-,0.0");

} // namespace ui
