/*
 * Checks the path from an RTF source to printed pages. The reader fills a text document and
 * returns the page setup, and PagedDocument lays the two out into a number of pages. Paper sizes
 * and margins are compared in millimetres, including the fallbacks for sizes that make no sense.
 * Page breaks, rolls and footers are judged by the page count, the page size and, for page
 * numbers, by the text taken out of a written PDF.
 */
#include "platform/rtf/PagedDocument.h"
#include "platform/rtf/Reader.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QPageSize>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct Paper
{
    double width, height, left, right, top, bottom;   // millimetres, rounded to 0.1
    // Compares exactly, which works because paperOf rounds its figures to tenths, the form in
    // which the cases write theirs.
    bool operator==(const Paper&) const = default;
};

// Lets a failed comparison print both papers in readable form.
std::ostream& operator<<(std::ostream& out, const Paper& p)
{
    return out << p.width << " x " << p.height << " mm, margins " << p.left << " " << p.right << " " << p.top << " " << p.bottom;
}

double tenth(double mm) { return std::round(mm * 10) / 10; }

Paper paperOf(const rtf::PageSetup& setup)
{
    const QSizeF paper = setup.paperMillimetres();
    const QMarginsF margins = setup.marginMillimetres();
    return {tenth(paper.width()), tenth(paper.height()), tenth(margins.left()), tenth(margins.right()), tenth(margins.top()),
            tenth(margins.bottom())};
}

const Paper A4{210, 297, 10, 10, 10, 10};

// The text is thrown away with the document. The setup is returned by value and does not need it.
rtf::PageSetup read(const QByteArray& source)
{
    QTextDocument document;
    return rtf::readRtf(source, document);
}

} // namespace

TEST(RtfPages, ThePaperComesFromTheTemplate)
{
    struct Case
    {
        const char* name;
        QByteArray pageWords;
        Paper paper;
        bool warned;
    };
    // The sizes are in twips, 1440 to an inch: 12240 are 8.5 inches or 215.9 mm, and 4535 are 80
    // mm. A bad width, height or single margin brings back the whole A4 setup. Margins of 3000 +
    // 3000 on a width of 4535 are replaced by 10 mm while the width of 80 stays. 60000 twips are
    // 1058 mm, just past the limit of a metre.
    const Case cases[] = {
        {"none: A4 and 10 mm", "", A4, false},
        {"US letter", "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt720\\margb720", {215.9, 279.4, 25.4, 25.4, 12.7, 12.7}, false},
        {"a word processor's section", "\\paperw11906\\paperh16838\\pgwsxn4535\\pghsxn8000\\marglsxn170\\margrsxn170\\margtsxn113\\margbsxn113",
         {80, 141.1, 3, 3, 2, 2}, false},
        {"paper only: the usual margins", "\\paperw8391\\paperh11906", {148, 210, 10, 10, 10, 10}, false},
        {"no width", "\\paperw0\\paperh16838", A4, true},
        {"negative height", "\\paperw11906\\paperh-200", A4, true},
        {"longer than a metre", "\\paperw11906\\paperh60000", A4, true},
        {"margins wider than the paper", "\\paperw4535\\margl3000\\margr3000", {80, 297, 10, 10, 10, 10}, true},
        {"a negative margin", "\\margt-100", A4, true},
    };
    for (const Case& c : cases) {
        const rtf::PageSetup setup = read("{\\rtf1\\ansi" + c.pageWords + " Text\\par}");
        EXPECT_EQ(paperOf(setup), c.paper) << c.name;
        // A replaced size has to leave a warning, and a size that is merely absent must not.
        EXPECT_EQ(!setup.warning.isEmpty(), c.warned) << c.name << ": " << setup.warning.toStdString();
        EXPECT_FALSE(setup.continuous) << c.name;
    }
}

