/*
 * Replays the display's bytes onto two rows of 20 cells, tracking cursor, code page and overwrite
 * mode. Commands move or reset that state, text bytes fill the cell at the cursor through
 * decodeCodePageByte(), and the first error stops the loop with the screen as it stood.
 */
#include "support/PoleScreen.h"

#include "support/EscPosDecoder.h"

PoleScreen decodeCd5220(const QByteArray& ABytes)
{
    PoleScreen screen;
    int page = 0;
    bool overwrite = false;
    int row = 0;
    int column = 0;
    // Blanks the cells and homes the cursor but keeps page and overwrite mode; ESC @ resets those
    // two itself.
    const auto clear = [&] {
        screen.lines = {QString(20, ' '), QString(20, ' ')};
        row = column = 0;
    };
    for (qsizetype at = 0; at < ABytes.size() && screen.error.isEmpty(); ++at) {
        const auto byte = static_cast<unsigned char>(ABytes[at]);
        // Gives -1 past the end, so a command with missing arguments fails its test and ends as an
        // error.
        const auto next = [&](qsizetype AOffset) { return at + AOffset < ABytes.size() ? static_cast<unsigned char>(ABytes[at + AOffset]) : -1; };
        if (byte == 0x1B) {
            const int command = next(1);
            if (command == '@') {
                ++screen.resets;
                clear();
                page = 0;
                overwrite = false;
                at += 1;
            } else if (command == 't' && next(2) >= 0) {
                page = next(2);
                at += 2;
            } else if (command == 0x11) {
                overwrite = true;
                at += 1;
            } else if (command == 'l' && next(3) >= 0) {
                if (next(2) < 1 || next(2) > 20 || next(3) < 1 || next(3) > 2)
                    screen.error = QStringLiteral("cursor to column %1, row %2").arg(next(2)).arg(next(3));
                // The wire counts from 1: column 20, row 2 becomes cell 19 of lines[1].
                // Out-of-range values are never used as an index, because the error ends the loop.
                column = next(2) - 1;
                row = next(3) - 1;
                at += 3;
            } else
                screen.error = QStringLiteral("ESC %1 at byte %2").arg(command).arg(at);
        } else if (byte == 0x0C) {
            clear();
        } else if (byte < 0x20) {
            screen.error = QStringLiteral("control byte %1 at byte %2").arg(byte).arg(at);
        } else if (!overwrite) {
            // ESC @ switches overwrite off, so it must be selected again after each reset.
            screen.error = QStringLiteral("text before overwrite mode: a full line would scroll");
        } else if (column >= 20) {
            screen.error = QStringLiteral("text past the end of row %1").arg(row + 1);
        } else {
            const QString character = decodeCodePageByte(page, byte, screen.error);
            if (!character.isEmpty())
                screen.lines[row][column++] = character.front();
        }
    }
    return screen;
}
