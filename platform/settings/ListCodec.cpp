/*
 * Packs a list of strings into one line and back, joining items with "+" and enclosing those with
 * blanks, "+" or "|" in "|". The decoder accepts more than the encoder writes, such as blanks
 * around items or a blank in place of the "+".
 */
#include "platform/settings/ListCodec.h"

namespace settings {

namespace {

const QChar separator = QLatin1Char('+');
const QChar quote = QLatin1Char('|');

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= ' ';
}

bool needsQuotes(const QString& line)
{
    for (const QChar c : line)
        if (isBlankOrControl(c) || c == quote || c == separator)
            return true;
    return false;
}

} // namespace

QString encodeList(const QStringList& lines)
{
    // Joined plainly, one empty line would give the same empty text as an empty list.
    if (lines.size() == 1 && lines.front().isEmpty())
        return QStringLiteral("||");
    QStringList items;
    for (const QString& line : lines) {
        if (needsQuotes(line)) {
            QString doubled = line;
            // Doubling lets the decoder tell a literal quote from the closing one: "x|y" is stored
            // as "|x||y|".
            doubled.replace(quote, QStringLiteral("||"));
            items.append(quote + doubled + quote);
        } else {
            items.append(line);
        }
    }
    return items.join(separator);
}

QStringList decodeList(const QString& text)
{
    QStringList lines;
    const qsizetype length = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < length && isBlankOrControl(text[i]))
            ++i;
    };
    skipBlanks();
    if (i >= length)
        return lines;
    // Each pass starts at a character that exists and is not blank, so text[i] needs no check.
    for (;;) {
        QString item;
        if (text[i] == quote) {
            ++i;
            // Without a closing quote the item runs to the end of the text.
            while (i < length) {
                if (text[i] == quote) {
                    if (i + 1 < length && text[i + 1] == quote) {
                        item.append(quote);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item.append(text[i++]);
            }
        } else {
            // A "|" inside an unquoted item is an ordinary character: "a|b" is one item.
            while (i < length && text[i] != separator && !isBlankOrControl(text[i]))
                item.append(text[i++]);
        }
        lines.append(item);
        skipBlanks();
        if (i < length && text[i] == separator) {
            ++i;
            if (i >= length) {
                lines.append(QString()); // a "+" at the very end adds a last empty line
                break;
            }
            skipBlanks();
            // Blanks after the last "+" add no empty line: "a+ " gives one item, "a+" gives two.
            if (i >= length)
                break;
            continue;
        }
        if (i >= length)
            break;
        // Another item follows without a "+": the hand-written value was split at a blank.
    }
    return lines;
}

} // namespace settings
