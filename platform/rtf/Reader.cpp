/*
 * Fills a QTextDocument from RTF in one pass over the lexer's tokens and hands back the page setup
 * met on the way. The destination of the innermost group decides what a token does: text gathers
 * as bytes, is decoded into fragments of the current paragraph, and finished paragraphs go to the
 * document or into the cells of a pending table. Bytes still waiting must be flushed before the
 * state changes, because they take the formatting in force at the flush. The first footer goes to
 * a second Reader with a document of its own.
 */
#include "platform/rtf/Reader.h"

#include "platform/rtf/CodePages.h"
#include "platform/rtf/LayoutUnits.h"
#include "platform/rtf/Lexer.h"
#include "platform/rtf/PagedDocument.h"
#include "platform/rtf/TableWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rtf {

namespace {

// FieldInstruction: what a field computes ("PAGE"); FieldResult: what a word processor
// showed for it when it saved, replaced by the page field it stands for.
enum class Destination { Normal, Skip, FontTable, ColourTable, Picture, Info, Keywords, FieldInstruction, FieldResult };

constexpr std::size_t maxDepth = 1024;   // deeper groups share their parent's state
constexpr int maxTwips = 31680 * 2;      // 44 inches: beyond any page
constexpr qint64 maxPicturePixels = 4096 * 4096; // well past a printed A4 page at 300 dpi
constexpr qsizetype maxCellsPerRow = 64;

// Limits a signed measure, so that negative indents survive while absurd values cannot overflow
// later sums.
int twips(int value) { return std::clamp(value, -maxTwips, maxTwips); }

// Character formatting of a group. It is also the key of the format kept by charFormat(), so
// anything that changes the look of text has to take part in the comparison.
struct CharState
{
    int font = -1;   // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Hidden text is dropped in textBytes() and appendText(); it never reaches the document.
    bool hidden = false;
    // Index into the colour table; 0 leaves the colour unset, as colour() returns no colour for
    // it.
    int colour = 0;
    int background = 0;
    int vertical = 0;   // 1 superscript, -1 subscript

    bool operator==(const CharState&) const = default;
};

// Paragraph formatting in twips. It is read when the paragraph ends, so a word in the middle of a
// paragraph still applies to the whole of it.
struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    // With lineMultiple a positive value counts 240ths of a line; without it a positive value is a
    // minimum height. A negative value is an exact height either way, and 0 leaves the height to
    // Qt.
    int line = 0;
    bool lineMultiple = false;
    bool inTable = false;
    QList<QTextOption::Tab> tabs;
};

// What a group inherits when it opens and gives back when it closes: groupOpen() pushes a copy and
// groupClose() drops it.
struct GroupState
{
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    Destination destination = Destination::Normal;
};

struct FontEntry
{
    QString name;
    // 0 means that the font names no code page, and the document's is used.
    int codePage = 0;
};

// A picture while its group is being read. The goal sizes are twips; width and height are taken as
// pixels and matter where no goal size was given.
struct Picture
{
    QByteArray hex;
    QByteArray binary;
    const char* format = nullptr;   // PNG or JPEG; other kinds are not shown
    int width = 0;
    int height = 0;
    int goalWidth = 0;
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
};

// Reads one document in one go: call read() once, then pageSetup(). The documents given to the
// constructor are kept by reference and pointer, so they must outlive the reader.
class Reader
{
public:
    Reader(QTextDocument& document, QTextDocument* footer)
        : document(document)
        , footerDocument(footer)
        , cursor(&document)
    {
        // The bottom state stands for the text outside any group. groupClose() never pops it, so
        // state() can rely on a stack that is not empty.
        stack.emplace_back();
    }

    void read(QByteArrayView source);
    const PageSetup& pageSetup() const { return page; }

private:
    GroupState& state() { return stack.back(); }

    void token(const Lexer::Token& token);
    // The page footer is a document of its own, read by a reader of its own that
    // knows this one's fonts and colours.
    void startFooter();
    bool feedFooter(const Lexer::Token& token);
    void infoWord(std::string_view word);
    // A word processor's page number and page count fields, in the footer, read as the
    // placeholders the pages fill in.
    void startFieldResult();
    void placePageField();

