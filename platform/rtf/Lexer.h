#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace rtf {

// Splits RTF source into its tokens, keeping each token's byte range so that a caller
// can copy the source around a token unchanged. Never fails: malformed input (a lone
// backslash, truncated hex, an oversized number, a \bin past the end) still yields
// tokens and always reaches End.
class Lexer
{
public:
    enum class Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text, Binary, Ignorable, End };

    struct Token
    {
        Kind kind = Kind::End;
        qsizetype begin = 0;   // byte range in the source
        qsizetype end = 0;
        QByteArrayView word;   // control word name, text run, or binary payload
        bool hasParameter = false;
        int parameter = 0;     // saturated to the int range
        char symbol = 0;       // control symbol, or the byte of \'hh
    };

    explicit Lexer(QByteArrayView source);

    Token next();
    qsizetype position() const { return pos; }

private:
    Token controlToken(qsizetype begin);
    Token textRun(qsizetype begin);

    QByteArrayView src;
    qsizetype pos = 0;
    qsizetype pendingBinary = -1;   // bytes of \bin data that follow the current token
};

// Whether a control word starts a destination whose text is never part of the visible
// document (tables, metadata, pictures, field instructions, ...).
bool isHiddenDestination(QByteArrayView word);

} // namespace rtf
