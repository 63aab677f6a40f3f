/*
 * Reads RTF into a QTextDocument and looks at what arrived there: text, character and block
 * formats, tables and pictures. The sources are a template saved by a word processor, short
 * strings that each aim at a few control words, and broken input that must still end with whatever
 * text it holds. One test sends the template through the filler first, and the last one lays the
 * document out to measure a distance.
 */
#include "platform/rtf/LayoutUnits.h"
#include "platform/rtf/PagedDocument.h"
#include "platform/rtf/Reader.h"
#include "platform/rtf/TemplateFiller.h"
#include "support/MemoryRecords.h"
#include "support/QtPrinters.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Throws instead of returning nothing, because the reader takes empty input without complaint and
// the failure would then point at the wrong place.
QByteArray fixture(const QString& name)
{
    QFile file(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/tests/fixtures/rtf/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return file.readAll();
}

QString cellText(QTextTable* table, int row, int column)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    // Selects from the first to the last position inside the cell, since a cell has no text of its
    // own to ask for.
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Looks at the direct children of the root frame, so a table nested in another is not found.
// Returns null without a table, which callers check.
QTextTable* firstTable(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The format of the first character of the first block that holds text.
QTextCharFormat firstCharFormat(QTextDocument& document, const QString& text)
{
    // A cursor reports the format of the character before it, so it is placed one past the start
    // of the match.
    const QTextCursor found = document.find(text);
    QTextCursor at(&document);
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

} // namespace

// Saved by LibreOffice Writer 7.4 from a template with formatting inside placeholders, a
// picture (PNG with a metafile alternative) and a two-row table with borders.
TEST(RtfReader, ReadsATemplateSavedByAWordProcessor)
{
    QTextDocument document;
    rtf::readRtf(fixture("writer-invoice.rtf"), document);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains("[CompanyName]")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("(Ünïcødé text €)"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Normal")) << "the style sheet is not text";
    // The words looked up are pieces of placeholders, so formatting that changes between the
    // brackets has to survive reading.
    EXPECT_EQ(firstCharFormat(document, "any").fontWeight(), QFont::Bold);
    EXPECT_TRUE(firstCharFormat(document, "CompanyAddress").fontItalic());
    EXPECT_EQ(firstCharFormat(document, "Name").fontPointSize(), 24);

    QTextTable* table = firstTable(document);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(table, 0, 1), "Destination");
    EXPECT_EQ(cellText(table, 1, 1), "[dsetCalls.ROUTE_NAME]");
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // Compares the two columns with each other, which holds whatever unit the widths were
    // converted to.
    EXPECT_GT(widths[0].rawValue(), widths[1].rawValue());   // 4147 twips against 2846
    EXPECT_GT(table->cellAt(0, 0).format().toTableCellFormat().topBorder(), 0);

    int pictures = 0;
    // A picture sits in the text as a character with an image format, so it is found by going
    // through the fragments of each block.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++pictures;
    EXPECT_EQ(pictures, 1) << "the PNG, not its metafile alternative";
}

TEST(RtfReader, FillsTheWordProcessorTemplate)
{
    rtf::TemplateFiller filler;
    filler.addValue("CompanyName", "ACME Phones");
    filler.addValue("CompanyAddress", "1 Main Street");
    filler.addValue("CurrencySign", "EUR");
    // The value ends in a line break, which must not upset the rest of the document.
    filler.addValue("Disclaimer", "Thank you\r\n");
    const MemoryRecords calls = invoiceCalls(3);
    filler.addDataSet("dsetCalls", calls);
    QTextDocument document;
    // The filler works on the RTF source, so it has to come before the reader.
    rtf::readRtf(filler.fill(fixture("writer-invoice.rtf")), document);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains("ACME Phones")) << text.toStdString();
    EXPECT_TRUE(text.contains("Invoice total: 7.20 EUR")) << text.toStdString();
    QTextTable* table = firstTable(document);
    ASSERT_NE(table, nullptr);
    // The heading row and one row for each of the three calls, in place of the template's single
    // row.
    ASSERT_EQ(table->rows(), 4);
    for (int row = 1; row <= 3; ++row) {
        // The heading is row 0, so a row's index is also its call number, padded to three digits:
        // row 2 ends in 002.
        EXPECT_EQ(cellText(table, row, 0), QString("0049301000%1").arg(row, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(cellText(table, row, 1), QString("Destination %1").arg(row));
    }
}

TEST(RtfReader, TextFormattingAndParagraphs)
{
    QTextDocument document;
    rtf::readRtf("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset238 Times;}}"
                 "{\\colortbl;\\red255\\green0\\blue0;}"
                 "\\pard\\qc\\li720\\sb240 {\\b\\i\\ul\\cf1\\fs30 Big}\\tab\\'c0\\'e1 {\\f1 \\'b9}\\par"
                 "\\pard\\qr {\\uc2\\u8364\\'88\\'88x}\\line\\u-10179?\\u-8704?\\par}",
                 document);
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("Big\tАб ą\n€x\n😀"));
    const QTextCharFormat big = firstCharFormat(document, "Big");
    EXPECT_EQ(big.fontWeight(), QFont::Bold);
    EXPECT_TRUE(big.fontItalic());
    EXPECT_TRUE(big.fontUnderline());
    // \\fs counts half points, so 30 gives 15.
    EXPECT_EQ(big.fontPointSize(), 15);
    EXPECT_EQ(big.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(big.fontFamilies().toStringList(), QStringList{"Arial"});
    const QTextBlock first = document.begin();
    EXPECT_EQ(first.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_GT(first.blockFormat().leftMargin(), 0);
    EXPECT_GT(first.blockFormat().topMargin(), 0);
    EXPECT_EQ(first.next().blockFormat().alignment(), Qt::AlignRight);
}

// Whatever the input, reading ends and shows what it can.
TEST(RtfReader, MalformedAndHostileInput)
{
    struct Case
    {
        const char* name;
        QByteArray source;
        QString shows;
    };
    // The 200000 nested groups would exhaust the stack of a reader that calls itself for each
    // brace. A \\bin length past the end swallows what is left, so xyz is not shown. Numbers too
    // large for an integer must neither stop the reading nor show as text, and an unfinished
    // escape at the end is dropped.
    const Case cases[] = {
        {"unclosed groups", "{\\rtf1 {\\b one {\\i two", "one two"},
        {"extra closing braces", "{\\rtf1 one}}} two}", "one two"},
        {"deep nesting", "{\\rtf1 " + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + "}", "deep"},
        {"huge numbers", "{\\rtf1\\fs99999999999999999999\\li-99999999999\\uc99999999999 ok\\u99999999999 \\par}", "ok"},
        {"truncated hex", "{\\rtf1 a\\'4", "a"},
        {"bad hex", "{\\rtf1 a\\'zzb}", "azzb"},
        {"no font table", "{\\rtf1\\f7\\fs20 plain\\par}", "plain"},
        {"font table without names", "{\\rtf1{\\fonttbl{\\f0}{\\f1;}}\\f0 x\\f1 y\\f9 z}", "xyz"},
        {"bin past the end", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 xyz", "a"},
        {"garbage picture", "{\\rtf1 a{\\pict\\pngblip 89504e47zz0}b}", "ab"},
        {"unknown destinations", "{\\rtf1 a{\\*\\unknown hidden}{\\fldinst HYPERLINK}{\\info{\\title t}}b}", "ab"},
        {"lone backslash", "{\\rtf1 a\\", "a"},
        {"cells without rows", "{\\rtf1 a\\cell b\\cell}", "a\nb"},
        {"row without definitions", "{\\rtf1\\intbl x\\cell y\\cell\\row z\\par}", "x\ny\nz"},
        {"thousands of cells", "{\\rtf1\\trowd" + QByteArray("\\cellx-5").repeated(5000) + "\\intbl c\\cell\\row}", "c"},
        {"not RTF at all", QByteArray("plain \x01\xff text"), QString::fromUtf8("plain \x01ÿ text")},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        rtf::readRtf(c.source, document);
        // Whitespace is folded on both sides, so these cases do not tell a line break from a
        // space.
        EXPECT_EQ(document.toPlainText().simplified(), c.shows.simplified()) << c.name;
    }
}

// A picture's declared size is checked before it is decoded: a few kilobytes of PNG can
// declare tens of millions of pixels.
TEST(RtfReader, PicturesPastASaneSizeAreLeftOut)
{
    // One bit per pixel and a single colour compress to very little, which gives a large declared
    // size in a small file. The hex form is how the picture is written into the RTF.
    auto pngHex = [](QSize size) {
        QImage image(size, QImage::Format_Mono);
        image.fill(0);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
        return png.data().toHex();
    };
    // U+FFFC is the character that holds a picture's place in the text. 5600 by 5600 is 31360000
    // pixels, and there the letters close up with nothing between them.
    const std::pair<QSize, QString> cases[] = {
        {{64, 64}, QStringLiteral("a\uFFFCb")},
        {{5600, 5600}, QStringLiteral("ab")},
    };
    for (const auto& [size, shown] : cases) {
        const QByteArray hex = pngHex(size);
        QTextDocument document;
        rtf::readRtf("{\\rtf1 a{\\pict\\pngblip " + hex + "}b}", document);
        EXPECT_EQ(document.toPlainText(), shown) << size.width() << " pixels wide, " << hex.size() / 2 << " bytes";
    }
}

// Qt drops the space before the first paragraph after a table unless the table keeps it.
TEST(RtfReader, AParagraphAfterATableKeepsItsSpaceBefore)
{
    QTextDocument document;
    rtf::readRtf("{\\rtf1\\trowd\\cellx2000\\pard\\intbl A\\cell\\row\\pard\\sb720 After\\par}", document);
    // Lays the document out, without which there are no positions to read. The temporary is gone
    // after this line, while the document and its layout stay.
    rtf::PagedDocument(document, nullptr, rtf::PageSetup{}).layOut();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QRectF table = layout->frameBoundingRect(firstTable(document));
    const QRectF after = layout->blockBoundingRect(document.lastBlock());
    EXPECT_EQ(document.lastBlock().text(), "After");
    // Measured from the text in the cell to the paragraph below. 720 twips are half an inch, and
    // one unit is allowed for rounding.
    EXPECT_GE(after.top() - layout->blockBoundingRect(document.find("A").block()).bottom(), rtf::twipsToLayout(720) - 1);
    EXPECT_GE(after.top(), table.top());
}
