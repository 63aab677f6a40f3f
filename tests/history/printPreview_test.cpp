/*
 * Drives the invoice preview with calls held in memory and checks the filled text, the printed
 * PDF, the window's state and the message boxes. A fixture gives each test a scratch folder with
 * templates and settings, and a preview whose printer check and print dialog can be replaced. Its
 * helpers print an invoice, run a callback while the window is up, then close it. Text is read
 * either from temp.rtf, the filled template, or from a PDF through pdftotext when layout, page
 * numbers or page breaks matter. Tests change the settings file or templates before printing, and
 * these changes take effect with the next print.
 */
#include "history/PrintPreview.h"
#include "platform/rtf/Reader.h"
#include "platform/ui/MessageRecorder.h"
#include "support/MemoryRecords.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QPageSize>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Keeps every caption the window shows, the passing ones included.
class CaptionRecorder : public QObject
{
public:
    // Sees captions only from here on, so it must be made before the print under test.
    explicit CaptionRecorder(QWidget* window)
        : window(window)
    {
        window->installEventFilter(this);
    }
    QStringList captions;

protected:
    // Qt sends this event after the title has changed, so windowTitle() already gives the new one.
    // Returning false lets the window handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            captions.append(window->windowTitle());
        return false;
    }

private:
    QWidget* window;
};

