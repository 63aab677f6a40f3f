/*
 * Checks that the template filler puts values, records and sums into RTF templates and that the
 * result still reads as a document. Typically a test gives the filler values and data sets by
 * name, calls fill on a template, passes the bytes through readRtf and compares the text, so
 * writing and reading RTF are tested together. Templates are short bodies wrapped here, fixture
 * files or the sample invoices. Number and time formats are also tested directly through
 * formatValue. The expected texts assume the C locale, which is set before a test formats
 * anything.
 */
#include "history/callDestinations.h"
#include "platform/rtf/Reader.h"
#include "platform/rtf/TemplateError.h"
#include "platform/rtf/TemplateFiller.h"
#include "platform/rtf/ValueFormat.h"
#include "support/Fixtures.h"
#include "support/MemoryRecords.h"
#include "support/QtPrinters.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Paragraphs and table cells come back on lines of their own, which is why expected texts join
// neighbouring cells with a line break.
QString plainText(const QByteArray& rtf)
{
    QTextDocument document;
    rtf::readRtf(rtf, document);
    return document.toPlainText();
}

// The body stands inside the outer group, so an unbalanced brace in it would end the document
// early or leave it open. The final \par closes the last paragraph, so a body need not do so
// itself.
QByteArray rtfDocument(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\n" + body + "\\par}";
}

class TemplateFillerTest : public ::testing::Test
{
protected:
    // The default locale decides the decimal point and the thousands separator, so without this
    // the expected texts would depend on the machine.
    TemplateFillerTest() { QLocale::setDefault(QLocale::c()); }

    // Declared before filler, and so destroyed after it.
    MemoryRecords calls = invoiceCalls(3);
    rtf::TemplateFiller filler;
};

} // namespace

TEST_F(TemplateFillerTest, ValuesAreWrittenAsTextThatCannotChangeTheDocument)
{
    struct Case
    {
        const char* name;
        QString value;
        QString shown;
    };
    // The control character literal is split in two because \x01b would be read as the single hex
    // escape 1b. The boolean row leaves its value empty, as the loop adds a real bool for it.
    const Case cases[] = {
        {"braces and backslashes", "{A}\\B \\par", "{A}\\B \\par"},
        {"euro and Cyrillic", QString::fromUtf8("€ Магазин"), QString::fromUtf8("€ Магазин")},
        {"beyond the BMP", QString::fromUtf8("😀!"), QString::fromUtf8("😀!")},
        {"line breaks", "one\r\ntwo\nthree", "one\ntwo\nthree"},
        {"control characters", QString("a\x01" "b\tc"), "ab\tc"},
        {"boolean", {}, "True"},
    };
    for (const Case& c : cases) {
        filler.clearValues();
        // Case holds text, so a bool has to be added here as a bool to reach the formatting that
        // prints True.
        if (QString(c.name) == "boolean")
            filler.addValue("CompanyName", true);
        else
            filler.addValue("CompanyName", c.value);
        // \uc0 in the template must not turn the value's fallbacks into text.
        const QByteArray filled = filler.fill(rtfDocument("{\\uc0 <[CompanyName]>}"));
        // The angle brackets show that the value neither swallowed its neighbours nor left stray
        // text beside them.
        EXPECT_EQ(plainText(filled), "<" + c.shown + ">") << c.name;
        // Braces that belong to the value are written as \{ and \}, so they count once in both
        // terms and cancel out. What remains are the group braces, which must pair up.
        EXPECT_EQ(filled.count('{') - filled.count("\\{"), filled.count('}') - filled.count("\\}")) << c.name;
    }
}

