#pragma once

#include "platform/escpos/EscPosWriter.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace escpos {

// Builds the bytes of a two-line customer pole display that speaks the CD5220 command
// set, 20 characters a line. Text is written in the code page given, by the same table
// numbers as a receipt printer's (ESC t); a character that page lacks and the other has
// switches to it for that character, and one no page has shows as "?". The display keeps
// the page it was last switched to between writes: a writer that has not initialised it
// selects a page before the first character that needs one.
class Cd5220Writer
{
public:
    static constexpr int columns = 20;
    static constexpr int rows = 2;

    explicit Cd5220Writer(CodePage page);

    // ESC @, the code page, and overwrite mode, so a full line never scrolls the display.
    Cd5220Writer& initialise();
    // FF: both lines blank, the cursor home.
    Cd5220Writer& clear();
    // The cursor to the start of the row (1 or 2, ESC l), then the text cut or padded to
    // the whole line, so what stood there before is gone.
    Cd5220Writer& line(int row, const QString& text);

    const QByteArray& bytes() const { return m_bytes; }

private:
    void selectPage(CodePage page);

    QByteArray m_bytes;
    CodePage m_preferred;
    std::optional<CodePage> m_current;   // unknown until this writer selects one
};

} // namespace escpos