    void groupOpen();
    void groupClose();
    void controlWord(QByteArrayView word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void textBytes(QByteArrayView bytes);
    void flushBytes();
    void appendText(const QString& text);

    bool documentWord(std::string_view word, bool hasParameter, int parameter);
    bool characterWord(std::string_view word, bool hasParameter, int parameter);
    bool paragraphWord(std::string_view word, int parameter);
    bool tableWord(std::string_view word, int parameter);
    void fontTableWord(std::string_view word, int parameter);
    void pictureWord(std::string_view word, int parameter);

    void endParagraph();
    void endCell();
    void endRow();
    void flushTable();
    void finish();
    void finishPicture();
    void finishFontName();

    int codePage();
    QTextCharFormat charFormat();
    QTextBlockFormat blockFormat();
    QColor colour(int index) const;

    QTextDocument& document;
    QTextDocument* footerDocument;
    std::unique_ptr<Reader> footer;
    // Groups opened inside the footer and not yet closed.
    int footerDepth = 0;
    bool pageFields = false;   // this reads the page footer
    QByteArray fieldInstruction;
    QString pageField;         // the placeholder the field result being read stands for
    QTextCursor cursor;
    bool fresh = true;
    std::vector<GroupState> stack;
    // Groups opened past maxDepth, which have no entry on the stack.
    std::size_t overflow = 0;
    // True while the next token is the first of its group, or the first after the group's \* mark.
    bool groupStart = false;
    bool starred = false;

    CodePages codePages;
    int documentCodePage = 1252;
    int defaultFont = 0;
    std::map<int, FontEntry> fonts;
    int fontEntry = 0;
    QByteArray fontName;
    // Entries without a value are the ones the table left blank, which is how index 0 is usually
    // written.
    QList<std::optional<QColor>> colours;
    // Components of the colour being read; -1 means not given yet.
    int red = -1, green = -1, blue = -1;

    // Bytes of one code page not yet decoded. A double-byte character can arrive as two separate
    // hex escapes, so bytes are joined first and decoded together.
    QByteArray pendingBytes;
    int pendingCodePage = 0;
    int skipCount = 0;

    Paragraph paragraph;
    bool breakBeforeNext = false;
    Cell cell;
    Row row;
    RowDef rowDef;
    CellDef cellDef;
    // Index into the borders of cellDef that the next border words change; -1 makes tableWord()
    // ignore them.
    int borderSide = -1;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    // Rows finished but not yet written. They wait for the first paragraph outside the table, or
    // for the end, so that the whole table is written at once.
    QList<Row> table;
    QTextTable* tableAbove = nullptr;   // the table just written, until a paragraph follows it

    Picture picture;
    int pictureCount = 0;

    bool haveFormat = false;
    CharState formatState;
    QTextCharFormat format;

    PageSetup page;
    QByteArray keywords;
};

// While a footer is open its reader gets the tokens first, and this one sees just those that
// feedFooter() declines. The page setup is completed after the last token, since page words and
// keywords may come at different points of the source.
void Reader::read(QByteArrayView source)
{
    Lexer lexer(source);
    for (auto next = lexer.next(); next.kind != Lexer::Kind::End; next = lexer.next()) {
        if (!feedFooter(next))
            token(next);
    }
    finish();
    // Matches a whole keyword in any case: "invoice; Continuous" makes the page continuous,
    // "discontinuous" does not.
    page.continuous = QString::fromLatin1(keywords).split(QRegularExpression(QStringLiteral("[\\s,;]+"))).contains(QStringLiteral("continuous"), Qt::CaseInsensitive);
    page.makeUsable();
}

// Passes a token to the open footer and returns true when it was used up there. In "{\footer a{\b
// b}c}" the depth goes to 1 at the inner brace and back to 0 at its end, so the last brace finds 0
// and ends the footer.
bool Reader::feedFooter(const Lexer::Token& next)
{
    if (!footer)
        return false;
    if (next.kind == Lexer::Kind::GroupOpen) {
        ++footerDepth;
    } else if (next.kind == Lexer::Kind::GroupClose && footerDepth-- == 0) {
        // The footer's reader never sees its own closing brace, so its last paragraph has to be
        // written here before it is destroyed.
        footer->finish();
        footer.reset();
        return false;   // closes the footer's group here
    }
    footer->token(next);
    return true;
}

// The new reader starts with copies of the fonts, colours and character formatting known at this
// point; tables read later do not reach it. Its own footer pointer is null, so a footer inside a
// footer is skipped instead of starting a third reader.
void Reader::startFooter()
{
    footer = std::make_unique<Reader>(*footerDocument, nullptr);
    footer->stack.back().chars = state().chars;
    footer->documentCodePage = documentCodePage;
    footer->defaultFont = defaultFont;
    footer->fonts = fonts;
    footer->colours = colours;
    footer->pageFields = true;
    footerDepth = 0;
    footerDocument = nullptr;   // the first footer serves every page
}

// Called for words inside \info. The keywords group is the one part of it that is kept; text under
// the other words stays in the Info destination, where it is dropped.
void Reader::infoWord(std::string_view word)
{
    if (word == "keywords")
        state().destination = Destination::Keywords;
}

// Chooses the placeholder by the first word of the instruction: " page  x" is simplified and split
// to "page", then compared as "PAGE". An empty instruction gives one empty word, so taking the
// first is valid.
void Reader::startFieldResult()
{
    const QByteArray kind = fieldInstruction.simplified().split(' ').constFirst().toUpper();
    fieldInstruction.clear();
    if (kind == "PAGE")
        pageField = PagedDocument::pageNumberField;
    else if (kind == "NUMPAGES" || kind == "SECTIONPAGES")
        pageField = PagedDocument::pageCountField;
    else
        return;   // any other field shows the result the word processor saved
    state().destination = Destination::FieldResult;
}

// Where the saved result's text starts, in its formatting, or where its group ends.
void Reader::placePageField()
{
    if (pageField.isEmpty())
        return;
    // appendText() refuses text outside the Normal destination, so that destination is set for the
    // one call. Emptying pageField at the same time makes the rest of the result add nothing: "{\b
    // 1}{\b 2}" gives one bold placeholder.
    const Destination reading = std::exchange(state().destination, Destination::Normal);
    appendText(std::exchange(pageField, QString()));
    state().destination = reading;
}

// Sends a token to its handler by the destination that held before it. Text in a destination that
// collects nothing, such as Skip or Info, falls through and is lost.
void Reader::token(const Lexer::Token& token)
{
    {
        // Taken and cleared before the switch, so that it describes this token; opening a group or
        // reading \* sets it again for the next one.
        const bool first = groupStart;
        groupStart = false;
        const Destination destination = state().destination;
        switch (token.kind) {
        case Lexer::Kind::GroupOpen:
            groupOpen();
            break;
        case Lexer::Kind::GroupClose:
            groupClose();
            break;
        case Lexer::Kind::ControlWord:
            if (starred && first && token.word == "shppict") {
                state().destination = Destination::Normal;   // the picture itself, not an alternative
                break;
            }
            // Has to be tested before the Skip check below, because the instruction is usually
            // written "{\*\fldinst" and the \* has already set Skip.
            if (pageFields && first && token.word == "fldinst") {
                state().destination = Destination::FieldInstruction;
                fieldInstruction.clear();
                break;
            }
            if (destination != Destination::Skip)
                controlWord(token.word, token.hasParameter, token.parameter);
            break;
        case Lexer::Kind::ControlSymbol:
            if (first && token.symbol == '*') {
                flushBytes();
                // A starred destination is skipped whole unless the next word turns out to be one
                // that is wanted. Groups inside it copy the Skip state.
                state().destination = Destination::Skip;
                starred = true;
                groupStart = true;   // the destination's name follows
            } else if (destination == Destination::Normal) {
                controlSymbol(token.symbol);
            }
            break;
        case Lexer::Kind::HexByte:
            if (destination == Destination::FontTable) {
                fontName += token.symbol;
            } else if (destination == Destination::Normal) {
                if (skipCount > 0)
                    --skipCount;
                else
                    textBytes(QByteArrayView(&token.symbol, 1));
            }
            break;
        case Lexer::Kind::Text:
            if (destination == Destination::Picture)
                picture.hex += token.word;
            else if (destination == Destination::Keywords)
                keywords += token.word;
            else if (destination == Destination::FieldInstruction)
                fieldInstruction += token.word;
            else if (destination == Destination::FieldResult)
                placePageField();
            else if (destination == Destination::Normal || destination == Destination::FontTable || destination == Destination::ColourTable)
                textBytes(token.word);
            break;
        case Lexer::Kind::Binary:
            if (destination == Destination::Picture)
                picture.binary += token.word;
            break;
        default:
            break;
        }
        // The mark lasts for the token right after \*, so \shppict later in the group has no
        // special meaning.
        if (token.kind != Lexer::Kind::ControlSymbol || token.symbol != '*')
            starred = starred && groupStart;
    }
}

void Reader::groupOpen()
{
    flushBytes();
    skipCount = 0;
    groupStart = true;
    if (stack.size() >= maxDepth)
        ++overflow;
    else
        stack.push_back(stack.back());
}

// Flushes while the group's state is still on the stack; after the pop the bytes would take the
// outer formatting. Groups counted in overflow are closed first, because they are the innermost,
// which keeps the braces paired with the right states.
void Reader::groupClose()
{
    flushBytes();
    skipCount = 0;
    if (overflow > 0) {
        --overflow;
        return;
    }
    if (stack.size() < 2)
        return;   // an unbalanced "}" closes nothing
    const Destination leaving = stack.back().destination;
    stack.pop_back();
    // Leaving a group nested inside the picture does not finish it; the picture is complete when
    // the destination outside is another one.
    if (leaving == Destination::Picture && state().destination != Destination::Picture)
        finishPicture();
    // The last name, or one in a group of its own, may lack its ";".
    if (leaving == Destination::FontTable)
        finishFontName();
    if (leaving == Destination::FieldResult && state().destination != Destination::FieldResult)
        placePageField();   // a result saved empty
}

// Takes raw bytes for the font table, the colour table or the document's text. Document bytes are
// held back until something flushes them.
void Reader::textBytes(QByteArrayView bytes)
{
    switch (state().destination) {
    case Destination::FontTable:
        for (char c : bytes) {
            if (c == ';')
                finishFontName();
            else
                fontName += c;
        }
        return;
    case Destination::ColourTable:
        for (char c : bytes) {
            if (c != ';')
                continue;
            // Each ";" ends one entry. The table ";\red255\green0\blue0;" gives a blank entry 0
            // and red as entry 1. A colour that names some of its components gets 0 for the
            // others.
            colours.append(red < 0 && green < 0 && blue < 0 ? std::nullopt
                                                           : std::optional<QColor>(QColor(std::max(red, 0), std::max(green, 0), std::max(blue, 0))));
            red = green = blue = -1;
        }
        return;
    default:
        break;
    }
    // Fallback text can share a token with real text: with a count of 1, "?abc" leaves "abc".
    if (skipCount > 0) {
        const qsizetype skipped = std::min<qsizetype>(skipCount, bytes.size());
        skipCount -= int(skipped);
        bytes = bytes.sliced(skipped);
    }
    if (bytes.isEmpty() || state().chars.hidden)
        return;
    const int page = codePage();
    // Bytes are decoded with the code page they were read under, so a change of page ends the run.
    if (!pendingBytes.isEmpty() && page != pendingCodePage)
        flushBytes();
    pendingCodePage = page;
    pendingBytes += bytes;
}

void Reader::flushBytes()
{
    if (pendingBytes.isEmpty())
        return;
    const QString text = codePages.decode(pendingBytes, pendingCodePage);
    pendingBytes.clear();
    appendText(text);
}

// Single entry for document text, whether decoded, from a symbol or from a page field. Text in the
// same format joins the last fragment, but never a picture's fragment, which carries a name and no
// text.
void Reader::appendText(const QString& text)
{
    if (text.isEmpty() || state().chars.hidden || state().destination != Destination::Normal)
        return;
    const QTextCharFormat current = charFormat();
    if (!paragraph.fragments.isEmpty() && paragraph.fragments.last().imageName.isEmpty() && paragraph.fragments.last().format == current)
        paragraph.fragments.last().text += text;
    else
        paragraph.fragments.append(Fragment{text, current, {}, {}});
}

void Reader::controlSymbol(char symbol)
{
    flushBytes();
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        appendText(QString(QChar::fromLatin1(symbol)));
        break;
    case '~':
        appendText(QString(QChar(0x00A0)));
        break;
    case '_':
        appendText(QString(QChar(0x2011)));
        break;
    default:
        break;   // \- optional hyphen, \: index entries and the like show nothing
    }
}