TEST_F(TemplateFillerTest, TheBulgarianAndRussianSampleInvoicesFillAndReadBackInCyrillic)
{
    struct Case
    {
        const char* file;
        double due;
        QStringList inOrder;   // what the filled invoice reads, in this order
    };
    // The euro due is the sum of the three calls, 1.40 + 2.40 + 3.40 = 7.20. The local invoices
    // also end in the euro sign because the currency sign comes from the values shared by the four
    // cases.
    const Case cases[] = {
        {"bg/invoice-euro.rtf", 7.20,
         {"ФАКТУРА", "№ 12", "Дата: 05.03.2024", "Кабина: Кабина 3", "Оператор: Анна Лий", "Номер\nНаправление\nЧас",
          "0049301000001\nDestination 1", "Общо (3)", "Дължима сума: 7.20 €", "Благодарим!"}},
        {"bg/invoice-local.rtf", 846.00, {"ФАКТУРА", "Кабина: Кабина 3", "Общо (3)", "Дължима сума: 846.00 €"}},
        {"ru/invoice-euro.rtf", 7.20,
         {"СЧЁТ", "№ 12", "Дата: 05.03.2024", "Кабина: Кабина 3", "Оператор: Анна Лий", "Номер\nНаправление\nВремя",
          "0049301000001\nDestination 1", "Итого (3)", "Итого к оплате: 7.20 €", "Благодарим!"}},
        {"ru/invoice-local.rtf", 846.00, {"СЧЁТ", "Кабина: Кабина 3", "Итого (3)", "Итого к оплате: 846.00 €"}},
    };
    // Values that print nothing are still given, since a name that a template uses and the filler
    // does not know makes fill throw.
    const QMap<QString, QVariant> values = {
        {"CompanyName", QString::fromUtf8("Телефони ООД")}, {"CompanyAddress", QString::fromUtf8("ул. Витоша 1")},
        {"CurrencySign", QString::fromUtf8("€")}, {"Disclaimer", QString::fromUtf8("Благодарим!")}, {"InvoiceNo", 12},
        {"InvoiceCopy", QString()}, {"BoothNum", QString::fromUtf8("Кабина 3")}, {"Operator", QString::fromUtf8("Анна Лий")},
        {"SessionStart", QDateTime(QDate(2024, 3, 5), QTime(14, 30))}, {"SessionStop", QDateTime(QDate(2024, 3, 5), QTime(15, 10))},
        {"Payment", QString()}};
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        filler.addValue(value.key(), value.value());
    // The samples print each number's destination, which the invoice adds to its calls.
    const TCallDestinations withDestinations(calls);
    filler.addDataSet("dsetCalls", withDestinations);
    for (const Case& c : cases) {
        // The environment variable must point at the source tree. Unset, it gives an empty string,
        // the path starts at /templates and the assertion below stops the test.
        QFile file(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/" + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const QByteArray source = file.readAll();
        // Adding a name again replaces its value, so 846.00 takes the place of 7.20 while the
        // other values stay from case to case.
        filler.addValue("TotalDue", c.due);
        EXPECT_TRUE(source.contains("\\ansicpg1251")) << c.file << ": a word processor reads it as Cyrillic";
        const QString text = plainText(filler.fill(source));
        // A character that the reader cannot take from its Unicode escape shows up as a question
        // mark. The check works as long as the samples and the values contain none of their own.
        EXPECT_FALSE(text.contains(QLatin1Char('?'))) << c.file << ": a letter read as its fallback\n" << text.toStdString();
        qsizetype at = 0;
        for (const QString& part : c.inOrder) {
            // The search starts where the previous part was found, so the order is checked too.
            // After a miss the position is -1, which indexOf takes as the last character, so later
            // parts tend to fail as well and the first failure is the one to read.
            at = text.indexOf(part, at);
            EXPECT_GE(at, 0) << c.file << ": " << part.toStdString() << "\n" << text.toStdString();
        }
    }
}

// Each template of tests/fixtures/rtf/filled reads, filled with ACME's values and three
// calls, as its .txt; with no calls, as its .no-records.txt where there is one.
TEST_F(TemplateFillerTest, EachTemplateFillsToItsExpectedText)
{
    filler.addValue("CompanyName", "ACME");
    filler.addValue("CurrencySign", QString::fromUtf8("€"));
    // Has the fields of a call but no rows, so field names in a template can still be resolved.
    const MemoryRecords none(invoiceCallFields());
    for (const QString& name : FixtureCases("rtf/filled", "rtf")) {
        const QByteArray source = FixtureBytes("rtf/filled/" + name + ".rtf");
        // Set again for each template, because the run without records below leaves the empty set
        // under the same name.
        filler.addDataSet("dsetCalls", calls);
        EXPECT_EQ(plainText(filler.fill(source)), FixtureText("rtf/filled/" + name + ".txt")) << name.toStdString();
        if (FixtureExists("rtf/filled/" + name + ".no-records.txt")) {
            filler.addDataSet("dsetCalls", none);
            EXPECT_EQ(plainText(filler.fill(source)), FixtureText("rtf/filled/" + name + ".no-records.txt")) << name.toStdString();
        }
    }
}

// A placeholder split into runs by a word processor loses its letters, not its formatting.
TEST_F(TemplateFillerTest, TheFormattingInsideASplitPlaceholderStays)
{
    filler.addValue("CompanyName", "ACME");
    filler.addValue("CurrencySign", QString::fromUtf8("€"));
    filler.addDataSet("dsetCalls", calls);
    // The bold group must survive with its letters gone, as an empty group that still carries \b.
    EXPECT_TRUE(filler.fill(FixtureBytes("rtf/filled/placeholders-split-into-runs.rtf")).contains("{\\b }"));
}

TEST_F(TemplateFillerTest, ATableRowIsRepeatedForEveryRecordInOrderAndTotalsSumTheRecords)
{
    filler.addDataSet("dsetCalls", calls);
    // Starts a row of three cells whose right edges lie at 2000, 4000 and 6000 twips. The header,
    // the repeated row and the totals share it, so they read back as one table.
    const QByteArray row = "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl ";
    // The block opens in the first cell and closes in the last cell of the same row, yet the whole
    // row has to be repeated, its enclosing braces included.
    const QByteArray filled = filler.fill(rtfDocument(
        row + "Number\\cell Length\\cell Total\\cell\\row\n" +
        "{" + row + "[begin dsetCalls][dsetCalls.CALLED_NUM]\\cell [dsetCalls.CALL_LENGTH_S|m:ss]\\cell "
        "[dsetCalls.TOTAL_EURO|0.00][end dsetCalls]\\cell\\row}\n" +
        row + "Total\\cell [sum dsetCalls.CALL_LENGTH_R|h:mm:ss]\\cell [sum dsetCalls.TOTAL_EURO|#,##0.00]\\cell\\row\n"
        "\\pard After"));
    QTextDocument document;
    rtf::readRtf(filled, document);
    // A single child frame means that the repeated rows did not break the table apart. The five
    // rows are the header, three calls and the totals.
    ASSERT_EQ(document.rootFrame()->childFrames().size(), 1);
    auto* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().first());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 5);
    // The lengths are 67, 127 and 187 seconds, together 381, which is 6 minutes 21 and prints as
    // 0:06:21 under h:mm:ss.
    const QStringList expected[] = {{"Number", "Length", "Total"},
                                    {"0049301000001", "1:07", "1.40"},
                                    {"0049301000002", "2:07", "2.40"},
                                    {"0049301000003", "3:07", "3.40"},
                                    {"Total", "0:06:21", "7.20"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            // A cell offers cursors rather than its text, so its content is selected from the
            // first to the last position.
            QTextCursor from = table->cellAt(r, c).firstCursorPosition();
            from.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(from.selectedText(), expected[r][c]) << "row " << r << " column " << c;
        }
    EXPECT_TRUE(document.toPlainText().endsWith("After"));
}

