/*
 * Builds a receipt as one growing run of printer commands and encoded text. Each line goes through
 * text, which looks up every character in tables made from ICU and puts a page switch into the
 * stream where the current page lacks it. m_current mirrors the page the printer is on, so
 * initialise should come first to bring the two together.
 */
#include "platform/escpos/EscPosWriter.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace escpos {

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;

// The upper half of a code page (bytes 128 to 255) as characters, read once from ICU's
// own tables, and the way back.
class PageTable
{
public:
    explicit PageTable(const char* icuName)
    {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(icuName, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("ICU has no code page ") + icuName);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char in = char(byte);
            UChar out[4] = {};
            status = U_ZERO_ERROR;
            const int32_t length = ucnv_toUChars(converter, out, 4, &in, 1, &status);
            // Bytes the page leaves undefined come back as substitution characters; leaving them
            // out makes a lookup give -1.
            if (U_SUCCESS(status) && length == 1 && out[0] != 0xFFFD && out[0] != 0x1A)
                m_bytes.insert(char16_t(out[0]), byte);
        }
        ucnv_close(converter);
    }
    int byteOf(char16_t character) const { return m_bytes.value(character, -1); }

private:
    QHash<char16_t, int> m_bytes;
};

const PageTable& tableOf(CodePage page)
{
    // Both tables are built on the first call, whichever page is asked for, and then shared. A
    // missing ICU table throws from here.
    static const PageTable pc866("ibm-866");
    static const PageTable pc858("ibm-858");
    return page == CodePage::Pc866 ? pc866 : pc858;
}

constexpr std::array<CodePage, 2> pages = {CodePage::Pc866, CodePage::Pc858};

// The printer's unit of drawer time is 2 ms; a pulse is at least one unit.
char drawerUnits(int ms)
{
    // Rounds up to whole units: 3 ms give 2 units, 0 ms still gives 1, and 600 ms are held at 255.
    return char(std::clamp((ms + 1) / 2, 1, 255));
}

} // namespace

EscPosWriter::EscPosWriter(CodePage preferred) : m_preferred(preferred), m_current(preferred) {}

int EscPosWriter::byteOf(CodePage page, char16_t character)
{
    // Control characters and 0x7F fall through to the table, which has only the upper half, and so
    // normally give -1.
    if (character >= 0x20 && character < 0x7F)
        return character;
    return tableOf(page).byteOf(character);
}

EscPosWriter& EscPosWriter::initialise()
{
    m_bytes.append(ESC).append('@');
    m_bytes.append(ESC).append('t').append(char(m_preferred));
    m_current = m_preferred;
    return *this;
}

EscPosWriter& EscPosWriter::align(Align alignment)
{
    m_bytes.append(ESC).append('a').append(char(alignment));
    return *this;
}

EscPosWriter& EscPosWriter::bold(bool on)
{
    m_bytes.append(ESC).append('E').append(char(on ? 1 : 0));
    return *this;
}

EscPosWriter& EscPosWriter::large(bool on)
{
    m_bytes.append(GS).append('!').append(char(on ? 0x11 : 0x00));
    return *this;
}

EscPosWriter& EscPosWriter::line(const QString& content)
{
    QString flat = content;
    // Makes "\r\n" a single break. Empty content still splits into one empty part, which gives a
    // bare line feed.
    flat.remove(QLatin1Char('\r'));
    for (const QString& part : flat.split(QLatin1Char('\n'))) {
        text(part);
        m_bytes.append('\n');
    }
    return *this;
}

EscPosWriter& EscPosWriter::cut()
{
    // GS V 66 n: feed n dots past the cutter's position, then cut.
    m_bytes.append(GS).append('V').append(char(66)).append(char(0));
    return *this;
}

EscPosWriter& EscPosWriter::drawerPulse(DrawerPin pin, int onMs, int offMs)
{
    m_bytes.append(ESC).append('p').append(char(pin)).append(drawerUnits(onMs)).append(drawerUnits(offMs));
    return *this;
}

void EscPosWriter::selectPage(CodePage page)
{
    if (page == m_current)
        return;
    m_bytes.append(ESC).append('t').append(char(page));
    m_current = page;
}

void EscPosWriter::text(const QString& content)
{
    for (const QChar character : content) {
        const char16_t c = character.unicode();
        if (c == u'\t') {
            m_bytes.append(' ');
            continue;
        }
        // Trying the current page first avoids a switch for characters that both pages have.
        int byte = byteOf(m_current, c);
        if (byte < 0) {
            // The preferred page first, so a run of its text needs no switch back later.
            for (const CodePage page : {m_preferred, pages[0], pages[1]}) {
                byte = byteOf(page, c);
                if (byte >= 0) {
                    // The switch has to enter the stream before the character's byte, which would
                    // otherwise print from the old page.
                    selectPage(page);
                    break;
                }
            }
        }
        m_bytes.append(byte < 0 ? '?' : char(byte));
    }
}

} // namespace escpos
