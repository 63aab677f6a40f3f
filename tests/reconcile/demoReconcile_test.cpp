/*
 * Runs the demo's two scripts against a temporary database and checks the tallies that come from
 * importing the provider file they leave. Both scripts must have ended before the test opens the
 * database, since it counts the stored calls and loads the mapping from what they wrote. The
 * expected figures are worked out from that count, so a demo history of another length needs no
 * new numbers.
 */
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "reconcile/ProviderImport.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void RunScript(const QString& AScript, const QStringList& AArguments)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    // With the null device as input, a script that asks for something reads end of file instead of
    // blocking the run, which has no time limit.
    script.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DIALNOOK_DB_USER", TempDatabase::user());
    environment.insert("DIALNOOK_DB_PASSWORD", TempDatabase::password());
    script.setProcessEnvironment(environment);
    script.start("bash", QStringList{TempDatabase::sourceDir() + "/scripts/" + AScript} + AArguments);
    script.waitForFinished(-1);
    ASSERT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
}

} // namespace

// The demo's provider file, imported with the mapping the demo keeps, shows the
// differences it seeds and nothing else.
TEST(DemoReconcile, TheSampleMonthsProviderFileShowsItsSeededDifferences)
{
    TempDatabase temp;
    QTemporaryDir folder;
    const QString file = folder.filePath("provider-calls.csv");
    RunScript("demo-history.sh", {temp.path()});
    RunScript("demo-reconcile.sh", {temp.path(), file});
    QFile provider(file);
    ASSERT_TRUE(provider.open(QIODevice::ReadOnly));

    auto database = temp.openDatabase();
    db::Query count(*database, database->defaultTransaction());
    count.setSql("select count(*) from CALLS");
    count.exec();
    ASSERT_TRUE(count.next());
    const int calls = count.value(0).toInt();
    count.close();
    ASSERT_GT(calls, 40);

    TProviderImport import(*database, TProviderMapping::Load(*database), 1);
    import.Run(file, provider.readAll());
    const TReconcileResult& result = import.Result();
    EXPECT_EQ(result.Records, calls);
    // Three calls do not match: two differ and one is missing from the file. The one record not
    // found here replaces the missing one, so the file holds (calls - 3) + 2 + 1 = calls records.
    EXPECT_EQ(result.Matched, calls - 3);
    EXPECT_EQ(result.Different, 2);
    EXPECT_EQ(result.NotHere, 1);
    EXPECT_EQ(result.NotThere, 1);
    int lengths = 0;
    for (const TReconcileLine& line : result.Lines) {
        lengths += line.Outcome == TOutcome::LengthDiffers;
        if (line.Outcome == TOutcome::NotHere) {
            EXPECT_EQ(line.Booth, "booth03");
            EXPECT_FALSE(line.SessionId) << "07:15, before the shop opens";
            EXPECT_FALSE(line.GapTo.isNull());
        }
    }
    EXPECT_EQ(lengths, 1);
}
