/*
 * Runs the shell script that creates a shop's database and checks what it leaves behind. runScript
 * starts it under bash and returns its exit code and output, and isqlLines then queries the
 * finished database through the Firebird command-line tool rather than the program's own database
 * code. The tests cover a full build with its first administrator, the refusal to touch an
 * existing file, and bad input that must leave no file. The fixture gives each test a temporary
 * folder and a database path in it that does not exist yet.
 */
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exit code is -1 when the script crashed instead of ending by itself. The output holds both
// channels, so error messages can be searched for in it.
struct ScriptRun
{
    int exitCode;
    QString output;
};

ScriptRun runScript(const QStringList& arguments)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    // Keeps the script away from the terminal the tests were started from. The case without a
    // password counts on this, and a prompt cannot hold up the run.
    script.setStandardInputFile(QProcess::nullDevice());
    script.start(QStringLiteral("bash"),
                 QStringList{TempDatabase::sourceDir() + "/scripts/create-database.sh"} + arguments);
    // Waits without a time limit, since building the whole schema may take longer than the default
    // of 30 seconds.
    script.waitForFinished(-1);
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            QString::fromUtf8(script.readAll())};
}

// isql-fb prints one value a line with the heading off; runs of blanks pad
// the columns.
QStringList isqlLines(const QString& path, const QString& select)
{
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // With -bail the tool stops at the first error and ends with a code other than 0, which the
    // check below relies on. The path to the tool is set by the build as a string literal.
    isql.start(QStringLiteral(DIALNOOK_ISQL), {QStringLiteral("-q"), QStringLiteral("-bail")});
    // SET NAMES has to come before CONNECT, because the character set is fixed when the connection
    // is made. Names such as Zoë are compared as UTF-8 later.
    isql.write(("SET NAMES UTF8; CONNECT '" + path + "'; SET HEADING OFF;\n" + select + ";\n").toUtf8());
    // The end of input is what makes isql quit. Without it the unlimited wait below would not
    // return.
    isql.closeWriteChannel();
    isql.waitForFinished(-1);
    // The text after << is evaluated on failure only, so on success the output is still there for
    // the loop below. After a failure it has been used up and the result is an empty list.
    EXPECT_EQ(isql.exitCode(), 0) << isql.readAll().toStdString();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(isql.readAll()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

class CreateDatabaseScript : public ::testing::Test
{
protected:
    // Declared before file, whose initializer needs it. The folder is removed with its contents
    // when the test ends.
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("shop.fdb"));
};

TEST_F(CreateDatabaseScript, BuildsEveryObjectAndTheFirstAdministrator)
{
    // The quote in the name has to survive being placed in an SQL statement, and the ë has to be
    // stored as UTF-8. No last name is given, so that column should stay null.
    const ScriptRun run = runScript({file, "--admin", "o'brien", "--password", "s3cret", "--first-name", "Zoë"});
    // Stops here on failure, as the queries below need a finished database.
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Qt reports owner permissions in a further hex digit above these three. The mask keeps the
    // digits for user, group and others, so any right for the last two fails the check.
    EXPECT_EQ(QFile::permissions(file) & 0x0777, QFile::ReadUser | QFile::WriteUser) << "the user's alone";

    // The lists below are complete, so a new table, generator, procedure or trigger has to be
    // added to its list. They are sorted by character code, where S comes before the underscore:
    // CASH_UPS stands before CASH_UP_DENOMINATIONS.
    EXPECT_EQ(isqlLines(file, "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS"
                              " WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"),
              QStringList({"CALLS", "CASH_UPS", "CASH_UP_DENOMINATIONS", "CONFIG", "CURRENCIES", "EXTRA_ITEMS", "HELD_CALLS", "JOURNAL", "JOURNAL_HEAD", "LIVE_PAYMENTS", "OPERATORS", "OWNER_SHOPS", "PAYMENTS", "PAYMENT_CORRECTIONS", "PAYMENT_EXTRAS",
                           "PROVIDER_IMPORTS", "PROVIDER_LINES", "PROVIDER_MAPPING", "RATES", "RATES_GROUPS", "RATES_SNAPSHOTS", "REPORT_DAY_BOOTHS",
                           "REPORT_DAY_HOURS", "REPORT_DAY_ROUTES", "REPORT_ROUTES", "SCHEMA_VERSION", "SESSIONS",
                           "SESSION_DEPOSITS"}));
    EXPECT_EQ(isqlLines(file, "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS"
                              " WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"),
              QStringList({"GEN_CALL_ID", "GEN_CASH_UP_ID", "GEN_DEPOSIT_ID", "GEN_EXTRA_ITEM_ID", "GEN_HELD_CALL_ID", "GEN_INVOICE_NO", "GEN_OPERATOR_ID",
                           "GEN_PAYMENT_CORRECTION_ID", "GEN_PAYMENT_EXTRA_ID", "GEN_PAYMENT_ID", "GEN_PROVIDER_IMPORT_ID", "GEN_RATES_GROUP_ID", "GEN_RATE_ID",
                           "GEN_REPORT_ROUTE_ID", "GEN_SESSION_ID"}));
    EXPECT_EQ(isqlLines(file, "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES ORDER BY 1"),
              QStringList({"CHANGE_ALL_RATES", "REBUILD_REPORT_SUMMARIES", "RECALCULATE_RATES", "REPORT_COUNT_CALL",
                           "REPORT_COUNT_SESSION_CALLS", "REPORT_RECOUNT_SESSIONS", "REPORT_ROUTE_ID"}));
    EXPECT_EQ(isqlLines(file, "SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS"
                              " WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"),
              QStringList({"CALLS_AIUD", "CALLS_AIUD_REPORTS", "OPERATORS_BUD", "RATES_AIUD_CHANGED", "RATES_BI",
                           "RATES_GROUPS_AUD_CHANGED", "SESSIONS_AIUD_REPORTS", "SESSIONS_BD_REPORTS"}));
    // Firebird also makes indexes of its own for keys, so the prefix picks out those that the
    // schema names itself.
    EXPECT_EQ(isqlLines(file, "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES"
                              " WHERE RDB$INDEX_NAME STARTING WITH 'IX_' ORDER BY 1"),
              QStringList({"IX_CALLS_CONNECT_TIME", "IX_JOURNAL_ENTERED_AT", "IX_PAYMENTS_PAID_AT", "IX_PAYMENT_CORRECTIONS_AT", "IX_RATES_GROUP_ROUTE",
                           "IX_REPORT_DAY_BOOTHS", "IX_REPORT_ROUTES_NAME",
                           "IX_SESSIONS_OPERATOR", "IX_SESSIONS_START_DATE", "IX_SESSIONS_STOP_DATE",
                           "IX_SESSION_DEPOSITS_SESSION", "IX_SESSION_DEPOSITS_TAKEN_AT"}));
    EXPECT_EQ(isqlLines(file, "SELECT CODE FROM CURRENCIES WHERE DESCRIPTION = 'Euro'"), QStringList{"EUR"});

    // USERPASS is expected to hold the MD5 of the password as lower-case hex digits.
    const QString digest = QCryptographicHash::hash("s3cret", QCryptographicHash::Md5).toHex();
    // Joining null to text gives null, so COALESCE keeps a missing last name from blanking the
    // whole line. A single line also proves that there is just one operator.
    EXPECT_EQ(isqlLines(file, "SELECT USERNAME || '|' || USERPASS || '|' || FIRSTNAME || '|' || IS_ADMIN"
                              " || '|' || COALESCE(LASTNAME, 'null') FROM OPERATORS"),
              QStringList{"o'brien|" + digest + "|Zoë|1|null"});
}

TEST_F(CreateDatabaseScript, NeverOverwritesAnExistingFile)
{
    {
        // The inner block closes the file, so its data is on disk before the script starts.
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the shop's data");
    }
    // The other arguments are valid, which leaves the existing file as the reason to refuse.
    const ScriptRun run = runScript({file, "--admin", "boss", "--password", "pw"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("already exists")) << run.output.toStdString();
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("the shop's data"));
}

TEST_F(CreateDatabaseScript, RefusesBadInputAndLeavesNoHalfMadeFile)
{
    struct Case
    {
        const char* name;
        QStringList arguments;
        const char* message;
    };
    // Each row has one thing wrong and names a part of the message it should cause, so a refusal
    // for another reason fails the test.
    const Case cases[] = {
        {"no administrator", {"--password", "pw"}, "no administrator"},
        {"no password and no terminal", {"--admin", "boss"}, "no terminal"},
        {"empty password", {"--admin", "boss", "--password", ""}, "must not be empty"},
        {"control character", {"--admin", "bo\nss", "--password", "pw"}, "control characters"},
        {"unknown option", {"--admin", "boss", "--password", "pw", "--force"}, "unknown option"},
        // the database is made, then the operator insert fails
        {"name longer than its column", {"--admin", QString(60, 'x'), "--password", "pw"}, "string right truncation"},
    };
    for (const Case& c : cases) {
        const ScriptRun run = runScript(QStringList{file} + c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.output.contains(c.message)) << c.name << ": " << run.output.toStdString();
        // The cases share one path. A file left by one of them would make the next fail with the
        // message about an existing file instead of its own.
        EXPECT_FALSE(QFile::exists(file)) << c.name;
    }
}

} // namespace
