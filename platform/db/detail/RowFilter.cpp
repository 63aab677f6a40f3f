/*
 * Turns a filter text into terms and tests rows against them. Parsing resolves each field name to
 * an index through the caller's callback, so a test only fetches values by index. A row must meet
 * all terms, and a filter without terms accepts every row.
 */
#include "platform/db/detail/RowFilter.h"

#include "platform/db/DatabaseError.h"

#include <QRegularExpression>

namespace db::detail {

RowFilter RowFilter::parse(const QString& text, const FieldIndex& fieldIndex)
{
    static const QRegularExpression term(
        QStringLiteral(R"(\G\s*([A-Za-z_][A-Za-z0-9_$]*)\s*(?:=\s*(?:'((?:[^']|'')*)'|(-?\d+(?:\.\d+)?))|(is\s+null))\s*(and\b|$))"),
        QRegularExpression::CaseInsensitiveOption);
    RowFilter filter;
    qsizetype at = 0;
    const QString trimmed = text.trimmed();
    while (at < trimmed.size()) {
        const QRegularExpressionMatch m = term.match(trimmed, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        // Group 5 is the joining "and"; a term without it has to be the last.
        if (!m.hasMatch() || (m.captured(5).isEmpty() && m.capturedEnd() < trimmed.size()))
            throw DatabaseError(QStringLiteral("Cannot read the filter \"%1\"").arg(text));
        Term t;
        t.field = fieldIndex(m.captured(1));
        if (t.field < 0)
            throw DatabaseError(QStringLiteral("Field \"%1\" not found").arg(m.captured(1)));
        // capturedStart tells an empty quoted text from a group that took no part. When neither
        // group did, expected stays null, which accepts reads as "is null".
        if (m.capturedStart(2) >= 0)
            t.expected = m.captured(2).replace(QLatin1String("''"), QLatin1String("'"));
        else if (m.capturedStart(3) >= 0)
            t.expected = m.captured(3).toDouble();
        filter.m_terms.append(t);
        at = m.capturedEnd();
    }
    return filter;
}

bool RowFilter::accepts(const FieldValue& value) const
{
    for (const Term& t : m_terms) {
        const QVariant v = value(t.field);
        if (t.expected.isNull()) {
            if (!v.isNull())
                return false;
        } else if (v.isNull()) {
            return false;
        } else if (t.expected.metaType().id() == QMetaType::Double) {
            bool ok = false;
            // A value that is no number converts to 0 and would equal "FIELD = 0", hence the test
            // of ok.
            if (v.toDouble(&ok) != t.expected.toDouble() || !ok)
                return false;
        } else if (v.toString() != t.expected.toString()) {
            return false;
        }
    }
    return true;
}

} // namespace db::detail
