/*
 * Walks the UTF-16 text once and appends it to the output as UTF-8, replacing what XML or Excel
 * would misread. Units from 0x80 up are handled first, with surrogate pairs joined into one
 * character. The rest goes through a switch for markup, underscores and control characters.
 * Nothing already in the output is changed.
 */
#include "platform/xls/XmlText.h"

namespace xls {

namespace {

// Four digits, highest first: a carriage return becomes _x000D_.
void AppendExcelEscape(std::string& out, char16_t unit)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += "_x";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xF];
    out += '_';
}

bool IsHexDigit(char16_t unit)
{
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'F') || (unit >= 'a' && unit <= 'f');
}

// "_x" four hexadecimal digits "_" at the start of rest.
bool StartsExcelEscape(QStringView rest)
{
    return rest.size() >= 7 && rest[1] == u'x' && IsHexDigit(rest[2].unicode()) && IsHexDigit(rest[3].unicode())
           && IsHexDigit(rest[4].unicode()) && IsHexDigit(rest[5].unicode()) && rest[6] == u'_';
}

// Takes codes from 0x80 up; ASCII would wrongly come out as two bytes. U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x800) {
        out += char(0xC0 | code >> 6);
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
    }
    out += char(0x80 | (code & 0x3F));
}

} // namespace

void appendXmlText(std::string& out, QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
                AppendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
                // The pair's second half is already written.
                ++i;
            } else if (QChar::isSurrogate(unit) || unit >= 0xFFFE) {
                AppendExcelEscape(out, unit);
            } else {
                AppendUtf8(out, unit);
            }
            continue;
        }
        switch (unit) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '_':
            // The text "_x0041_" becomes "_x005F_x0041_", which Excel shows as typed instead of as
            // "A".
            if (StartsExcelEscape(text.sliced(i)))
                AppendExcelEscape(out, unit);
            else
                out += '_';
            break;
        case '\t':
        case '\n':
            out += char(unit);
            break;
        default:
            if (unit < 0x20)
                AppendExcelEscape(out, unit);
            else
                out += char(unit);
        }
    }
}

} // namespace xls