// Handles words that open a destination first, then the words of the current destination, then
// formatting. A destination is set on the innermost group alone, so its closing brace ends it.
void Reader::controlWord(QByteArrayView word, bool hasParameter, int parameter)
{
    flushBytes();
    const std::string_view name(word.data(), std::size_t(word.size()));
    if (name != "u")
        skipCount = 0;
    if (name == "fonttbl") {
        state().destination = Destination::FontTable;
        return;
    }
    if (name == "colortbl") {
        state().destination = Destination::ColourTable;
        return;
    }
    if (name == "info") {
        state().destination = Destination::Info;
        return;
    }
    // Comes before the skip list, which also holds both words: the first footer is read, and later
    // ones are skipped because startFooter() has cleared the pointer.
    if ((name == "footer" || name == "footerr") && footerDocument && state().destination == Destination::Normal) {
        startFooter();
        return;
    }
    if (name == "fldrslt" && pageFields && state().destination == Destination::Normal) {
        startFieldResult();
        return;
    }
    if (name == "pict") {
        state().destination = Destination::Picture;
        picture = Picture{};
        return;
    }
    static const std::vector<std::string_view> skipped = {
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor"};
    if (isHiddenDestination(word) || std::find(skipped.begin(), skipped.end(), name) != skipped.end()) {
        state().destination = Destination::Skip;
        return;
    }
    switch (state().destination) {
    case Destination::FontTable:
        fontTableWord(name, parameter);
        return;
    case Destination::ColourTable:
        if (name == "red")
            red = std::clamp(parameter, 0, 255);
        else if (name == "green")
            green = std::clamp(parameter, 0, 255);
        else if (name == "blue")
            blue = std::clamp(parameter, 0, 255);
        return;
    case Destination::Picture:
        pictureWord(name, parameter);
        return;
    case Destination::Info:
        infoWord(name);
        return;
    case Destination::Skip:
    case Destination::Keywords:
    case Destination::FieldInstruction:
        return;
    case Destination::Normal:
    case Destination::FieldResult:   // its formatting is the page field's
        break;
    }
    // The first handler that knows the word ends the search. A word that none of them knows has no
    // effect, and its group's text is still read.
    if (documentWord(name, hasParameter, parameter) || characterWord(name, hasParameter, parameter) || paragraphWord(name, parameter))
        return;
    tableWord(name, parameter);
}

bool Reader::documentWord(std::string_view word, bool hasParameter, int parameter)
{
    // Words that stand for a single character. 0x2028 is Unicode's line separator, which breaks
    // the line within the paragraph.
    static const std::unordered_map<std::string_view, char16_t> characters = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
        {"tab", u'\t'}, {"line", 0x2028}};
    if (const auto it = characters.find(word); it != characters.end()) {
        appendText(QString(QChar(it->second)));
        return true;
    }
    if (word == "u" && hasParameter) {
        if (parameter >= -32768 && parameter <= 65535)
            appendText(QString(QChar(char16_t(parameter & 0xFFFF))));
        skipCount = state().unicodeSkip;
    } else if (word == "uc") {
        state().unicodeSkip = std::clamp(parameter, 0, 16);
    } else if (word == "ansicpg") {
        documentCodePage = parameter > 0 ? parameter : 1252;
    } else if (word == "mac") {
        documentCodePage = 10000;
    } else if (word == "pc") {
        documentCodePage = 437;
    } else if (word == "pca") {
        documentCodePage = 850;
    } else if (word == "deff") {
        // Words for a section's page write the same fields as those for the document, so the last
        // value read wins.
        defaultFont = parameter;
    } else if (word == "paperw" || word == "pgwsxn") {
        page.paperWidth = parameter;
    } else if (word == "paperh" || word == "pghsxn") {
        page.paperHeight = parameter;
    } else if (word == "margl" || word == "marglsxn") {
        page.marginLeft = parameter;
    } else if (word == "margr" || word == "margrsxn") {
        page.marginRight = parameter;
    } else if (word == "margt" || word == "margtsxn") {
        page.marginTop = parameter;
    } else if (word == "margb" || word == "margbsxn") {
        page.marginBottom = parameter;
    } else if (word == "par" || word == "sect") {
        endParagraph();
    } else if (word == "chpgn") {
        if (pageFields)
            appendText(PagedDocument::pageNumberField);
    } else if (word == "page") {
        // The paragraph before the break has to end first; otherwise it would carry the break
        // itself and move to the new page.
        endParagraph();
        breakBeforeNext = true;
    } else if (word == "cell") {
        endCell();
    } else if (word == "row") {
        endRow();
    } else if (word == "nestcell" || word == "nestrow") {
        endParagraph();   // a nested table reads as paragraphs of its outer cell
    } else {
        return false;
    }
    return true;
}

