#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace escpos {

// The character tables a receipt printer is switched between with ESC t, by their
// numbers in the ESC/POS command set.
enum class CodePage : unsigned char {
    Pc866 = 17,   // Cyrillic
    Pc858 = 19,   // Western European with the euro sign
};

enum class Align : unsigned char { Left = 0, Centre = 1, Right = 2 };

// The connector pin of the printer's drawer port that a pulse goes out on.
enum class DrawerPin : unsigned char { Pin2 = 0, Pin5 = 1 };

// Builds the bytes of a receipt for an ESC/POS printer. Text is written in the
// preferred code page; a character that page lacks (a euro sign in Cyrillic text)
// switches to a page that has it, and back for the next one that only the preferred
// page has. A character no page has prints as "?".
class EscPosWriter
{
public:
    explicit EscPosWriter(CodePage preferred);

    // ESC @ and the preferred code page.
    EscPosWriter& initialise();
    EscPosWriter& align(Align alignment);
    EscPosWriter& bold(bool on);
    // Twice the height and width of the normal characters (GS !).
    EscPosWriter& large(bool on);
    // The text and a line feed; line breaks in it start new lines.
    EscPosWriter& line(const QString& text = {});
    // Feeds the paper to the cutter and cuts it partly, the receipt left hanging.
    EscPosWriter& cut();
    // ESC p: a pulse on the drawer's pin, on and off for the given milliseconds (the
    // printer counts them in steps of 2 ms, up to 510 ms).
    EscPosWriter& drawerPulse(DrawerPin pin, int onMs, int offMs);

    const QByteArray& bytes() const { return m_bytes; }

    // The byte for the character in the page, or -1 when the page has none.
    static int byteOf(CodePage page, char16_t character);

private:
    void selectPage(CodePage page);
    void text(const QString& text);

    QByteArray m_bytes;
    CodePage m_preferred;
    CodePage m_current;
};

} // namespace escpos
