#include "platform/ui/NumberFormat.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace ui {

namespace {

QStringList splitSections(const QString& format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current.append(c);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current.append(c);
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    sections.append(current);
    return sections;
}

struct Picture
{
    int integerZeros = 0;   // "0" before the point: digits always shown
    int decimalZeros = 0;   // "0" after the point
    int decimalHashes = 0;  // "#" after the point
    bool thousands = false;
    bool hasDigits = false;
    qsizetype first = -1;   // span of the digit picture inside the section
    qsizetype last = -1;
};

Picture readPicture(const QString& section)
{
    Picture picture;
    bool afterPoint = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        const bool digit = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (!digit && c != QLatin1Char('.') && c != QLatin1Char(','))
            continue;
        if (picture.first < 0)
            picture.first = i;
        picture.last = i;
        if (c == QLatin1Char(',')) {
            picture.thousands = true;
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else {
            picture.hasDigits = true;
            if (afterPoint)
                (c == QLatin1Char('0') ? picture.decimalZeros : picture.decimalHashes) += 1;
            else if (c == QLatin1Char('0'))
                picture.integerZeros += 1;
        }
    }
    return picture;
}

QString literal(const QString& text)
{
    QString result;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                result.append(c);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            result.append(c);
        }
    }
    return result;
}

QString digits(const Picture& picture, double magnitude)
{
    const QLocale locale;
    const int decimals = picture.decimalZeros + picture.decimalHashes;
    QString fixed = QString::number(magnitude, 'f', decimals);
    QString integerPart = fixed.section(QLatin1Char('.'), 0, 0);
    QString fraction = decimals > 0 ? fixed.section(QLatin1Char('.'), 1, 1) : QString();
    while (fraction.size() > picture.decimalZeros && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (integerPart == QLatin1String("0"))
        integerPart.clear();
    while (integerPart.size() < picture.integerZeros)
        integerPart.prepend(QLatin1Char('0'));
    if (picture.thousands) {
        for (qsizetype i = integerPart.size() - 3; i > 0; i -= 3)
            integerPart.insert(i, locale.groupSeparator());
    }
    return fraction.isEmpty() ? integerPart : integerPart + locale.decimalPoint() + fraction;
}

} // namespace

QString formatFloat(const QString& format, double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QStringList sections = splitSections(format);
    QString section = sections.value(0);
    double magnitude = value;
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        section = sections[1];
        magnitude = -value;
    } else if (value == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    const Picture picture = readPicture(section);
    if (!picture.hasDigits)
        return literal(section);
    const bool negativeWithoutSection = magnitude < 0;
    const QString number = digits(picture, std::fabs(magnitude));
    const bool allZero = number.isEmpty() || number.count(QLatin1Char('0')) + number.count(QLocale().decimalPoint()) == number.size();
    const QString sign = negativeWithoutSection && !allZero ? QStringLiteral("-") : QString();
    return literal(section.left(picture.first)) + sign + number + literal(section.mid(picture.last + 1));
}

} // namespace ui
