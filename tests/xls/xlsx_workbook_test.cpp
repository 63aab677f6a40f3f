/*
 * Checks the .xlsx writer with Python scripts that open the saved book through openpyxl or zipfile
 * and send what they found back as JSON. A successful case builds a book from columns and rows,
 * saves it and then hands its path to the reader. The last test covers the opposite outcomes, a
 * missing folder, a write that fails half-way and a book dropped before save, and looks for the
 * error text and for files left over.
 */
#include "platform/xls/XlsxWorkbook.h"
#include "support/SpreadsheetReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>

namespace {

using ::testing::HasSubstr;

// Column A below its caption as openpyxl reads it, with Excel's _xHHHH_ escapes decoded
// the way Excel decodes them.
const char* const kUnescapedTexts = R"(
import json, sys, openpyxl
from openpyxl.utils.escape import unescape
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
json.dump([unescape(c.value) for c in ws['A'][1:]], sys.stdout)
)";

TEST(XlsxWorkbook, AwkwardTextsReadBackAsWritten)
{
    // Each text is a trap of its own: markup characters, control characters that XML 1.0 cannot
    // hold, a carriage return that an XML parser would turn into a line feed, blanks at the ends,
    // and a literal "_x0041_" that would come back as "A" unless it is escaped.
    const QStringList texts = {
        "Fish & chips <b>not bold</b> > 1",
        "\"quoted\" and 'apostrophes'",
        QString::fromUtf8("bell \x07 and form feed \x0C"),
        "line\r\nbreak\tand tab",
        "  blanks at both ends  ",
        QString::fromUtf8("\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0"),
        "_x0041_ is no letter A",
        QString::fromUtf8("a call \xF0\x9F\x98\x80 outside the 16-bit plane"),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("texts.xlsx");
    xls::XlsxWorkbook book(path);
    book.setColumns({"Destination"});
    for (const QString& text : texts)
        book.addCells({{text}});

    // Past the longest text a cell holds: cut there, and never inside a character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The emoji is two UTF-16 units, and in the second text they lie on either side of the limit.
    // Cutting there would leave half a character, so the expected text is one unit shorter than a
    // cell could hold.
    const QStringList tooLong = {QString(40000, 'x'), QString(xls::kMaxCellText - 1, 'y') + emoji + "tail"};
    const QStringList cut = {QString(xls::kMaxCellText, 'x'), QString(xls::kMaxCellText - 1, 'y')};
    for (const QString& text : tooLong)
        book.addCells({{text}});
    book.save();

    const QJsonArray read = QJsonDocument::fromJson(runPython(kUnescapedTexts, path)).array();
    ASSERT_EQ(read.size(), texts.size() + cut.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(read[i].toString(), texts[i]) << "row " << i + 2;
    for (int i = 0; i < cut.size(); ++i)
        EXPECT_EQ(read[texts.size() + i].toString(), cut[i]) << "text too long, " << i;
}

TEST(XlsxWorkbook, NumbersReadBackAsTheSameDouble)
{
    // Every row carries its own expectation: column A holds "type|text" and column B the value.
    // One third needs 16 digits to come back as the same double, 42 must stay an integer, and NaN,
    // which a cell cannot hold as a number, must leave the cell empty.
    const struct
    {
        QVariant value;
        const char* read;   // Python's shortest text of what it read
    } cases[] = {
        {0.1, "float|0.1"},
        {1.0 / 3, "float|0.3333333333333333"},
        {1e-7, "float|1e-07"},
        {123456789.0125, "float|123456789.0125"},
        {-2.5, "float|-2.5"},
        {1e21, "float|1e+21"},
        {42, "int|42"},
        {std::numeric_limits<double>::quiet_NaN(), "NoneType|"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("numbers.xlsx");
    xls::XlsxWorkbook book(path);
    book.setColumns({"Case", "Value"});
    for (const auto& c : cases)
        book.addCells({{c.read}, {c.value}});
    book.save();

    const QJsonArray cells = readTypedXlsx(path)["cells"].toArray();
    ASSERT_EQ(cells.size(), std::size(cases) + 1);
    for (int i = 1; i < cells.size(); ++i) {
        const QJsonArray cell = cells[i].toArray()[1].toArray();
        EXPECT_EQ(cell[0].toString() + "|" + cell[1].toString(), cells[i].toArray()[0].toArray()[1].toString());
    }
}

// Every part well formed and every CRC right, as zipfile and openpyxl read them; the
// last row a sheet holds is its totals row, and the rows past it go on in a second sheet.
const char* const kPackage = R"(
import json, sys, zipfile, openpyxl
from xml.etree import ElementTree
path = sys.argv[1]
with zipfile.ZipFile(path) as z:
    result = {'bad': z.testzip(), 'parts': sorted(z.namelist())}
    for name in z.namelist():
        ElementTree.fromstring(z.read(name))
book = openpyxl.load_workbook(path, read_only=True)
first, second = book.worksheets
texts = lambda rows: [[str(v) for v in row] for row in rows]
result.update(names=book.sheetnames, extent=first.calculate_dimension(),
              first=texts(first.iter_rows(min_row=1048575, max_row=1048576, values_only=True)),
              second=texts(second.iter_rows(values_only=True)))
json.dump(result, sys.stdout)
)";

TEST(XlsxWorkbook, RowsPastTheLastRowGoOnInASecondSheetOfAValidPackage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("full.xlsx");
    xls::XlsxWorkbook book(path);
    book.setColumns({"Called number"}, {103});
    book.setTotals({xls::ColumnTotal::Count}, {xls::CellFormat::General});
    // Makes kMaxDataRows - 1 empty rows, so the next row added is the last one the first sheet
    // takes and the one after it opens the second.
    for (int row = 1; row < xls::XlsxWorkbook::kMaxDataRows; ++row)
        book.addCells({});
    book.addCells({{"last of the first"}});
    book.addCells({{"first of the second"}});
    book.save();
    EXPECT_EQ(book.sheetCount(), 2);

    const QJsonObject package = QJsonDocument::fromJson(runPython(kPackage, path)).object();
    EXPECT_TRUE(package["bad"].isNull()) << package["bad"].toString().toStdString();
    EXPECT_EQ(package["parts"].toArray(),
              QJsonArray({"[Content_Types].xml", "_rels/.rels", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                          "xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}));
    EXPECT_EQ(package["names"].toArray(), QJsonArray({"Sheet1", "Sheet2"}));
    EXPECT_EQ(package["extent"].toString(), "A1:A1048576");
    // Row 1 is the caption and row 1048576 the totals, so the data fill rows 2 to 1048575 and the
    // formula spans just those.
    EXPECT_EQ(package["first"].toArray(),
              QJsonArray({QJsonArray({"last of the first"}), QJsonArray({"=COUNTA(A2:A1048575)"})}));
    EXPECT_EQ(package["second"].toArray(), QJsonArray({QJsonArray({"Called number"}), QJsonArray({"first of the second"}),
                                                      QJsonArray({"=COUNTA(A2:A2)"})}));
}

// The disk filling up half-way, stood in for by a limit on the size of the files this
// process writes (with SIGXFSZ ignored, the write fails with EFBIG instead).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        // Lowers just the soft limit; with the hard one unchanged, the destructor may raise it
        // again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Limit and signal handling belong to the whole process, so both must be put back before other
    // tests write.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }

private:
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
};

TEST(XlsxWorkbook, FailuresNameTheFileAndLeaveNoFileBehind)
{
    try {
        xls::XlsxWorkbook book("/nonexistent-folder/x.xlsx");
        FAIL() << "began a book in a folder that does not exist";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("Cannot write \"/nonexistent-folder/x.xlsx\": No such file or directory"));
    }

    QTemporaryDir dir;
    const QString full = dir.filePath("full.xlsx");
    try {
        // Declared before the book, so it is destroyed after it: the book cleans up while the
        // limit still holds, and both are gone when the catch block runs.
        const FileSizeLimit limit(200000);
        xls::XlsxWorkbook book(full);
        book.setColumns({"Called number"});
        // The product wraps modulo 2^32, and with an odd factor every row gets a different number.
        // Such digits compress poorly, so the file does run into the limit.
        for (quint32 row = 0; row < 200000; ++row)
            book.addRow({QString::number(row * 2654435761u)});
        book.save();
        FAIL() << "wrote past the limit";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("Cannot write \"" + full.toStdString() + "\": File too large"));
    }
    EXPECT_FALSE(QFile::exists(full));

    // The user stopped the export before it was saved.
    const QString stopped = dir.filePath("stopped.xlsx");
    {
        // Leaving the block destroys the book without a save, and the file begun by the
        // constructor must go with it.
        xls::XlsxWorkbook book(stopped);
        book.addRow({"a"});
    }
    EXPECT_FALSE(QFile::exists(stopped));
}

} // namespace
