/*
 * Feeds small provider files, written out as bytes, to ReadProviderFile and checks the records it
 * returns or the error it throws. Each test starts from one mapping for semicolon files with
 * decimal commas and changes only what it is about. No database is involved: text and mapping go
 * in, and records or a TProviderFileError with line, column and message come out.
 */
#include "reconcile/ProviderFile.h"
#include "reconcile/ProviderFileError.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The column numbers stay at their defaults, which fit the order booth, number, start, length,
// cost used by the refused files below.
TProviderMapping CommaMapping()
{
    TProviderMapping mapping;
    mapping.Separator = QLatin1Char(';');
    mapping.DecimalMark = QLatin1Char(',');
    mapping.DateFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    mapping.HeaderLines = 1;
    return mapping;
}

struct RefusedCase
{
    const char* Name;
    QByteArray Text;
    int Line;
    int Column;
    const char* Says;
};

} // namespace

TEST(ProviderFile, ReadsQuotedFieldsClockLengthsAndAnotherZone)
{
    TProviderMapping mapping = CommaMapping();
    mapping.TimeZone = QStringLiteral("UTC+02:00");
    // Columns in another order than the default, and one the mapping ignores.
    mapping.BoothColumn = 2;
    mapping.NumberColumn = 1;
    mapping.ConnectColumn = 4;
    mapping.LengthColumn = 5;
    mapping.CostColumn = 3;
    const QByteArray text = "\xEF\xBB\xBFnumber;booth;cost;start;length;note\r\n"
                            "\"0049 30;123\";\"booth \"\"one\"\"\"; 0,1250 ;09.03.2026 23:30:00;0:02:05;x\r\n"
                            "\r\n"
                            "3314567;booth02;-0,05;10.03.2026 00:00:01;61;\n";
    const std::vector<TProviderRecord> records = ReadProviderFile(text, mapping);
    ASSERT_EQ(records.size(), 2u);
    const QTimeZone plus2("UTC+02:00");
    // Works out the expected time for whatever zone the test machine is in. 00:00:01 on the 10th
    // at +02:00 is 22:00:01 UTC on the 9th, so the date can change as well as the hour.
    const auto local = [&plus2](const QDateTime& AAt) {
        const QDateTime at = QDateTime(AAt.date(), AAt.time(), plus2).toLocalTime();
        return QDateTime(at.date(), at.time());
    };
    EXPECT_EQ(records[0].Line, 2);
    EXPECT_EQ(records[0].Number, "0049 30;123");
    EXPECT_EQ(records[0].Booth, "booth \"one\"");
    EXPECT_EQ(records[0].ConnectTime, local(QDateTime(QDate(2026, 3, 9), QTime(23, 30))));
    EXPECT_EQ(records[0].LengthS, 125);
    EXPECT_DOUBLE_EQ(records[0].CostEuro, 0.125);
    EXPECT_EQ(records[1].Line, 4);
    EXPECT_EQ(records[1].ConnectTime, local(QDateTime(QDate(2026, 3, 10), QTime(0, 0, 1))));
    EXPECT_EQ(records[1].LengthS, 61);
    EXPECT_DOUBLE_EQ(records[1].CostEuro, -0.05);
}

TEST(ProviderFile, RefusesTheFirstLineAndColumnThatDoNotRead)
{
    const QByteArray heading = "booth;number;start;length;cost\n";
    const RefusedCase cases[] = {
        {"date in another format", heading + "b1;49;2026-03-09 09:05:00;60;0,10\n", 2, 3,
         "Line 2, column 3 (connect time): \"2026-03-09 09:05:00\" does not read as dd.MM.yyyy HH:mm:ss."},
        {"no such day", heading + "b1;49;31.02.2026 09:05:00;60;0,10\n", 2, 3, "\"31.02.2026 09:05:00\""},
        {"point where the mapping says comma", heading + "b1;49;09.03.2026 09:05:00;60;0.10\n", 2, 5,
         "Line 2, column 5 (cost): \"0.10\" does not read as an amount with the decimal mark ,."},
        {"the first bad line, not a later one", heading + "b1;49;09.03.2026 09:05:00;60;0,10\nb1;49;x;60;0,10\nb1;49;y;z;0,10\n",
         3, 3, "Line 3, column 3"},
        {"a line cut short", heading + "b1;49;09.03.2026 09:05:00;60\n", 2, 5,
         "Line 2 has 4 columns: column 5 (cost) is missing. Check the separator."},
        {"another separator", "booth,number,start,length,cost\nb1,49,09.03.2026 09:05:00,60,\"0,10\"\n", 2, 2,
         "column 2 (called number) is missing"},
        {"length as text", heading + "b1;49;09.03.2026 09:05:00;a minute;0,10\n", 2, 4,
         "(length): \"a minute\" does not read as seconds or h:mm:ss."},
        {"minutes past 59", heading + "b1;49;09.03.2026 09:05:00;1:75;0,10\n", 2, 4, "\"1:75\""},
        {"no number", heading + "b1; ;09.03.2026 09:05:00;60;0,10\n", 2, 2, "(called number)"},
        {"a cost of nan", heading + "b1;49;09.03.2026 09:05:00;60;nan\n", 2, 5, "\"nan\""},
    };
    for (const RefusedCase& c : cases) {
        try {
            ReadProviderFile(c.Text, CommaMapping());
            // Reached only if nothing was thrown. It records the failure without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.Name << ": read";
        } catch (const TProviderFileError& refused) {
            EXPECT_EQ(refused.Line, c.Line) << c.Name;
            EXPECT_EQ(refused.Column, c.Column) << c.Name;
            EXPECT_TRUE(QString::fromUtf8(refused.what()).contains(QString::fromUtf8(c.Says)))
                << c.Name << ": " << refused.what();
        }
    }
}

TEST(ProviderFile, RefusesAMappingNoFileCouldFit)
{
    TProviderMapping noHour = CommaMapping();
    noHour.DateFormat = QStringLiteral("dd.MM.yyyy");
    TProviderMapping noZone = CommaMapping();
    noZone.TimeZone = QStringLiteral("Mars/Olympus");
    // The file's single line is skipped as its heading, so no field is ever read. The error can
    // therefore come only from the check of the mapping itself.
    for (const TProviderMapping& mapping : {noHour, noZone})
        EXPECT_THROW(ReadProviderFile("b1;49;09.03.2026 09:05:00;60;0,10\n", mapping), TProviderFileError)
            << mapping.DateFormat.toStdString() << " " << mapping.TimeZone.toStdString();
}
