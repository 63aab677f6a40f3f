/*
 * Collects display commands and text in one buffer, through calls that can be chained. Each line
 * is positioned, brought to full width and encoded character by character, with m_current
 * recording the page last selected so that a switch is sent only when needed.
 */
#include "platform/escpos/Cd5220Writer.h"

#include <algorithm>

namespace escpos {

namespace {

constexpr char escape = 0x1B;
constexpr char formFeed = 0x0C;
constexpr char overwriteMode = 0x11;   // DC1

} // namespace

Cd5220Writer::Cd5220Writer(CodePage page)
    : m_preferred(page)
{
}

Cd5220Writer& Cd5220Writer::initialise()
{
    m_bytes.append(escape).append('@');
    m_bytes.append(escape).append('t').append(char(m_preferred));
    m_current = m_preferred;
    m_bytes.append(escape).append(overwriteMode);
    return *this;
}

Cd5220Writer& Cd5220Writer::clear()
{
    m_bytes.append(formFeed);
    return *this;
}

void Cd5220Writer::selectPage(CodePage page)
{
    if (page == m_current)
        return;
    m_bytes.append(escape).append('t').append(char(page));
    m_current = page;
}

Cd5220Writer& Cd5220Writer::line(int row, const QString& text)
{
    m_bytes.append(escape).append('l').append(char(1)).append(char(std::clamp(row, 1, rows)));
    const QString shown = text.left(columns).leftJustified(columns, QLatin1Char(' '));
    for (const QChar character : shown) {
        const char16_t c = character.isPrint() ? character.unicode() : u' ';
        // ASCII needs no page. While m_current is unset, any other character starts at -1, so the
        // loop finds a page and selects it before the byte goes out.
        int byte = c < 0x80 ? c : m_current ? EscPosWriter::byteOf(*m_current, c) : -1;
        for (const CodePage page : {m_preferred, CodePage::Pc866, CodePage::Pc858}) {
            if (byte >= 0)
                break;
            byte = EscPosWriter::byteOf(page, c);
            if (byte >= 0)
                selectPage(page);
        }
        m_bytes.append(byte < 0 ? '?' : char(byte));
    }
    return *this;
}

} // namespace escpos
