/*
 * Cuts RTF source into tokens, choosing the kind by the byte at the current position. next()
 * passes a backslash to controlToken and plain text to textRun; each moves pos past what it took,
 * so the tokens cover the source without gaps. Besides pos, only the length announced by \bin
 * carries over from one token to the next. Token words are views into the source, which must
 * outlive them.
 */
#include "platform/rtf/Lexer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace rtf {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// RTF caps a control word at 32 letters; longer runs are still one word.
constexpr qsizetype maxWordLength = 32;

} // namespace

Lexer::Lexer(QByteArrayView source)
    : src(source)
{
}

Lexer::Token Lexer::next()
{
    Token token;
    token.begin = pos;
    // Binary data is taken before any byte is looked at, since braces and backslashes in it are
    // not RTF. The length is cut to what is left: \bin100 with 20 bytes remaining gives 20.
    if (pendingBinary >= 0) {
        const qsizetype length = std::min(pendingBinary, src.size() - pos);
        pendingBinary = -1;
        token.kind = Kind::Binary;
        token.word = src.sliced(pos, length);
        pos += length;
        token.end = pos;
        return token;
    }
    if (pos >= src.size()) {
        token.kind = Kind::End;
        token.end = pos;
        return token;
    }
    const char c = src[pos];
    switch (c) {
    case '{':
        token.kind = Kind::GroupOpen;
        token.end = ++pos;
        return token;
    case '}':
        token.kind = Kind::GroupClose;
        token.end = ++pos;
        return token;
    case '\\':
        return controlToken(pos);
    case '\r':
    case '\n':
    case '\0':
        token.kind = Kind::Ignorable;
        token.end = ++pos;
        return token;
    default:
        return textRun(pos);
    }
}

Lexer::Token Lexer::controlToken(qsizetype begin)
{
    Token token;
    token.begin = begin;
    pos = begin + 1;
    if (pos >= src.size()) {   // a lone backslash at the end
        token.kind = Kind::Ignorable;
        token.end = pos;
        return token;
    }
    const char c = src[pos];
    if (c == '\'') {
        ++pos;
        const int high = pos < src.size() ? hexValue(src[pos]) : -1;
        const int low = pos + 1 < src.size() ? hexValue(src[pos + 1]) : -1;
        if (high < 0 || low < 0) {   // truncated or not hex: drop the escape and its one digit
            // For \'4z the token covers \'4 and the z starts the next one.
            if (high >= 0)
                ++pos;
            token.kind = Kind::Ignorable;
            token.end = pos;
            return token;
        }
        pos += 2;
        token.kind = Kind::HexByte;
        // \'e9 gives 14 * 16 + 9 = 233.
        token.symbol = char(high * 16 + low);
        token.end = pos;
        return token;
    }
    // A symbol takes neither a parameter nor a delimiting blank; a blank after it is text.
    if (!isLetter(c)) {
        token.kind = Kind::ControlSymbol;
        token.symbol = c;
        token.end = ++pos;
        return token;
    }
    const qsizetype wordBegin = pos;
    while (pos < src.size() && isLetter(src[pos]))
        ++pos;
    token.kind = Kind::ControlWord;
    // Only the name is cut to the limit. pos is already past the whole run, so the surplus letters
    // do not come out as text.
    token.word = src.sliced(wordBegin, std::min(pos - wordBegin, maxWordLength));
    bool negative = false;
    // A hyphen is a sign only before a digit; in \b-x it stays behind as text.
    if (pos < src.size() && src[pos] == '-' && pos + 1 < src.size() && isDigit(src[pos + 1])) {
        negative = true;
        ++pos;
    }
    if (pos < src.size() && isDigit(src[pos])) {
        long long value = 0;
        while (pos < src.size() && isDigit(src[pos])) {
            // The cap is one above the int maximum, so that -2147483648 survives the negation.
            // Applied at each digit, it also keeps value * 10 from overflowing.
            value = std::min<long long>(value * 10 + (src[pos] - '0'), std::numeric_limits<int>::max() + 1LL);
            ++pos;
        }
        if (negative)
            value = -value;
        token.hasParameter = true;
        token.parameter = int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    if (pos < src.size() && src[pos] == ' ')
        ++pos;   // the delimiting blank belongs to the control word
    token.end = pos;
    // The delimiting blank is consumed by now, so the data starts exactly at pos.
    if (token.word == "bin" && token.hasParameter && token.parameter > 0)
        pendingBinary = token.parameter;
    return token;
}

// next() calls this only on a byte that is no delimiter, so the run holds at least one byte.
Lexer::Token Lexer::textRun(qsizetype begin)
{
    Token token;
    token.kind = Kind::Text;
    token.begin = begin;
    while (pos < src.size()) {
        const char c = src[pos];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0')
            break;
        ++pos;
    }
    token.word = src.sliced(begin, pos - begin);
    token.end = pos;
    return token;
}

// Expects the name without its backslash and compares it exactly, case included.
bool isHiddenDestination(QByteArrayView word)
{
    static constexpr std::array<QByteArrayView, 22> hidden = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "nonshppict", "fldinst",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "pn", "xe", "tc",
        "template", "datafield", "bkmkstart", "bkmkend", "themedata", "latentstyles"};
    return std::find(hidden.begin(), hidden.end(), word) != hidden.end();
}

} // namespace rtf
