#include "platform/rtf/TextEscape.h"

namespace rtf {

QByteArray escapeText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    bool unicode = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7f) {
            continue;
        } else if (c == u'{' || c == u'}' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // \u takes a signed 16-bit number; characters beyond the BMP go as their two
            // surrogates, each with its own "?" fallback.
            out += "\\u" + QByteArray::number(int(qint16(c))) + '?';
            unicode = true;
        }
    }
    // The "?" fallbacks count on one skipped character; the template may have set \ucN.
    if (unicode)
        return "{\\uc1 " + out + '}';
    return out;
}

} // namespace rtf
