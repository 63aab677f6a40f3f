#include "platform/ui/NumberFormat.h"

#include "platform/number/DecimalRound.h"

#include <QLocale>
#include <QVector>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace ui {

namespace {

// A semicolon inside quotes does not split. The quotes stay in the text, because readPicture() and
// literal() read them again. There is at least one section, even for an empty format, and
// formatFloat() relies on that.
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
    // A "#" before the point has no counter, since it only allows digits that are written anyway.
    int integerZeros = 0;   // "0" before the point: digits always shown
    int decimalZeros = 0;   // "0" after the point
    int decimalHashes = 0;  // "#" after the point
    bool thousands = false;
    bool hasDigits = false;
    qsizetype first = -1;   // span of the digit picture inside the section
    qsizetype last = -1;
};

// For "#,##0.00" this gives one integer zero, two decimal zeros, thousands on and a span from 0 to
// 7. Other text inside the span is lost, because only what stands before and after it is kept. An
// unquoted point or comma in a trailing text stretches the span, so it has to be quoted.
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

// Drops the quote marks and keeps what they enclose; a mark of the other kind inside them is
// ordinary text.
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

// The separators of the default locale, asked once per locale: the system locale answers
// each question through the platform, which costs more than formatting the number.
struct Separators
{
    QLocale locale;
    QString group;
    QString point;
};

const Separators& separators()
{
    static thread_local Separators known {QLocale::c(), QLocale::c().groupSeparator(), QLocale::c().decimalPoint()};
    const QLocale current;
    // Compared at each call, so a change of the default locale takes effect with the next number.
    if (current != known.locale)
        known = {current, current.groupSeparator(), current.decimalPoint()};
    return known;
}

// One section of a format, read once: the texts before and after its digit picture.
struct Section
{
    // The unparsed text; formatFloat() tests it to see whether the section was left empty.
    QString source;
    Picture picture;
    // Holds the section's whole text when it has no digit picture.
    QString before;
    QString after;
};

// The formats in use are a handful, each read once; a grid or an export formats
// every cell with one of them, and comparing it with a handful costs less than hashing it.
const QVector<Section>& sectionsOf(const QString& format)
{
    // A deque, because adding at its end leaves references to earlier entries valid, and callers
    // hold such references. Entries are never removed, so formats should come from a small fixed
    // set.
    static thread_local std::deque<std::pair<QString, QVector<Section>>> read;
    for (const auto& [known, sections] : read)
        if (known == format)
            return sections;
    QVector<Section> sections;
    for (const QString& source : splitSections(format)) {
        Section section {source, readPicture(source), {}, {}};
        if (section.picture.hasDigits) {
            section.before = literal(source.left(section.picture.first));
            section.after = literal(source.mid(section.picture.last + 1));
        } else {
            section.before = literal(source);
        }
        sections.append(section);
    }
    return read.emplace_back(format, sections).second;
}

// The digits of the picture with the separators of the locale.
QString digits(const Picture& picture, double magnitude, const Separators& separators)
{
    const int decimals = picture.decimalZeros + picture.decimalHashes;
    // Rounded here, once, on the decimal value; the printing of the rounded double only shows it.
    const QString fixed = QString::number(number::roundHalfEven(magnitude, decimals), 'f', decimals);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QStringView integerPart = QStringView(fixed).left(point < 0 ? fixed.size() : point);
    QStringView fraction = point < 0 ? QStringView() : QStringView(fixed).mid(point + 1);
    while (fraction.size() > picture.decimalZeros && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (integerPart == QLatin1String("0"))
        integerPart = QStringView();
    const qsizetype padding = std::max<qsizetype>(0, picture.integerZeros - integerPart.size());
    const qsizetype length = padding + integerPart.size();
    QString result;
    result.reserve(length + length / 3 * separators.group.size() + separators.point.size() + fraction.size());
    for (qsizetype i = 0; i < length; ++i) {
        if (picture.thousands && i > 0 && (length - i) % 3 == 0)
            result.append(separators.group);
        result.append(i < padding ? QLatin1Char('0') : integerPart[i - padding]);
    }
    if (!fraction.isEmpty()) {
        result.append(separators.point);
        result.append(fraction);
    }
    return result;
}

} // namespace

QString formatFloat(const QString& format, double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QVector<Section>& sections = sectionsOf(format);
    const Section* section = &sections[0];
    double magnitude = value;
    if (value < 0 && sections.size() > 1 && !sections[1].source.isEmpty()) {
        section = &sections[1];
        magnitude = -value;
    } else if (value == 0 && sections.size() > 2 && !sections[2].source.isEmpty()) {
        section = &sections[2];
    }
    // A negative amount too small to show is shown as zero, never as "-0.0000".
    const auto showsNothing = [](const QString& shown) {
        return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    };
    if (section != &sections[0] && section->picture.hasDigits
        && showsNothing(digits(section->picture, magnitude, separators()))) {
        section = sections.size() > 2 && !sections[2].source.isEmpty() ? &sections[2] : &sections[0];
        magnitude = 0;
    }
    if (!section->picture.hasDigits)
        return section->before;
    const bool negativeWithoutSection = magnitude < 0;
    const Separators& known = separators();
    const QString number = digits(section->picture, std::fabs(magnitude), known);
    const bool allZero = number.isEmpty() || number.count(QLatin1Char('0')) + number.count(known.point) == number.size();
    const QString sign = negativeWithoutSection && !allZero ? QStringLiteral("-") : QString();
    return section->before + sign + number + section->after;
}

QString fixedText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    if (std::round(std::fabs(value) * scale) == 0)
        value = 0;   // and so no "-0.00"
    return QLocale().toString(value, 'f', decimals);
}

} // namespace ui