// LibreOffice Writer 7.4 saved this template: it writes its page style as section words
// (\pgwsxn, \marglsxn, ...), here A4 with 2 cm on the left and 1 cm elsewhere.
TEST(RtfPages, ThePaperOfATemplateSavedByAWordProcessor)
{
    QFile file(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/tests/fixtures/rtf/writer-invoice.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const rtf::PageSetup setup = read(file.readAll());
    EXPECT_EQ(paperOf(setup), (Paper{210, 297, 20, 10, 10, 10}));
    EXPECT_TRUE(setup.warning.isEmpty());
}

// A roll is as long as the receipt, unless the printer's paper is shorter: then it is cut
// into pages of the longest length the paper takes, each with the table's caption.
TEST(RtfPages, ARollIsAsLongAsItsTextOrCutIntoPages)
{
    // The continuous keyword makes this a roll. Its sheet height of 16838 twips, 297 mm, is there
    // to be ignored, and \\trhdr marks the first row as the caption to repeat.
    QByteArray source = "{\\rtf1\\ansi{\\info{\\title Receipt}{\\keywords receipt, continuous}}"
                        "\\paperw4535\\paperh16838\\margl170\\margr170\\margt170\\margb170"
                        "\\trowd\\trhdr\\cellx2000\\cellx4195\\pard\\intbl Number\\cell Amount\\cell\\row";
    for (int call = 1; call <= 40; ++call)
        source += "\\trowd\\cellx2000\\cellx4195\\pard\\intbl " + QByteArray::number(call) + "\\cell 1.00\\cell\\row";
    source += "\\pard TOTAL 40.00\\par}";
    QTextDocument body;
    const rtf::PageSetup setup = rtf::readRtf(source, body);
    // The heights below make sense for a roll alone, so the test ends here if the keyword was not
    // understood.
    ASSERT_TRUE(setup.continuous);
    rtf::PagedDocument pages(body, nullptr, setup);

    // Without a length the paper grows with the text, so there is one page.
    EXPECT_EQ(pages.layOut(), 1);
    const QSizeF whole = pages.pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(whole.width(), 80, 0.1);
    EXPECT_GT(whole.height(), 100) << "40 rows and the total";
    EXPECT_LT(whole.height(), 297) << "not the template's sheet";

    const int cut = pages.layOut(60);
    // A roll of 200 mm needs at least int(200 / 60) + 1 = 4 pages. It may take more, because
    // margins and the repeated caption use up room on each page.
    EXPECT_GE(cut, int(whole.height() / 60) + 1);
    EXPECT_NEAR(pages.pageLayout().pageSize().size(QPageSize::Millimeter).height(), 60, 0.1);
}

TEST(RtfPages, APageBreakStartsANewPage)
{
    // The second break comes after Three and is followed by an empty paragraph, which makes up the
    // third page. Two and Three share the second.
    QTextDocument body;
    const rtf::PageSetup setup = rtf::readRtf("{\\rtf1\\ansi One\\page Two\\par Three\\page\\par}", body);
    rtf::PagedDocument pages(body, nullptr, setup);
    EXPECT_EQ(pages.layOut(), 3);
}

// A footer made in a word processor numbers its pages with fields: Word's (the fixture,
// saved as Word 2016 writes it, with the results it showed then) and LibreOffice's. They
// print as [PageNumber] and [PageCount] would; any other field prints the result it was
// saved with.
TEST(RtfPages, PageFieldsOfAWordProcessorsFooterNumberThePages)
{
    QFile word(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/tests/fixtures/rtf/word-footer-fields.rtf");
    ASSERT_TRUE(word.open(QIODevice::ReadOnly));
    // In the second source the saved result of the page field is 1 and that of the page count is
    // empty, so right numbers on three pages can come from the layout alone.
    const std::pair<const char*, QByteArray> cases[] = {
        {"Word", word.readAll()},
        {"LibreOffice",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}\\sectd\\pgwsxn11906\\pghsxn16838"
         "{\\footer\\pard\\plain \\s22\\qc\\loch\\f0\\fs16{\\rtlch \\ltrch\\loch Page }{\\field{\\*\\fldinst PAGE}"
         "{\\fldrslt {\\rtlch \\ltrch\\loch 1}}}{\\rtlch \\ltrch\\loch  of }{\\field{\\*\\fldinst  NUMPAGES }{\\fldrslt }}"
         "{\\rtlch \\ltrch\\loch  printed 05.03.2024}\\par}"
         "\\pard\\plain First page\\par\\page Second page\\par\\page Third page\\par}"},
    };
    QTemporaryDir folder;
    for (const auto& [name, source] : cases) {
        QTextDocument body;
        QTextDocument footer;
        // readRtf is an argument, so the body and the footer are filled before PagedDocument is
        // constructed with them.
        rtf::PagedDocument pages(body, &footer, rtf::readRtf(source, body, &footer));
        ASSERT_EQ(pages.layOut(), 3) << name;
        // Both cases write to the same name, the second over the first, and the folder goes away
        // with the test.
        pages.writePdf(folder.filePath("fields.pdf"), "fields");
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", folder.filePath("fields.pdf"), "-"});
        pdftotext.waitForFinished();
        // pdftotext ends each page with a form feed, so the empty piece after the last one is
        // skipped. If the program cannot be started there is no output, and the size check fails.
        const QStringList printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
        ASSERT_EQ(printed.size(), 3) << name;
        for (int page = 0; page < 3; ++page) {
            // Folds the spaces that -layout puts in to keep positions, so the footer reads as one
            // plain sentence at the end of the page.
            const QString text = printed[page].simplified();
            EXPECT_TRUE(text.endsWith(QString("Page %1 of 3 printed 05.03.2024").arg(page + 1))) << name << ": " << text.toStdString();
            EXPECT_FALSE(text.contains("header")) << name;
        }
    }
}
