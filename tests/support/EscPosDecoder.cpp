/*
 * Replays an ESC/POS byte stream as a state machine: code page, bold, size and alignment persist
 * between bytes, while printable bytes gather in a current line that a line feed moves to the
 * result. Text bytes go through decodeCodePageByte(), which writes to the same error string as the
 * decoder, so the first problem from either ends the loop. What was read up to then is still
 * returned with the error.
 */
#include "support/EscPosDecoder.h"

#include <iconv.h>

QString decodeCodePageByte(int APage, unsigned char AByte, QString& AError)
{
    // ASCII needs no table, so it decodes under any page, including page 0 in force before the
    // first ESC t.
    if (AByte < 0x80)
        return QString(QChar(AByte));
    const char* name = APage == 17 ? "CP866" : APage == 19 ? "CP858" : nullptr;
    if (!name) {
        AError = QStringLiteral("a character in code page %1, which the test does not read").arg(APage);
        return {};
    }
    iconv_t cd = iconv_open("UTF-8", name);
    char in[1] = {char(AByte)};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1)) {
        AError = QStringLiteral("byte %1 is no character of %2").arg(AByte).arg(QLatin1String(name));
        return {};
    }
    // iconv moves outp past what it wrote, so the difference is the length: the euro sign, 0xD5 in
    // CP858, gives three bytes.
    return QString::fromUtf8(out, int(outp - out));
}

QStringList Printout::texts() const
{
    QStringList all;
    for (const PrintedLine& line : lines)
        all.append(line.text);
    return all;
}

const PrintedLine* Printout::find(const QString& AText) const
{
    // The result points into lines, so it holds only while this Printout lives and lines is
    // unchanged.
    for (const PrintedLine& line : lines)
        if (line.text.contains(AText))
            return &line;
    return nullptr;
}

Printout decodeEscPos(const QByteArray& ABytes)
{
    Printout printout;
    int page = 0;
    bool bold = false;
    bool large = false;
    int align = 0;
    PrintedLine current;
    bool started = false;
    // The last byte needed is at AAt + ACount: ESC t at byte 0 needs index 2, so a size of 3
    // passes and 2 fails.
    const auto need = [&](int AAt, int ACount) {
        if (AAt + ACount < ABytes.size())
            return true;
        printout.error = QStringLiteral("a command cut short at byte %1").arg(AAt);
        return false;
    };
    for (int i = 0; i < ABytes.size() && printout.error.isEmpty(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(ABytes[i]);
        const auto arg = [&](int AOffset) { return static_cast<unsigned char>(ABytes[i + AOffset]); };
        if (byte == 0x1B) {
            if (!need(i, 1))
                break;
            const char command = ABytes[i + 1];
            if (command == '@') {
                ++printout.resets;
                page = 0;
                bold = large = false;
                align = 0;
                // Skips the command byte; the loop's own ++i steps past ESC.
                i += 1;
            } else if (command == 't' && need(i, 2)) {
                page = arg(2);
                printout.pages.append(page);
                i += 2;
            } else if (command == 'E' && need(i, 2)) {
                bold = arg(2) & 1;
                i += 2;
            } else if (command == 'a' && need(i, 2)) {
                align = arg(2);
                i += 2;
            } else if (command == 'p' && need(i, 4)) {
                // Pulse times come in units of 2 ms, so 25 is kept as 50.
                printout.pulses.append({arg(2), arg(3) * 2, arg(4) * 2});
                i += 4;
            } else if (printout.error.isEmpty()) {
                // A failed need() also falls through to here; the check keeps its cut-short
                // message from being replaced.
                printout.error = QStringLiteral("unknown command ESC %1 at byte %2").arg(int(command)).arg(i);
            }
        } else if (byte == 0x1D) {
            if (!need(i, 1))
                break;
            const char command = ABytes[i + 1];
            if (command == '!' && need(i, 2)) {
                large = arg(2) != 0;
                i += 2;
            } else if (command == 'V' && need(i, 3) && arg(2) == 66) {
                printout.cutsAfterLine.append(printout.lines.size());
                i += 3;
            } else if (printout.error.isEmpty()) {
                printout.error = QStringLiteral("unknown command GS %1 at byte %2").arg(int(command)).arg(i);
            }
        } else if (byte == '\n') {
            // An empty line has no first character, so it takes the style in force at its line
            // feed.
            if (!started) {
                current.bold = bold;
                current.align = align;
                current.large = large;
            }
            printout.lines.append(current);
            current = PrintedLine{};
            started = false;
        } else if (byte < 0x20) {
            printout.error = QStringLiteral("control byte %1 at byte %2").arg(byte).arg(i);
        } else {
            if (!started) {
                current.bold = bold;
                current.align = align;
                current.large = large;
                started = true;
            }
            current.text += decodeCodePageByte(page, byte, printout.error);
        }
    }
    printout.pending = current.text;
    return printout;
}