// Changes the innermost group's character state and returns false for a word that is not about
// characters.
bool Reader::characterWord(std::string_view word, bool hasParameter, int parameter)
{
    CharState& c = state().chars;
    // A toggle without a number switches on, as in \b, and 0 switches off, as in \b0.
    const bool on = !hasParameter || parameter != 0;
    if (word == "plain")
        c = CharState{};
    else if (word == "f")
        c.font = parameter;
    else if (word == "fs")
        c.halfPoints = std::clamp(parameter, 2, 3276);
    else if (word == "b")
        c.bold = on;
    else if (word == "i")
        c.italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" || word == "ulth")
        c.underline = on;
    else if (word == "ulnone")
        c.underline = false;
    else if (word == "strike" || word == "striked")
        c.strike = on;
    else if (word == "v")
        c.hidden = on;
    else if (word == "cf")
        c.colour = parameter;
    else if (word == "cb" || word == "highlight" || word == "chcbpat")
        c.background = parameter;
    else if (word == "super")
        c.vertical = 1;
    else if (word == "sub")
        c.vertical = -1;
    else if (word == "nosupersub")
        c.vertical = 0;
    else
        return false;
    return true;
}

// Changes the innermost group's paragraph state; most measures are limited here so that
// blockFormat() can convert them unchecked.
bool Reader::paragraphWord(std::string_view word, int parameter)
{
    ParaState& p = state().para;
    if (word == "pard") {
        p = ParaState{};
        borderSide = -1;
    } else if (word == "ql") {
        p.alignment = Qt::AlignLeft;
    } else if (word == "qr") {
        p.alignment = Qt::AlignRight;
    } else if (word == "qc") {
        p.alignment = Qt::AlignHCenter;
    } else if (word == "qj") {
        p.alignment = Qt::AlignJustify;
    } else if (word == "li" || word == "lin") {
        p.left = twips(parameter);
    } else if (word == "ri" || word == "rin") {
        p.right = twips(parameter);
    } else if (word == "fi") {
        p.first = twips(parameter);
    } else if (word == "sb") {
        p.before = std::clamp(parameter, 0, maxTwips);
    } else if (word == "sa") {
        p.after = std::clamp(parameter, 0, maxTwips);
    } else if (word == "sl") {
        p.line = twips(parameter);
    } else if (word == "slmult") {
        p.lineMultiple = parameter != 0;
    } else if (word == "intbl") {
        p.inTable = true;
    } else if (word == "tqr" || word == "tqc" || word == "tqdec") {
        // The kind of tab comes before its position and holds for one tab: \tqr\tx5000\tx7000 sets
        // a right tab at 5000 and a left tab at 7000.
        nextTabType = word == "tqr" ? QTextOption::RightTab : word == "tqc" ? QTextOption::CenterTab : QTextOption::DelimiterTab;
    } else if (word == "tx") {
        QTextOption::Tab tab(twipsToLayout(std::clamp(parameter, 0, maxTwips)), nextTabType);
        if (nextTabType == QTextOption::DelimiterTab)
            tab.delimiter = QLatin1Char('.');
        if (p.tabs.size() < 64)
            p.tabs.append(tab);
        nextTabType = QTextOption::LeftTab;
    } else if (word == "brdrt" || word == "brdrl" || word == "brdrb" || word == "brdrr" || word == "brdrbox" || word == "brdrbar") {
        // Without this, the \brdrs or \brdrw that follows would change the cell side named last.
        borderSide = -1;   // paragraph borders are not drawn
    } else {
        return false;
    }
    return true;
}

