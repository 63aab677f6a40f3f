/*
 * Writes workbooks in the two formats, reads the files back with readSpreadsheet and compares the
 * cells with what went in. A parameterised fixture runs the same tests on .xls and .xlsx, picking
 * the writer by the path's ending. A book takes its columns, then its rows, then save, and the
 * file is read after that. Separate tests cover the split of a long .xls list into sheets, the
 * numbering of shared texts, the error for an unwritable path and the replacing of a file name's
 * extension.
 */
#include "platform/xls/BiffWorkbook.h"
#include "platform/xls/ExportFileName.h"
#include "platform/xls/SharedStrings.h"
#include "platform/xls/XlsxWorkbook.h"
#include "support/SpreadsheetReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Texts that exercise the string table: 8-bit and 16-bit characters, an empty cell in
// the middle, and one text longer than a record, which must run on in CONTINUE records.
const QStringList kCaptions = {"Operator", "Destination", "Total cost"};
// "ann" comes twice, so a repeated text is stored as well. The amounts are texts and must come
// back letter for letter, comma and trailing zeros included. The long text has 9000 + 1 + 9000 =
// 18001 characters, and the euro sign in its middle does not fit in 8 bits.
const QList<QStringList> kRows = {
    {"ann", "Germany", "1,234.5000"},
    {"ann", "", "-0.2500"},
    {QString::fromUtf8("\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0"), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), "0.0000"},
    {"bob", QString(9000, QChar('x')) + QString::fromUtf8("\xE2\x82\xAC") + QString(9000, QChar('y')), "7.0000"},
};

class WorkbookTest : public ::testing::TestWithParam<const char*>
{
protected:
    std::unique_ptr<xls::Workbook> open(const QString& path) const
    {
        if (path.endsWith(".xlsx"))
            return std::make_unique<xls::XlsxWorkbook>(path);
        return std::make_unique<xls::BiffWorkbook>(path);
    }

    QString path() const { return dir.filePath(QStringLiteral("calls") + GetParam()); }

    QTemporaryDir dir;
};

TEST_P(WorkbookTest, TextsReadBackAsWritten)
{
    auto book = open(path());
    book->setColumns(kCaptions, {80, 195, 0});
    for (const QStringList& row : kRows)
        book->addRow(row);
    // The book stays alive while the file is read, so save itself has to complete the file, not
    // the destructor.
    book->save();

    const QList<SpreadsheetSheet> sheets = readSpreadsheet(path());
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].name, "Sheet1");
    ASSERT_EQ(sheets[0].rows.size(), kRows.size() + 1);
    EXPECT_EQ(sheets[0].rows[0], kCaptions);
    for (int i = 0; i < kRows.size(); ++i)
        EXPECT_EQ(sheets[0].rows[i + 1], kRows[i]) << "row " << i + 1;
}

TEST_P(WorkbookTest, EmptyListStillMakesAFileWithItsCaptions)
{
    auto book = open(path());
    book->setColumns(kCaptions);
    book->save();
    const QList<SpreadsheetSheet> sheets = readSpreadsheet(path());
    ASSERT_EQ(sheets.size(), 1);
    ASSERT_EQ(sheets[0].rows.size(), 1);
    EXPECT_EQ(sheets[0].rows[0], kCaptions);
}

INSTANTIATE_TEST_SUITE_P(Formats, WorkbookTest, ::testing::Values(".xls", ".xlsx"));

// 70,000 rows of eight distinct texts: 7.8 MB of cells, more than the 109 allocation
// sectors the compound file's header can list, and more rows than one old-format sheet holds.
TEST(BiffWorkbook, RowsPastOneSheetGoOnInASecondSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.xls");
    xls::BiffWorkbook book(path);
    const QStringList captions = {"A", "B", "C", "D", "E", "F", "G", "H"};
    book.setColumns(captions);
    auto row = [](int i) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells.append(QStringLiteral("r%1c%2").arg(i).arg(c));
        return cells;
    };
    constexpr int kTotal = 70000;
    for (int i = 0; i < kTotal; ++i)
        book.addRow(row(i));
    book.save();
    // 109 sectors of 128 entries, one entry per 512-byte sector, cover 109 * 128 * 512 = 7,143,424
    // bytes; a smaller file would not reach the case this test is for.
    EXPECT_GT(QFile(path).size(), 109 * 128 * 512);

    const QList<SpreadsheetSheet> sheets = readSpreadsheet(path);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[1].name, "Sheet2");
    ASSERT_EQ(sheets[0].rows.size(), 65536);
    // The captions take one of the 65,536 rows, which leaves 65,535 for data; the other 4,465 and
    // the repeated captions make 4,466 rows.
    ASSERT_EQ(sheets[1].rows.size(), kTotal - 65535 + 1);
    EXPECT_EQ(sheets[0].rows[0], captions);
    EXPECT_EQ(sheets[1].rows[0], captions);
    EXPECT_EQ(sheets[0].rows[1], row(0));
    EXPECT_EQ(sheets[0].rows[65535], row(65534));
    EXPECT_EQ(sheets[1].rows[1], row(65535));
    EXPECT_EQ(sheets[1].rows.last(), row(kTotal - 1));
}

// Far more texts than the table starts with, so that it grows several times: every
// text keeps its first number, whether asked again before or after the growth.
TEST(SharedStrings, NumbersEachDistinctTextOnce)
{
    xls::SharedStrings strings;
    constexpr int kTexts = 20000;
    int wrong = 0;
    for (int i = 0; i < kTexts; ++i)
        wrong += strings.add(QStringLiteral("t%1").arg(i)) != quint32(i);
    for (int i = 0; i < kTexts; i += 7)
        wrong += strings.add(QStringLiteral("t%1").arg(i)) != quint32(i);
    EXPECT_EQ(wrong, 0);
    // Gets 20000 as the next free number, which also shows that the repeated texts above used up
    // none.
    EXPECT_EQ(strings.add(QString()), quint32(kTexts));
    EXPECT_EQ(strings.add(QString()), quint32(kTexts)) << "the empty text is a text like any other";
}

TEST(BiffWorkbook, UnwritableFileNamesTheFile)
{
    // Stands outside the try: the missing folder must not matter before save.
    xls::BiffWorkbook book("/nonexistent-folder/x.xls");
    book.addRow({"a"});
    try {
        book.save();
        FAIL() << "saved into a folder that does not exist";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("/nonexistent-folder/x.xls"), std::string::npos) << failure.what();
    }
}

TEST(ExportFileName, ReplacesOnlyTheLastExtension)
{
    // A dot in a folder name or at the start of the file name begins no extension, so
    // "/shop.old/x" and "/shop/.hidden" get theirs appended.
    const struct
    {
        const char* chosen;
        const char* extension;
        const char* written;
    } cases[] = {
        {"/shop/x.txt", ".xls", "/shop/x.xls"},
        {"/shop/x", ".xls", "/shop/x.xls"},
        {"/shop/x.xls", ".xls", "/shop/x.xls"},
        {"/shop/calls.2024.txt", ".xlsx", "/shop/calls.2024.xlsx"},
        {"/shop.old/x", ".xls", "/shop.old/x.xls"},
        {"/shop/.hidden", ".xls", "/shop/.hidden.xls"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xls::withExtension(c.chosen, c.extension), c.written) << c.chosen;
}

} // namespace
