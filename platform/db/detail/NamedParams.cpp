/*
 * Rewrites a statement with named parameters into one with "?" markers and records which name each
 * marker stands for. The scan copies quoted text and comments unchanged, so a colon or question
 * mark inside them is not taken as a parameter. For "a = :X or b = :x" the result is "a = ? or b =
 * ?", with names holding X and markerNames holding 0, 0.
 */
#include "platform/db/detail/NamedParams.h"

namespace db::detail {

namespace {

bool startsName(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool continuesName(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Index just past the literal, quoted name or comment starting at i, or i when
// none starts there.
qsizetype skipQuoted(const QString& s, qsizetype i)
{
    const QChar c = s[i];
    const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
    if (c == u'\'' || c == u'"') {
        const qsizetype end = s.indexOf(c, i + 1);   // a doubled quote reads as two literals
        return end < 0 ? s.size() : end + 1;
    }
    // The newline is skipped along with the comment; an unclosed comment runs to the end of the
    // text.
    if (c == u'-' && next == u'-') {
        const qsizetype end = s.indexOf(u'\n', i);
        return end < 0 ? s.size() : end + 1;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? s.size() : end + 2;
    }
    return i;
}

} // namespace

NamedParams NamedParams::parse(const QString& sql)
{
    NamedParams result;
    result.sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype skipped = skipQuoted(sql, i);
        if (skipped != i) {
            result.sql += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        if (c != u':' && c != u'?') {
            result.sql += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        if (end < sql.size() && startsName(sql[end])) {
            while (end < sql.size() && continuesName(sql[end]))
                ++end;
        } else if (c == u':') {
            // A colon without a name after it is ordinary text and is copied.
            result.sql += c;
            ++i;
            continue;
        }
        // A bare "?" is numbered by the markers before it, named ones included: in ":A, ?" it
        // becomes PARAM_1.
        QString name = end > i + 1 ? sql.mid(i + 1, end - i - 1)
                                   : QStringLiteral("PARAM_%1").arg(result.markerNames.size());
        qsizetype index = 0;
        // The first spelling of a name is the one kept.
        while (index < result.names.size() && result.names[index].compare(name, Qt::CaseInsensitive) != 0)
            ++index;
        if (index == result.names.size()) {
            result.names.append(name);
        }
        result.markerNames.append(int(index));
        result.sql += u'?';
        i = end;
    }
    return result;
}

} // namespace db::detail