// Builds the row definition. Cell properties gather in cellDef until \cellx closes the cell, and
// border words act on the side named before them.
bool Reader::tableWord(std::string_view word, int parameter)
{
    // Sides follow the order of CellDef::borders. Borders of the whole row map to -1, so their
    // widths and styles are ignored.
    static const std::unordered_map<std::string_view, int> sides = {
        {"clbrdrt", 0}, {"clbrdrl", 1}, {"clbrdrb", 2}, {"clbrdrr", 3},
        {"trbrdrt", -1}, {"trbrdrl", -1}, {"trbrdrb", -1}, {"trbrdrr", -1}, {"trbrdrh", -1}, {"trbrdrv", -1}};
    // 0 to 3 are the cell's own paddings and 4 to 7 the row's: \trpaddl is 5 and sets
    // rowDef.padding[1].
    static const std::unordered_map<std::string_view, int> paddings = {
        {"clpadt", 0}, {"clpadl", 1}, {"clpadb", 2}, {"clpadr", 3}, {"trpaddt", 4}, {"trpaddl", 5}, {"trpaddb", 6}, {"trpaddr", 7}};
    if (const auto it = sides.find(word); it != sides.end()) {
        borderSide = it->second;
        return true;
    }
    if (const auto it = paddings.find(word); it != paddings.end()) {
        const int value = std::clamp(parameter, 0, maxTwips);
        if (it->second < 4)
            cellDef.padding[std::size_t(it->second)] = value;
        else
            rowDef.padding[std::size_t(it->second - 4)] = value;
        return true;
    }
    CellBorder* border = borderSide >= 0 ? &cellDef.borders[std::size_t(borderSide)] : nullptr;
    const double thin = twipsToLayout(5);
    if (word == "trowd") {
        rowDef = RowDef{};
        cellDef = CellDef{};
        borderSide = -1;
    } else if (word == "cellx") {
        cellDef.right = twips(parameter);
        // Definitions past the limit are dropped, but cellDef is still reset, so their properties
        // do not leak into another cell.
        if (rowDef.cells.size() < maxCellsPerRow)
            rowDef.cells.append(cellDef);
        cellDef = CellDef{};
        borderSide = -1;
    } else if (word == "trhdr") {
        rowDef.header = true;
    } else if (word == "trleft") {
        rowDef.left = twips(parameter);
    } else if (word == "trgaph") {
        rowDef.gap = std::clamp(parameter, 0, maxTwips);
    } else if (word == "trqc" || word == "trqr" || word == "trql") {
        rowDef.alignment = word == "trqc" ? Qt::AlignHCenter : word == "trqr" ? Qt::AlignRight : Qt::AlignLeft;
    } else if (word == "clcbpat") {
        // The colour is looked up at once, so the colour table must have been read by now.
        cellDef.shading = colour(parameter);
    } else if (word == "clvertalc" || word == "clvertalb" || word == "clvertalt") {
        cellDef.vertical = word == "clvertalc" ? Qt::AlignVCenter : word == "clvertalb" ? Qt::AlignBottom : Qt::AlignTop;
    } else if (!border) {
        // The remaining words describe a border and need a side to act on.
        return false;
    } else if (word == "brdrnone" || word == "brdrnil") {
        *border = CellBorder{};
    } else if (word == "brdrs" || word == "brdrth" || word == "brdrsh" || word == "brdrhair" || word == "brdrdb" || word == "brdrdot" || word == "brdrdash" || word == "brdrdashsm") {
        // Style and width may come in either order: the larger width is kept here, so a \brdrw30
        // before \brdrs is not reduced to the thin line.
        border->width = std::max(border->width, thin);
        border->doubled = word == "brdrdb";
        border->dotted = word == "brdrdot";
        border->dashed = word == "brdrdash" || word == "brdrdashsm";
    } else if (word == "brdrw") {
        // A visible border is at least 5 twips and at most an inch wide.
        border->width = std::max(thin, twipsToLayout(std::clamp(parameter, 0, 1440)));
    } else if (word == "brdrcf") {
        if (const QColor c = colour(parameter); c.isValid())
            border->colour = c;
    } else {
        return false;
    }
    return true;
}