TEST_F(TemplateFillerTest, ATemplateNamingWhatWasNotGivenFailsWithItsName)
{
    filler.addValue("CompanyName", "ACME");
    filler.addDataSet("dsetCalls", calls);
    struct Case
    {
        QByteArray body;
        std::string message;
    };
    // In the last case the block begins inside the bold group and ends after it. Repeating that
    // stretch would copy a closing brace without its opening one.
    const Case cases[] = {
        {"[CompanyAddress]", "unknown value \"CompanyAddress\""},
        {"[dsetSessions.BOOTH_NUM]", "unknown data set \"dsetSessions\""},
        {"[begin dsetCalls][dsetCalls.OPERATOR][end dsetCalls]", "data set \"dsetCalls\" has no field \"OPERATOR\""},
        {"[sum dsetCalls.TOTAL]", "data set \"dsetCalls\" has no field \"TOTAL\""},
        {"[begin dsetCalls] x", "[begin dsetCalls] is never closed by [end dsetCalls]"},
        {"x [end dsetCalls]", "[end dsetCalls] has no [begin dsetCalls] before it"},
        {"{\\b [begin dsetCalls] x\\par} [end dsetCalls]", "the block of dsetCalls must begin and end with whole paragraphs"},
    };
    for (const Case& c : cases) {
        try {
            filler.fill(rtfDocument(c.body));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.body.constData() << " was filled";
        } catch (const rtf::TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Templates are outside input: runs of brackets, sums past the range of whole numbers and
// lengths no call can have give defined text (and, for the brackets, in linear time).
TEST_F(TemplateFillerTest, HostileTemplatesGiveDefinedText)
{
    filler.addValue("CompanyName", "ACME");
    // About a million brackets, each of which could open a placeholder. Scanning to the end from
    // every one of them would take some 10^12 steps.
    const QByteArray run(1 << 20, '[');
    const QString filled = plainText(filler.fill(rtfDocument(run + "[CompanyName]")));
    // The run stays as text, while the placeholder with its own brackets becomes the four letters
    // of ACME.
    EXPECT_EQ(filled.size(), run.size() + 4);
    EXPECT_TRUE(filled.endsWith("[ACME")) << "the placeholder after the run is still found";

    // The exact sum would be 9223372036854775812. Doubles of that size lie 2048 apart, so the 5 is
    // lost and 2^63 is printed.
    const MemoryRecords huge(QStringList{"N"}, {{qint64(5)}, {std::numeric_limits<qint64>::max()}});
    filler.addDataSet("dsetCalls", huge);
    EXPECT_EQ(plainText(filler.fill(rtfDocument("[sum dsetCalls.N|0]"))), "9223372036854775808")
        << "the sum goes on as a decimal instead of wrapping";

    struct Case { double seconds; const char* shown; };
    // Amounts that cannot be split into hours are printed as plain numbers. 1e14 seconds are
    // 27777777777 hours and 2800 seconds, hence 46:40, and for -61 the sign stands once before the
    // whole time.
    const Case cases[] = {
        {std::nan(""), "nan"}, {HUGE_VAL, "inf"}, {-1e300, "-1e+300"}, {1e14, "27777777777:46:40"}, {-61, "-0:01:01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf::formatValue(c.seconds, "h:mm:ss"), c.shown) << c.seconds;
}

// Three calls of 0.125 each print 0.12: their total prints 0.36, the sum of what the
// lines show, not 0.38; lengths and whole numbers add up as they are.
TEST_F(TemplateFillerTest, ASumIsTheSumOfItsPrintedLines)
{
    // The format in the sum decides the rounding of each line: 0.00 gives 3 x 0.12 = 0.36, while
    // 0.000 keeps 0.125 and gives 0.375. The seconds are 61 + 62 + 63 = 186, or 3:06.
    const MemoryRecords lines(QStringList{"TOTAL", "SECONDS"}, {{0.125, 61}, {0.125, 62}, {0.125, 63}});
    filler.addDataSet("dsetCalls", lines);
    EXPECT_EQ(plainText(filler.fill(rtfDocument("[dsetCalls.TOTAL|0.00] x 3 = [sum dsetCalls.TOTAL|0.00];"
                                                " [sum dsetCalls.TOTAL|0.000]; [sum dsetCalls.SECONDS|m:ss]"))),
              "0.12 x 3 = 0.36; 0.375; 3:06");
}

TEST(ValueFormat, DisplayFormats)
{
    // This test has no fixture to set the locale.
    QLocale::setDefault(QLocale::c());
    struct Case
    {
        QVariant value;
        QString format;
        QString shown;
    };
    // Without an hour part the minutes take everything, so 3727 seconds are 62:07. A # drops a
    // trailing zero, so 2.999 becomes 3, and a negative number that rounds to zero loses its sign.
    // Text that reads as a number is formatted as one, other text is passed through, and a null
    // value prints nothing.
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(14, 40, 9)), "dd.MM.yyyy hh:mm", "05.03.2024 14:40"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 40, 9)), "", "2024-03-05 14:40:09"},
        {QTime(0, 1, 7), "", "00:01:07"},
        {QTime(0, 1, 7), "m:ss", "1:07"},
        {67, "m:ss", "1:07"},
        {3727, "h:mm:ss", "1:02:07"},
        {3727, "mm:ss", "62:07"},
        {67, "s", "67"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234.5, "", "1,234.5000"},
        {-0.004, "0.00", "0.00"},
        {-2.5, "0.00", "-2.50"},
        {2.5, "0.## EUR", "2.5 EUR"},
        {2.999, "0.#", "3"},
        {7, "", "7"},
        {QStringLiteral("12.3"), "0.00", "12.30"},
        {QStringLiteral("abc"), "0.00", "abc"},
        {false, "", "False"},
        {QVariant(), "0.00", ""},
        // Half-way on the decimal value, to the even neighbour, whichever side its double lies.
        {1.005, "0.00", "1.00"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.12"},
        {0.1545 * 1.1, "0.0000", "0.1700"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf::formatValue(c.value, c.format), c.shown) << c.value.toString().toStdString() << " | " << c.format.toStdString();
}
