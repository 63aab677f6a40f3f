/*
 * Matches the text between two brackets against one pattern, then accepts or refuses the
 * combination of keyword, field and format that it captured.
 */
#include "platform/rtf/Placeholder.h"

#include <QRegularExpression>

namespace rtf {

std::optional<Placeholder> Placeholder::parse(const QString& inner)
{
    // A keyword counts as one when white space and a name follow it, so "count" alone is a value
    // named count.
    static const QRegularExpression syntax(QStringLiteral(
        R"(^\s*(?:(begin|end|sum|count)\s+)?([A-Za-z_]\w*)(?:\.([A-Za-z_]\w*))?\s*(?:\|(.*))?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = syntax.match(inner);
    if (!match.hasMatch())
        return std::nullopt;
    const QString keyword = match.captured(1).toLower();
    Placeholder result;
    result.name = match.captured(2);
    result.field = match.captured(3);
    result.format = match.captured(4);
    const bool hasField = !result.field.isEmpty();
    // The start is -1 when no "|" was written, so "count dset|" has a format, though an empty one,
    // and is refused.
    const bool hasFormat = match.capturedStart(4) >= 0;
    if (keyword.isEmpty())
        result.kind = hasField ? Kind::Field : Kind::Value;
    else if (keyword == QLatin1String("sum") && hasField)
        result.kind = Kind::Sum;
    else if (hasField || hasFormat)
        return std::nullopt;
    else if (keyword == QLatin1String("count"))
        result.kind = Kind::Count;
    else if (keyword == QLatin1String("begin"))
        result.kind = Kind::Begin;
    else if (keyword == QLatin1String("end"))
        result.kind = Kind::End;
    else
        return std::nullopt;
    return result;
}

} // namespace rtf