// GoogleTest builds a new fixture for each test, so files, settings and replaced hooks don't carry
// over from one test to the next. Within a test they do, which matters where cases run in a loop.
class PrintPreviewTest : public ::testing::Test
{
protected:
    PrintPreviewTest()
    {
        QLocale::setDefault(QLocale::c());
        // DIALNOOK_SOURCE_DIR must name the source tree, or no template is found.
        const QDir templates(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates");
        for (const char* name : {"invoice-euro.rtf", "invoice-local.rtf"})
            QFile::copy(templates.filePath(name), shop.filePath(name));
        preview.SetInvoiceFiles({shop.path(), shop.filePath("dialnook.ini")});
        // Lets the Print button work on a machine without a printer; tests may replace it again.
        preview.printerInstalled = [] { return true; };
        // Braces and the backslash are control characters in RTF, so this company name shows
        // whether values are escaped when they are filled in. The three bytes after it are the
        // euro sign in UTF-8.
        writeSettings("[invoice]\r\nCompanyName={Corner}\\Shop \xE2\x82\xAC\r\nCompanyAddress=12 Station Road\r\n"
                      "CurrencySign=EUR\r\nDisclaimer=|Thank you for calling|+|Come again|\r\n");
    }

    // Replaces the whole file: a key not given again is gone, including the company name and
    // currency sign from the constructor. A failed ASSERT here leaves only this helper, not the
    // test.
    void writeSettings(const QByteArray& text)
    {
        QFile file(shop.filePath("dialnook.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Prints the invoice; while the preview is up, runs whileShown and closes it.
    // Returns whether the preview was shown.
    bool printInvoice(const rtf::RecordSource& calls, const std::function<void()>& whileShown = {},
                      const TInvoiceSession& session = {})
    {
        bool shown = false;
        QTimer whenShown;   // the preview lets pending events run while it makes its page
        // PrintInvoice doesn't return while the window is up, so the work on the window has to
        // come from this handler. If PrintInvoice throws, the exception passes through to the test
        // and the timer goes with this scope.
        QObject::connect(&whenShown, &QTimer::timeout, [&] {
            if (!preview.isVisible())
                return;
            // Stopped before the callback, which may click Print and let events run; otherwise the
            // handler could start a second time inside itself.
            whenShown.stop();
            shown = true;
            if (whileShown)
                whileShown();
            preview.btnCloseClick();
        });
        whenShown.start(0);
        preview.PrintInvoice(calls, "dsetCalls", [&] { return session; });
        return shown;
    }

    // Reads the filled template rather than the laid-out pages; a missing file gives an empty
    // string.
    QString filledText() const
    {
        QFile file(shop.filePath("temp.rtf"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QTextDocument document;
        rtf::readRtf(file.readAll(), document);
        return document.toPlainText();
    }

    // Prints the invoice on a PDF file through the Print button; returns the PDF's text.
    QString printedText(const rtf::RecordSource& calls, const TInvoiceSession& session = {})
    {
        const QString pdf = shop.filePath("invoice.pdf");
        // An earlier PDF must not pass for this print's result if nothing is printed.
        QFile::remove(pdf);
        // Stands in for the print dialog and accepts with a PDF file as the target. It refers to
        // the local pdf, so a test that clicks Print outside this helper must set its own.
        preview.execPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        printInvoice(calls, [&] { preview.btnPrint->click(); }, session);
        QProcess pdftotext;
        // With -layout, cells of one row stay on one line, so a call's number and amounts come out
        // in reading order.
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    // Declared before the preview, so the folder is deleted only after the window is destroyed.
    QTemporaryDir shop;
    TfPrintPreview preview;
    ui::MessageRecorder boxes;
    // Call n costs n + 0.40 euro, so three calls cost 1.40 + 2.40 + 3.40 = 7.20.
    MemoryRecords calls = invoiceCalls(3);
};

// The search goes on from the start of the last match, not its end, so parts may overlap: a part
// that begins the one before it matches at the same place. An empty list is in order.
bool inOrder(const QString& text, const QStringList& parts)
{
    qsizetype at = 0;
    for (const QString& part : parts) {
        at = text.indexOf(part, at);
        if (at < 0)
            return false;
    }
    return true;
}

} // namespace

TEST_F(PrintPreviewTest, FillsTheTemplateOfTheChosenCurrency)
{
    struct Case
    {
        const char* useEuro;
        QStringList rows;   // the first call's price, then every call's total, then the sum
    };
    // The sign is EUR in both cases, so only the amounts tell the templates apart: 164.50 + 282.00
    // + 399.50 = 846.00 in local currency.
    const Case cases[] = {
        {"1", {"1.25 EUR", "1.40 EUR", "2.40 EUR", "3.40 EUR", "7.20 EUR", "Amount due: 7.20 EUR"}},
        {"0", {"146.88 EUR", "164.50 EUR", "282.00 EUR", "399.50 EUR", "846.00 EUR", "Amount due: 846.00 EUR"}},
    };
    for (const Case& c : cases) {
        writeSettings(QByteArray("[invoice]\r\nUseEuro=") + c.useEuro +
                      "\r\nCompanyName={Corner}\\Shop \xE2\x82\xAC\r\nCompanyAddress=12 Station Road\r\nCurrencySign=EUR\r\n"
                      "Disclaimer=|Thank you for calling|+|Come again|\r\n");
        EXPECT_TRUE(printInvoice(calls)) << c.useEuro;
        const QString text = filledText();
        // The company name must come back with its braces and backslash, and the plus between the
        // disclaimer's parts must become a line break.
        EXPECT_TRUE(inOrder(text, {QString::fromUtf8("{Corner}\\Shop €"), "12 Station Road", "0049301000001", "0049301000002",
                                   "0049301000003", "Thank you for calling\nCome again\n"})) << text.toStdString();
        EXPECT_TRUE(inOrder(text, c.rows)) << c.useEuro << "\n" << text.toStdString();
    }
}

TEST_F(PrintPreviewTest, SettingsWithoutAnInvoiceSectionUseTheEuroTemplateAndEmptyValues)
{
    writeSettings("[config]\r\nrpcurl=http://127.0.0.1/\r\n");
    EXPECT_TRUE(printInvoice(calls));
    const QString text = filledText();
    // If "INVOICE" is missing, left(-1) gives the whole text, so the check fails then too.
    EXPECT_TRUE(text.left(text.indexOf("INVOICE")).trimmed().isEmpty()) << "no name, no address\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Date: 05.03.2024")) << text.toStdString();
    // The blank directly before the line end shows that no sign follows the amount.
    EXPECT_TRUE(text.contains("1.40 \n")) << "euro amounts, no sign";
    EXPECT_TRUE(text.trimmed().endsWith("Amount due: 7.20")) << "no disclaimer";
}

TEST_F(PrintPreviewTest, TheDisclaimerIsSplitAsTheOptionsDialogWritesIt)
{
    // Bars hold a line together, blanks included, and the plus separates lines. Without bars a
    // blank separates as well, so the second text falls into six lines of one word.
    const std::pair<QByteArray, QString> cases[] = {
        {"|Thank you for calling|+|Come again|", "Thank you for calling\nCome again\n"},
        {"Thank you for calling+Come again", "Thank\nyou\nfor\ncalling\nCome\nagain\n"},
    };
    for (const auto& [stored, shown] : cases) {
        writeSettings("[invoice]\r\nDisclaimer=" + stored + "\r\n");
        printInvoice(calls);
        EXPECT_TRUE(filledText().endsWith(shown)) << filledText().toStdString();
    }
}

TEST_F(PrintPreviewTest, FailuresReachTheCallerAndTheWindowStaysHidden)
{
    const MemoryRecords withoutTimes(QStringList{"CALL_ID", "CALLED_NUM", "ROUTE_NAME"});
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const rtf::RecordSource* records;
        QString message;
    };
    // The last case changes the settings, which are not put back, so a case added after it would
    // look for receipt-90mm.rtf as well.
    const Case cases[] = {
        {"missing template", [&] { QFile::remove(shop.filePath("invoice-euro.rtf")); }, &calls,
         QString("The invoice template \"invoice-euro.rtf\" is not in \"%1\".").arg(shop.path())},
        {"field the data set lacks", [] {}, &withoutTimes, "data set \"dsetCalls\" has no field \"CONNECT_TIME\""},
        {"missing named template", [&] { writeSettings("[invoice]\r\nEuroTemplate=receipt-90mm.rtf\r\n"); }, &calls,
         QString("The invoice template \"receipt-90mm.rtf\" is not in \"%1\".").arg(shop.path())},
    };
    for (const Case& c : cases) {
        // Restores the template the first case removes. QFile::copy doesn't overwrite, so while
        // the file is there this does nothing.
        QFile::copy(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/invoice-euro.rtf", shop.filePath("invoice-euro.rtf"));
        c.arrange();
        try {
            // A failure is expected to arrive as an exception, so the next line is reached only
            // when none was thrown.
            EXPECT_FALSE(printInvoice(*c.records)) << c.name;
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const std::exception& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(c.message)) << c.name << ": " << error.what();
        }
        EXPECT_FALSE(preview.isVisible()) << c.name;
    }
}

TEST_F(PrintPreviewTest, PrintsThePageOnThePrinter)
{
    CaptionRecorder captions(&preview);
    const QString text = printedText(calls);
    EXPECT_TRUE(inOrder(text, {QString::fromUtf8("{Corner}\\Shop €"), "0049301000001", "0049301000002", "0049301000003",
                               "7.20 EUR", "Come again", "Page 1 of 1"})) << text.toStdString();
    // The captions are joined into one text so that their order can be checked the same way as the
    // PDF's.
    EXPECT_TRUE(inOrder(captions.captions.join('\n'),
                        {"Print preview - Creating pages...", "Print preview", "Print preview - Preparing to print...",
                         "Print preview - Printing page 1 of 1 (%100 done)...", "Print preview"}))
        << captions.captions.join('\n').toStdString();
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The pages of a PDF as poppler reads them.
QStringList pdfPages(const QString& fileName)
{
    // pdftotext ends each page with a form feed. Skipping empty parts drops the piece after the
    // last one, but a page without text would not be counted either.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", fileName, "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
}

// The customer is never handed a bill without its sum: every page is printed, each call
// once and whole on one page, under the table's caption, with the page's number.
TEST_F(PrintPreviewTest, A150CallInvoiceOnA4AndOnAReceipt)
{
    const MemoryRecords many = invoiceCalls(150);
    struct Case
    {
        const char* templateFile;
        qreal longestPage;   // millimetres the printer's paper takes, 0: no limit
        bool numbered;       // the template's footer numbers the pages
    };
    // The receipt runs twice: on an endless roll, where it must stay one page, and on paper of at
    // most 300 mm, where it has to break.
    const Case cases[] = {{"invoice-euro.rtf", 0, true}, {"receipt-80mm-euro.rtf", 0, false}, {"receipt-80mm-euro.rtf", 300, false}};
    for (const Case& c : cases) {
        const std::string name = QString("%1, longest page %2 mm").arg(c.templateFile).arg(c.longestPage).toStdString();
        QFile::copy(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/" + c.templateFile, shop.filePath(c.templateFile));
        writeSettings(QByteArray("[invoice]\r\nCurrencySign=EUR\r\nEuroTemplate=") + c.templateFile + "\r\n");
        preview.longestPage = [&](const QPrinter&) { return c.longestPage; };
        int shownPages = 0;
        const QString pdf = shop.filePath("invoice.pdf");
        preview.execPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        QList<int> visited;   // the pages the navigation buttons show
        printInvoice(many, [&] {
            shownPages = preview.pageCount();
            // The order of clicks fixes the result: from page 1, next gives 2, last gives the page
            // count, previous one less, and first 1. With two pages that is 2, 2, 1, 1.
            for (QToolButton* button : {preview.nextPageButton, preview.lastPageButton, preview.previousPageButton, preview.firstPageButton}) {
                button->click();
                visited.append(preview.PrintPreview->currentPage());
            }
            preview.btnPrint->click();
        });
        // A single page leaves the buttons nowhere to go.
        if (shownPages > 1) {
            EXPECT_EQ(visited, (QList<int>{2, shownPages, shownPages - 1, 1})) << name;
        }
        const QStringList pages = pdfPages(pdf);
        if (c.longestPage == 0 && !c.numbered)
            EXPECT_EQ(shownPages, 1) << name << ": a roll is one page";
        else
            EXPECT_GE(pages.size(), 3) << name;
        ASSERT_FALSE(pages.isEmpty()) << name;
        qsizetype previousPage = 0;
        for (int call = 1; call <= 150; ++call) {
            const QString number = QStringLiteral("0049301000%1").arg(call, 3, 10, QLatin1Char('0'));
            // Call 1 is looked for as "1.40 EUR". The lookbehind keeps it from matching inside
            // "11.40 EUR" or an amount with a thousands comma.
            const QRegularExpression total("(?<![0-9,.])" + QRegularExpression::escape(QString::number(call + 0.40, 'f', 2)) + " EUR");
            qsizetype onPage = -1;
            // A page holds the call if its number is there exactly once together with its total.
            // Just one of the two means the row was split, and a second number means it was
            // repeated.
            for (qsizetype page = 0; page < pages.size(); ++page) {
                if (pages[page].count(number) == 1 && pages[page].contains(total))
                    onPage = page;
                else if (pages[page].contains(number) || pages[page].contains(total))
                    ADD_FAILURE() << name << ": call " << call << " split or repeated on page " << page + 1;
            }
            // A call found on no page leaves onPage at -1, which is below any previousPage and
            // fails here.
            EXPECT_GE(onPage, previousPage) << name << ": call " << call << " whole, once and in order";
            // The maximum keeps the last good page after a miss, so one lost call doesn't hide a
            // wrong order later.
            previousPage = std::max(previousPage, onPage);
        }
        for (qsizetype page = 0; page < pages.size(); ++page) {
            EXPECT_TRUE(inOrder(pages[page], {"Number", "Destination", "Length"})) << name << ": caption on page " << page + 1;
            if (c.numbered) {
                EXPECT_TRUE(pages[page].contains(QString("Page %1 of %2").arg(page + 1).arg(pages.size()))) << name << ": page " << page + 1;
            }
            const bool lastPage = page + 1 == pages.size();
            // The sum is 1 + 2 + ... + 150 = 11,325 plus 150 times 0.40, which makes 11,385.00. It
            // must be on the last page and on no other.
            EXPECT_EQ(pages[page].contains(QRegularExpression("(Amount due|TOTAL): 11,385.00 EUR")), lastPage) << name << ": page " << page + 1;
        }
    }
}

// A template that would run to thousands of pages is refused; the window is left ready
// for the next invoice, not busy under a "Creating pages" caption.
TEST_F(PrintPreviewTest, AFailedLayoutEndsTheDocument)
{
    QFile runaway(shop.filePath("invoice-euro.rtf"));
    ASSERT_TRUE(runaway.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The page break inside the repeated part gives each call a page of its own, so MaxPages + 1
    // calls go just over the limit.
    runaway.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n"
                  "\\pard [begin dsetCalls][dsetCalls.CALLED_NUM]\\page [end dsetCalls]\\par\n}");
    runaway.close();
    CaptionRecorder captions(&preview);
    try {
        printInvoice(invoiceCalls(TfPrintPreview::MaxPages + 1));
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("more than the 1000 that can be printed")) << error.what();
    }
    EXPECT_FALSE(preview.isVisible());
    ASSERT_FALSE(captions.captions.isEmpty());
    // The caption must be back to its plain form although the layout threw.
    EXPECT_EQ(captions.captions.last(), "Print preview");
    EXPECT_FALSE(preview.cursor().shape() == Qt::WaitCursor);

    // The runaway template has to be removed first, because QFile::copy fails when the target
    // exists.
    QFile::remove(shop.filePath("invoice-euro.rtf"));
    QFile::copy(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/invoice-euro.rtf", shop.filePath("invoice-euro.rtf"));
    bool printEnabled = false;
    // The button is read while the preview is up, since printInvoice has closed the window by the
    // time it returns.
    EXPECT_TRUE(printInvoice(calls, [&] { printEnabled = preview.btnPrint->isEnabled(); }));
    EXPECT_TRUE(printEnabled) << "the next invoice prints";
}

// Totals of ten hours and more fit their column in both sample templates.
TEST_F(PrintPreviewTest, LongTotalLengthsStayOnOneLine)
{
    // The totals fit a call n of 60n + 7 seconds billed as 60n + 60: 49,480 and 51,600 seconds for
    // forty calls.
    const MemoryRecords forty = invoiceCalls(40);   // 13:44:40 called, 14:20:00 billed
    for (const char* useEuro : {"1", "0"}) {
        writeSettings(QByteArray("[invoice]\r\nUseEuro=") + useEuro + "\r\n");
        QList<int> lines;
        printInvoice(forty, [&] {
            for (const char* total : {"13:44:40", "14:20:00"}) {
                // Looks up the paragraph that holds the total and counts its laid-out lines. A
                // total that wraps gives 2 or more, one that isn't found gives -1, so the two
                // failures can be told apart.
                const QTextCursor found = preview.RxRichEdit.find(total);
                lines.append(found.isNull() ? -1 : found.block().layout()->lineCount());
            }
        });
        EXPECT_EQ(lines, (QList<int>{1, 1})) << "UseEuro=" << useEuro;
    }
}

// A paper no printer has is replaced by A4, with a warning naming the template.
TEST_F(PrintPreviewTest, AnAbsurdPaperPrintsOnA4WithAWarning)
{
    QFile odd(shop.filePath("invoice-euro.rtf"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // RTF measures paper in twips, 1440 to the inch: 16838 is 297 mm, so only the width of 0 is
    // impossible.
    odd.write("{\\rtf1\\ansi\\paperw0\\paperh16838 [begin dsetCalls][dsetCalls.CALLED_NUM]\\par [end dsetCalls]}");
    odd.close();
    QSizeF paper;
    EXPECT_TRUE(printInvoice(calls, [&] { paper = preview.document()->pageLayout().pageSize().size(QPageSize::Millimeter); }));
    EXPECT_NEAR(paper.width(), 210, 0.1);
    EXPECT_NEAR(paper.height(), 297, 0.1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8("Template \"invoice-euro.rtf\": The paper of 0 × 297 mm is not one a printer has: printed on A4."));
}

TEST_F(PrintPreviewTest, TheSecondInvoiceReplacesTheFirst)
{
    printedText(invoiceCalls(3));
    // The second print has another company and one call fewer, so anything left over from the
    // first would show up as "Corner" or the third number.
    writeSettings("[invoice]\r\nCompanyName=Beta Phones\r\n");
    const QString text = printedText(invoiceCalls(2));
    EXPECT_TRUE(text.contains("Beta Phones"));
    EXPECT_TRUE(text.contains("0049301000002"));
    EXPECT_FALSE(text.contains("Corner"));
    EXPECT_FALSE(text.contains("0049301000003"));
    EXPECT_FALSE(filledText().contains("0049301000003"));
}

TEST_F(PrintPreviewTest, WithoutAPrinterThePreviewShowsButCannotPrint)
{
    preview.printerInstalled = [] { return false; };
    bool printEnabled = true;
    bool reasonShown = false;
    QStringList squeezed;
    EXPECT_TRUE(printInvoice(calls, [&] {
        printEnabled = preview.btnPrint->isEnabled();
        // isVisible() is true only while the window itself is shown, so this must be read before
        // the preview closes.
        reasonShown = preview.noPrinterLabel->isVisible() && preview.btnPrint->toolTip() == "No printer is installed.";
        // Both rows of commands keep their height, whatever size the window opens at.
        for (QWidget* control : preview.pnlTop->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible() && control->height() < control->minimumSizeHint().height())
                squeezed << control->accessibleName() + control->objectName();
    }));
    EXPECT_FALSE(printEnabled);
    EXPECT_TRUE(reasonShown);
    EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(", ").toStdString();
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PrintPreviewTest, TheZoomListFollowsThePreview)
{
    using Mode = QPrintPreviewWidget::ZoomMode;
    struct Case
    {
        Mode mode;
        // Qt's preview widget has no mode for fitting the height. That choice runs as a custom
        // zoom, and this flag tells it from a plain 100 %.
        bool fitsHeight;
        qreal zoom;
        int item;
    };
    // Items 0 to 3 are the fixed zooms, 4 to 6 fit the width, the height and the whole page. A
    // zoom that isn't listed, such as 1.2, selects nothing, which is -1.
    const Case cases[] = {
        {Mode::CustomZoom, false, 0.5, 0},  {Mode::CustomZoom, false, 1.0, 1}, {Mode::CustomZoom, false, 1.5, 2},
        {Mode::CustomZoom, false, 2.0, 3},  {Mode::FitToWidth, false, 1.0, 4}, {Mode::CustomZoom, true, 1.0, 5},
        {Mode::FitInView, false, 1.0, 6},   {Mode::CustomZoom, false, 1.2, -1}, {Mode::CustomZoom, false, 0.1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::PagePreview::zoomItemFor(c.mode, c.fitsHeight, c.zoom), c.item) << c.zoom << " " << c.mode;

    QList<int> items;
    printInvoice(calls, [&] {
        items.append(preview.cbZoom->currentIndex());   // the window opens on the whole page
        preview.cbZoom->setCurrentIndex(1);
        items.append(qRound(preview.PrintPreview->zoomFactor() * 100));
        preview.cbZoom->setCurrentIndex(5);
        items.append(preview.cbZoom->currentIndex());
        // A zoom set on the widget itself, not through the list; followZoom then has to clear the
        // selection.
        preview.PrintPreview->setZoomFactor(1.2);
        preview.followZoom();
        items.append(preview.cbZoom->currentIndex());
    });
    EXPECT_EQ(items, (QList<int>{6, 100, 5, -1}));
}

// A receipt tells the customer what the A4 invoice tells: the number, a reprint's mark
// and the checkout, all inside the roll's width.
TEST_F(PrintPreviewTest, ReceiptsPrintTheNumberTheCopyMarkAndThePayment)
{
    // The amounts agree with each other: 3.12 + 1.20 + 0.08 = 4.40 due, and 2.00 + 10.00 - 4.40 =
    // 7.60 change. The 3.12 differs from the 7.20 of the calls, so the payment lines must come
    // from the session.
    TInvoiceSession session;
    session.BoothNum = "booth01";
    session.InvoiceNo = 1042;
    session.Copy = true;
    session.Paid = true;
    session.CallsTotal = 3.12;
    // An extra item is a name, a tab and an amount, ended by a line break; 1.2 has to print as
    // 1.20.
    session.Extras = "Tea\t1.2\r\n";
    session.Rounding = 0.08;
    session.AmountDue = 4.40;
    session.Deposit = 2.00;
    session.AmountPaid = 10.00;
    session.Change = 7.60;
    for (const char* receipt : {"receipt-80mm-euro.rtf", "receipt-80mm-local.rtf", "receipt-58mm-euro.rtf", "receipt-58mm-local.rtf"}) {
        QFile::copy(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/" + receipt, shop.filePath(receipt));
        // Both template keys name the same receipt, and UseEuro follows from its file name, so the
        // receipt is used whichever key is read.
        writeSettings(QByteArray("[invoice]\r\nCurrencySign=EUR\r\nDisclaimer=|Come again|\r\nUseEuro=") + (QByteArray(receipt).contains("euro") ? "1" : "0")
                      + "\r\nEuroTemplate=" + receipt + "\r\nLocalTemplate=" + receipt + "\r\n");
        const QString text = printedText(calls, session);
        EXPECT_TRUE(inOrder(text, {"RECEIPT COPY", "No. 1042", "booth01", "0049301000003", "TOTAL: 4.40 EUR",
                                   "Calls: 3.12 EUR", "Tea: 1.20 EUR", "Rounding: 0.08 EUR", "Total due: 4.40 EUR",
                                   "Deposit: 2.00 EUR", "Paid: 10.00 EUR", "Change: 7.60 EUR", "Come again"}))
            << receipt << "\n" << text.toStdString();
    }
}

// The headline of an invoice paid at the counter is what the customer paid for: the calls,
// an extra item and the rounding. A session paid in leva prints every amount in leva, with
// its code, though the shop's invoices are in euro.
TEST_F(PrintPreviewTest, APaidInvoiceHeadlinesTheAmountDueInTheCurrencyPaid)
{
    const struct
    {
        const char* name;
        const char* settings;
        const char* currency;
        double calls, due, deposit, paid, change;
        QStringList expected;
        // A text that must not appear: the headline with only the calls' sum, a euro code on a
        // bill paid in leva, or an amount without its code.
        const char* absent;
    } cases[] = {
        {"a euro shop", "UseEuro=1\r\nCurrencySign=EUR", "EUR", 7.20, 8.50, 0, 10, 1.50,
         {"Calls (3)", "7.20 EUR", "Amount due: 8.50 EUR", "Calls: 7.20 EUR", "Coffee: 1.20 EUR", "Rounding: 0.10 EUR",
          "Total due: 8.50 EUR", "Paid: 10.00 EUR", "Change: 1.50 EUR"},
         "Amount due: 7.20"},
        {"paid in leva", "UseEuro=1\r\nCurrencySign=EUR", "BGN", 846.00, 847.30, 20, 830, 2.70,
         {"Calls (3)", "846.00 BGN", "Amount due: 847.30 BGN", "Calls: 846.00 BGN", "Coffee: 1.20 BGN",
          "Total due: 847.30 BGN", "Deposit: 20.00 BGN", "Paid: 830.00 BGN", "Change: 2.70 BGN"},
         "EUR"},
        {"local invoices without a sign", "UseEuro=0\r\nCurrencySign=", "BGN", 846.00, 846.00, 0, 850, 4,
         {"846.00 BGN", "Amount due: 846.00 BGN", "Calls: 846.00 BGN", "Paid: 850.00 BGN", "Change: 4.00 BGN"},
         "Amount due: 846.00 \n"},
    };
    for (const auto& c : cases) {
        writeSettings(QByteArray("[invoice]\r\n") + c.settings + "\r\n");
        TInvoiceSession session;
        session.Paid = true;
        session.CurrencyCode = c.currency;
        session.CallsTotal = c.calls;
        session.Extras = "Coffee\t1.20";
        session.ExtrasTotal = 1.20;
        // Makes the parts add up to the amount due: 8.50 - 7.20 - 1.20 = 0.10. In the last case it
        // is -1.20, which cancels the coffee, so the amount due equals the calls' 846.00.
        session.Rounding = c.due - c.calls - 1.20;
        session.AmountDue = c.due;
        session.Deposit = c.deposit;
        session.AmountPaid = c.paid;
        session.Change = c.change;
        printInvoice(calls, {}, session);
        const QString text = filledText();
        EXPECT_TRUE(inOrder(text, c.expected)) << c.name << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(c.absent)) << c.name << "\n" << text.toStdString();
    }
}