void Reader::fontTableWord(std::string_view word, int parameter)
{
    if (word == "f") {
        // Stores the name gathered so far under the old number, before fontEntry moves on.
        finishFontName();
        fontEntry = parameter;
        fonts[fontEntry];
    } else if (word == "fcharset") {
        fonts[fontEntry].codePage = codePageOfCharset(parameter);
    } else if (word == "cpg") {
        fonts[fontEntry].codePage = parameter;
    }
}

// Decodes the gathered name with the font's own code page, or the document's if it has none. The
// first name given to a number stays; a later one is ignored.
void Reader::finishFontName()
{
    if (fontName.isEmpty())
        return;
    const int page = fonts[fontEntry].codePage ? fonts[fontEntry].codePage : documentCodePage;
    const QString name = codePages.decode(fontName, page).trimmed();
    fontName.clear();
    if (!name.isEmpty() && fonts[fontEntry].name.isEmpty())
        fonts[fontEntry].name = name;
}

// Notes the picture's kind and sizes. A kind that cannot be shown clears the format, which makes
// finishPicture() drop the picture.
void Reader::pictureWord(std::string_view word, int parameter)
{
    const int size = std::clamp(parameter, 0, maxTwips);
    if (word == "pngblip")
        picture.format = "PNG";
    else if (word == "jpegblip")
        picture.format = "JPEG";
    else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "dibitmap" || word == "wbitmap" || word == "pmmetafile")
        picture.format = nullptr;
    else if (word == "picw")
        picture.width = size;
    else if (word == "pich")
        picture.height = size;
    else if (word == "picwgoal")
        picture.goalWidth = size;
    else if (word == "pichgoal")
        picture.goalHeight = size;
    else if (word == "picscalex")
        picture.scaleX = std::clamp(parameter, 1, 1000);
    else if (word == "picscaley")
        picture.scaleY = std::clamp(parameter, 1, 1000);
}

