/*
 * Lays text out for a fixed number of columns by cutting, wrapping and padding, counting QString
 * characters. AColumns must be at least 1, since Wrapped takes that many characters off an
 * overlong word at each turn.
 */
#include "history/receiptLines.h"

namespace ReceiptLines {

QString Fit(const QString& AText, int AColumns)
{
    return AText.size() <= AColumns ? AText : AText.left(AColumns);
}

QStringList Wrapped(const QString& AText, int AColumns)
{
    QStringList lines;
    QString line;
    for (QString word : AText.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: in 10 columns "hello" and "world" need 11, so they
        // part.
        if (!line.isEmpty() && line.size() + 1 + word.size() > AColumns) {
            lines.append(line);
            line.clear();
        }
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += word;
        while (line.size() > AColumns) {
            lines.append(line.left(AColumns));
            line.remove(0, AColumns);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QStringList Row(const QString& ALeft, const QString& ARight, int AColumns)
{
    // At least one space stays between the two: in 20 columns 12 and 7 characters share a line, 12
    // and 8 do not.
    if (ALeft.size() + 1 + ARight.size() <= AColumns)
        return {ALeft + QString(AColumns - ALeft.size() - ARight.size(), QLatin1Char(' ')) + ARight};
    return {Fit(ALeft, AColumns), Fit(ARight, AColumns).rightJustified(AColumns)};
}

} // namespace ReceiptLines
