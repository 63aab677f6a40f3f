/*
 * Rewrites the source as a string of visible characters, each tied to its source bytes, and
 * searches that string for bracketed placeholders. Construction does both: one pass over the
 * tokens fills three parallel lists and the row and paragraph marks, then the search runs on the
 * result. Block bounds are worked out on request from the marks and a fresh count of braces, so
 * the bytes given to the constructor must outlive the scanner.
 */
#include "platform/rtf/TemplateScanner.h"

#include "platform/rtf/Lexer.h"

#include <vector>

namespace rtf {

namespace {

constexpr char16_t breakMark = u'\n';
constexpr char16_t otherMark = u'\uFFFD';   // a character no placeholder name contains

} // namespace

TemplateScanner::TemplateScanner(QByteArrayView source)
    : src(source)
{
    scan();
    findPlaceholders();
}

void TemplateScanner::scan()
{
    struct State
    {
        bool hidden = false;
        bool inTable = false;
        int unicodeSkip = 1;
    };
    // The first entry stands for text outside groups. A surplus closing brace does not remove it,
    // so back() stays valid.
    std::vector<State> stack(1);
    Lexer lexer(src);
    bool groupStart = false;
    int pendingSkip = 0;
    auto add = [&](char16_t c, qsizetype begin, qsizetype end) {
        visible += QChar(c);
        visibleBytes.append({begin, end});
        visibleInTable.append(stack.back().inTable);
    };
    for (auto token = lexer.next(); token.kind != Lexer::Kind::End; token = lexer.next()) {
        const bool first = groupStart;
        groupStart = false;
        State& state = stack.back();
        switch (token.kind) {
        case Lexer::Kind::GroupOpen:
            stack.push_back(stack.back());
            groupStart = true;
            pendingSkip = 0;
            break;
        case Lexer::Kind::GroupClose:
            if (stack.size() > 1)
                stack.pop_back();
            pendingSkip = 0;
            break;
        case Lexer::Kind::ControlSymbol:
            if (first && token.symbol == '*')
                state.hidden = true;
            else if (!state.hidden)
                add(token.symbol == '{' || token.symbol == '}' || token.symbol == '\\' ? char16_t(token.symbol) : otherMark,
                    token.begin, token.end);
            break;
        case Lexer::Kind::HexByte:
            if (pendingSkip > 0)
                --pendingSkip;
            else if (!state.hidden)
                add(otherMark, token.begin, token.end);
            break;
        case Lexer::Kind::Text:
            if (state.hidden)
                break;
            for (qsizetype i = 0; i < token.word.size(); ++i) {
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                add(char16_t(uchar(token.word[i])), token.begin + i, token.begin + i + 1);
            }
            break;
        case Lexer::Kind::ControlWord: {
            const auto word = token.word;
            if (first && isHiddenDestination(word))
                state.hidden = true;
            if (state.hidden)
                break;
            if (word == "pard")
                state.inTable = false;
            else if (word == "intbl")
                state.inTable = true;
            else if (word == "uc")
                state.unicodeSkip = qBound(0, token.parameter, 16);
            else if (word == "par" || word == "sect")
                marks.append({Boundary::Paragraph, token.begin, token.end});
            else if (word == "row")
                marks.append({Boundary::Row, token.begin, token.end});
            else if (word == "trowd")
                marks.append({Boundary::RowStart, token.begin, token.end});
            // A cell end or \line breaks a placeholder but gets no entry in marks, so a repeated
            // block can still span it.
            if (word == "par" || word == "sect" || word == "row" || word == "cell" || word == "trowd" || word == "line")
                add(breakMark, token.begin, token.end);
            else if (word == "tab")
                add(otherMark, token.begin, token.end);
            else if (word == "u") {
                add(otherMark, token.begin, token.end);
                pendingSkip = state.unicodeSkip;
            }
            break;
        }
        default:
            break;
        }
    }
}

void TemplateScanner::findPlaceholders()
{
    for (qsizetype open = visible.indexOf(u'['); open >= 0; open = visible.indexOf(u'[', open + 1)) {
        const qsizetype close = visible.indexOf(u']', open + 1);
        if (close < 0)
            break;
        // Only the last "[" before a "]" can open a placeholder: starting from it keeps a
        // run of brackets from being searched once per bracket.
        open = visible.lastIndexOf(u'[', close);
        // For "[a [b]" the search starts at 0, finds "]" at 5 and moves open to 3, so inner is
        // "b".
        const QString inner = visible.mid(open + 1, close - open - 1);
        if (inner.contains(u'[') || inner.contains(breakMark))
            continue;
        const auto placeholder = Placeholder::parse(inner);
        if (!placeholder)
            continue;
        Found item;
        item.placeholder = *placeholder;
        item.inTable = visibleInTable[open];
        for (qsizetype i = open; i <= close; ++i)
            item.letters.append(visibleBytes[i]);
        qsizetype nameStart = open + 1;
        // Needs no bounds check, as the closing bracket is not a space and stops the loop.
        while (visible[nameStart].isSpace())
            ++nameStart;
        item.insertAt = visibleBytes[nameStart].begin;
        found.append(item);
        open = close;
    }
}

// Braces closing right after a row or paragraph end belong to the text before it. Stepping over
// them keeps a block from starting with a "}", which blockBounds would reject.
qsizetype TemplateScanner::skipClosingBraces(qsizetype at) const
{
    while (at < src.size() && (src[at] == '}' || src[at] == '\r' || src[at] == '\n'))
        ++at;
    return at;
}

// Looks for the last row end before the marker or, outside a table, the last row or paragraph end.
// Inside a table paragraph ends are ignored, since a cell may hold several. With nothing to start
// from, the block begins at the marker's own "[".
qsizetype TemplateScanner::blockStart(const Found& marker) const
{
    const qsizetype at = marker.letters.first().begin;
    qsizetype previousEnd = -1;
    for (const Mark& mark : marks) {
        if (mark.begin >= at)
            break;
        if (mark.kind == Boundary::Row || (!marker.inTable && mark.kind == Boundary::Paragraph))
            previousEnd = mark.end;
    }
    if (marker.inTable) {
        // The first \trowd since the previous row is taken, so the row's definition is repeated
        // with its cells.
        for (const Mark& mark : marks) {
            if (mark.kind == Boundary::RowStart && mark.begin >= previousEnd && mark.begin < at)
                return mark.begin;
        }
    }
    return previousEnd < 0 ? at : skipClosingBraces(previousEnd);
}

// The first fitting mark after the "]" ends the block and is part of it; without one the block
// ends right after the "]".
qsizetype TemplateScanner::blockEnd(const Found& marker) const
{
    const qsizetype at = marker.letters.last().end;
    for (const Mark& mark : marks) {
        if (mark.begin >= at && (mark.kind == Boundary::Row || (!marker.inTable && mark.kind == Boundary::Paragraph)))
            return mark.end;
    }
    return at;
}

// lowest reveals a group closed before it was opened within the range: "}{" returns 0 but sets
// lowest to -1.
int TemplateScanner::depthChange(qsizetype from, qsizetype to, int* lowest) const
{
    Lexer lexer(src.sliced(from, to - from));
    int depth = 0;
    *lowest = 0;
    for (auto token = lexer.next(); token.kind != Lexer::Kind::End; token = lexer.next()) {
        if (token.kind == Lexer::Kind::GroupOpen)
            ++depth;
        else if (token.kind == Lexer::Kind::GroupClose)
            *lowest = std::min(*lowest, --depth);
    }
    return depth;
}

// bounds is overwritten even when the result is false.
bool TemplateScanner::blockBounds(const Found& begin, const Found& end, Range& bounds) const
{
    bounds.begin = blockStart(begin);
    bounds.end = blockEnd(end);
    if (bounds.end < bounds.begin)
        return false;
    int lowest = 0;
    int depth = depthChange(bounds.begin, bounds.end, &lowest);
    // A row or paragraph end inside a group ("{...\row }"): take the group's closing braces too.
    while (depth > 0 && bounds.end < src.size() && (src[bounds.end] == '}' || src[bounds.end] == '\r' || src[bounds.end] == '\n')) {
        if (src[bounds.end] == '}')
            --depth;
        ++bounds.end;
    }
    return depth == 0 && lowest >= 0;
}

} // namespace rtf