// Runs after the picture's group is popped, so the fragment takes the formatting of the text
// around it. A picture that cannot be read adds nothing to the paragraph.
void Reader::finishPicture()
{
    const Picture done = std::exchange(picture, Picture{});
    if (!done.format)
        return;
    // fromHex() skips characters that are not hex digits, so line breaks in the data do no harm.
    QByteArray data = done.binary.isEmpty() ? QByteArray::fromHex(done.hex) : done.binary;
    QBuffer buffer(&data);
    QImageReader source(&buffer, done.format);
    // The size a picture declares is checked before it is decoded: a few kilobytes can
    // declare millions of pixels, far more than any printed page shows.
    const QSize declared = source.size();
    // The product is taken in 64 bits, as two large ints could overflow. 5000 by 4000 pixels is
    // over the limit and is left out; so is a picture whose size cannot be told.
    if (!declared.isValid() || qint64(declared.width()) * declared.height() > maxPicturePixels)
        return;
    const QImage image = source.read();
    if (image.isNull())
        return;
    // Sizes in twips: the intended size when given, else the bitmap's pixels at 96 dpi.
    const double width = double(done.goalWidth > 0 ? done.goalWidth : (done.width > 0 ? done.width : image.width()) * 15) * done.scaleX / 100;
    // A bitmap 150 pixels high, without a goal and scaled to 50, becomes 150 * 15 * 50 / 100 =
    // 1125 twips.
    const double height = double(done.goalHeight > 0 ? done.goalHeight : (done.height > 0 ? done.height : image.height()) * 15) * done.scaleY / 100;
    // The number keeps names distinct within this document; the footer counts its own pictures in
    // its own document.
    const QString name = QStringLiteral("rtf-picture-%1").arg(++pictureCount);
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    paragraph.fragments.append(Fragment{{}, charFormat(), name,
                                        QSizeF(twipsToLayout(std::clamp(width, 1.0, double(maxTwips))), twipsToLayout(std::clamp(height, 1.0, double(maxTwips))))});
}

// Closes the paragraph with the formatting in force at its end, then files it in the open cell or
// writes it to the document.
void Reader::endParagraph()
{
    paragraph.format = blockFormat();
    paragraph.endFormat = charFormat();
    if (breakBeforeNext) {
        paragraph.format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        breakBeforeNext = false;
    }
    // A row already begun keeps its paragraphs even where \intbl is missing.
    if (state().para.inTable || !row.cells.isEmpty() || !cell.paragraphs.isEmpty()) {
        cell.paragraphs.append(std::exchange(paragraph, Paragraph{}));
        return;
    }
    // The first paragraph outside a table ends it. The rows must be written before the paragraph
    // to keep the order, and this also sets tableAbove for the test below.
    flushTable();
    // Qt lays the first block after a table out without its space before: the table
    // keeps that space below itself instead.
    if (tableAbove && paragraph.format.topMargin() > 0) {
        QTextTableFormat format = tableAbove->format();
        format.setBottomMargin(paragraph.format.topMargin());
        tableAbove->setFormat(format);
    }
    tableAbove = nullptr;
    writeParagraph(cursor, paragraph, fresh);
    paragraph = Paragraph{};
}

// The paragraph is added even when empty, so a cell closed here has at least one: "a\par b\cell"
// gives one cell with two paragraphs.
void Reader::endCell()
{
    paragraph.format = blockFormat();
    paragraph.endFormat = charFormat();
    cell.paragraphs.append(std::exchange(paragraph, Paragraph{}));
    row.cells.append(std::exchange(cell, Cell{}));
}

// Paragraphs not closed by \cell become the row's last cell. Fragments after the last cell mark
// are dropped.
void Reader::endRow()
{
    if (!cell.paragraphs.isEmpty())
        row.cells.append(std::exchange(cell, Cell{}));
    paragraph = Paragraph{};
    if (row.cells.isEmpty())
        return;
    // Copied when the row ends, so the definition may stand before or after the cells, and a row
    // without a \trowd of its own reuses the previous one.
    row.def = rowDef;
    table.append(std::exchange(row, Row{}));
}

void Reader::flushTable()
{
    if (table.isEmpty())
        return;
    tableAbove = writeTable(cursor, table);
    table.clear();
    fresh = true;
}

// Writes whatever the source left open: bytes, a row without its \row, the pending table and a
// last paragraph without its \par. An empty last paragraph is not written.
void Reader::finish()
{
    flushBytes();
    if (!row.cells.isEmpty() || !cell.paragraphs.isEmpty()) {
        if (!paragraph.fragments.isEmpty())
            endCell();
        endRow();
    }
    // The table comes before the remaining paragraph in the source, so it is written first.
    flushTable();
    if (!paragraph.fragments.isEmpty()) {
        paragraph.format = blockFormat();
        paragraph.endFormat = charFormat();
        writeParagraph(cursor, paragraph, fresh);
    }
    // Left to the end, when \deff and the font table are known. It serves text whose font has no
    // name in the table; 12 points matches the 24 half-points of CharState.
    const auto font = fonts.find(defaultFont);
    QFont defaultTextFont(font != fonts.end() && !font->second.name.isEmpty() ? font->second.name : QStringLiteral("Times New Roman"));
    defaultTextFont.setPointSizeF(12);
    document.setDefaultFont(defaultTextFont);
}

// Code page for the bytes being read: the current font's if it names one, otherwise the
// document's.
int Reader::codePage()
{
    const int font = state().chars.font >= 0 ? state().chars.font : defaultFont;
    const auto it = fonts.find(font);
    return it != fonts.end() && it->second.codePage ? it->second.codePage : documentCodePage;
}

// Returns an invalid colour for index 0, an index outside the table or a blank entry; callers then
// leave the colour unset.
QColor Reader::colour(int index) const
{
    return index > 0 && index < colours.size() && colours[index] ? *colours[index] : QColor();
}

// Keeps the last format built, since neighbouring pieces of text mostly share one. The comparison
// covers the character state and not the tables, so fonts and colours must be read before the text
// that uses them.
QTextCharFormat Reader::charFormat()
{
    const CharState& c = state().chars;
    if (haveFormat && c == formatState)
        return format;
    QTextCharFormat f;
    const auto font = fonts.find(c.font >= 0 ? c.font : defaultFont);
    if (font != fonts.end() && !font->second.name.isEmpty())
        f.setFontFamilies({font->second.name});
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (const QColor fg = colour(c.colour); fg.isValid())
        f.setForeground(fg);
    if (const QColor bg = colour(c.background); bg.isValid())
        f.setBackground(bg);
    if (c.vertical != 0)
        f.setVerticalAlignment(c.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    format = f;
    formatState = c;
    haveFormat = true;
    return format;
}

// Converts the paragraph state to layout units.
QTextBlockFormat Reader::blockFormat()
{
    const ParaState& p = state().para;
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    f.setLeftMargin(twipsToLayout(p.left));
    f.setRightMargin(twipsToLayout(p.right));
    f.setTextIndent(twipsToLayout(p.first));
    f.setTopMargin(twipsToLayout(p.before));
    f.setBottomMargin(twipsToLayout(p.after));
    // With \slmult1, a line value of 360 gives 360 * 100 / 240 = 150 percent. Without it, 360 is a
    // minimum height in twips, and -360 fixes the height at 360.
    if (p.line > 0 && p.lineMultiple)
        f.setLineHeight(p.line * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.line > 0)
        f.setLineHeight(twipsToLayout(p.line), QTextBlockFormat::MinimumHeight);
    else if (p.line < 0)
        f.setLineHeight(twipsToLayout(-p.line), QTextBlockFormat::FixedHeight);
    if (!p.tabs.isEmpty())
        f.setTabPositions(p.tabs);
    return f;
}

} // namespace

// Replaces the content of both documents. With a null footer the source's footers are skipped.
PageSetup readRtf(QByteArrayView source, QTextDocument& document, QTextDocument* footer)
{
    document.clear();
    useLayoutUnits(document);
    // No page size: Qt lays nothing out until the caller gives the page's width, instead
    // of laying the whole document out once at no width when reading ends.
    document.setPageSize(QSizeF(0, 0));
    if (footer) {
        footer->clear();
        useLayoutUnits(*footer);
    }
    // One edit block: the layout runs once at the end, not after every insertion.
    QTextCursor(&document).beginEditBlock();
    Reader reader(document, footer);
    reader.read(source);
    // The edit block is counted by the document and not by the cursor, so a second temporary
    // cursor can close what the first one opened.
    QTextCursor(&document).endEditBlock();
    return reader.pageSetup();
}

} // namespace rtf
