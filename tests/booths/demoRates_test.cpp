/*
 * Runs the demo rates script on temporary shop databases and checks the rates it stores. DemoRates
 * starts the script and returns its exit code and output; the first test then reads the same route
 * table itself and compares each line with what TRateLookup finds. The second test feeds in a
 * faulty table and expects the database to stay without a rates group.
 */
#include "booths/rateLookup.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shop/optionsContainer.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct ScriptRun
{
    // It is -1 when the script crashed, since a process has a valid exit code only after a normal
    // end.
    int exitCode;
    QString output;
};

ScriptRun DemoRates(const TempDatabase& temp, const QString& routes)
{
    QProcess script;
    // Error output is merged into the normal output, so the tests can look for the script's
    // messages in one text.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DIALNOOK_DB_USER", TempDatabase::user());
    environment.insert("DIALNOOK_DB_PASSWORD", TempDatabase::password());
    script.setProcessEnvironment(environment);
    script.start("bash", {TempDatabase::sourceDir() + "/scripts/demo-rates.sh", temp.path(), routes});
    script.waitForFinished(-1);
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            QString::fromUtf8(script.readAll())};
}

// The demo shop must bill every destination the simulator calls, at the simulator's price
// plus the margin, through the group the program takes as its working one.
TEST(DemoRates, EverySimulatorRouteSoldWithTheMarginInTheWorkingGroup)
{
    TempDatabase temp;
    const QString routes = TempDatabase::sourceDir() + "/tools/service-sim/routes.csv";
    const ScriptRun run = DemoRates(temp, routes);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    // A second run must refuse to add the group again. The prices are checked after it, so they
    // also show that the refused run left the rates intact.
    const ScriptRun again = DemoRates(temp, routes);
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.output.contains("already has a rates group \"Standard\"")) << again.output.toStdString();

    std::unique_ptr<db::Database> database = temp.openDatabase();
    TOptionsContainer options(*database, temp.path() + ".key");
    // Zero would mean that no working group is set, and the lookup below would have nothing to
    // search.
    ASSERT_NE(options.DefaultRatesGroupId, 0);
    TRateLookup lookup(*database, database->defaultTransaction(), options.DefaultRatesGroupId);

    QFile csv(routes);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    int checked = 0;
    while (!csv.atEnd()) {
        // Trimming removes the line end, which would otherwise stay attached to the price in the
        // last field.
        const QString line = QString::fromUtf8(csv.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString route = line.section(';', 0, 0);
        // The price is taken from the end of the line, so a route name containing a semicolon
        // would not shift it. A price of 0.1000 is expected to be sold at 0.125, in euro and in
        // the local currency alike.
        const double price = line.section(';', -1).toDouble();
        // A number in the route's own area, not one of a longer route under it.
        const std::optional<TRateValues> rate = lookup.Find(route);
        ASSERT_TRUE(rate) << qPrintable(route);
        EXPECT_DOUBLE_EQ(rate->SellingPriceEuro, price * 1.25) << qPrintable(route);
        EXPECT_DOUBLE_EQ(rate->SellingPriceLocal, price * 1.25) << qPrintable(route);
        EXPECT_EQ(rate->ConnectionFeeEuro, 0);
        EXPECT_EQ(rate->Vat, 20);
        ++checked;
    }
    // A route file that is empty or cut short would pass the loop with few or no comparisons; this
    // lower limit catches that.
    EXPECT_GT(checked, 5000);
}

TEST(DemoRates, RefusesAMalformedTableAndStoresNothing)
{
    TempDatabase temp;
    QTemporaryDir dir;
    QFile csv(dir.filePath("routes.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // The first line is valid and the second has a decimal comma, so the test also shows that a
    // good line before the bad one is not kept.
    csv.write("0044;United Kingdom;0.1000\n0033;France;0,12\n");
    // Closing writes out the buffered text before the script opens the file.
    csv.close();

    const ScriptRun run = DemoRates(temp, csv.fileName());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("line 2 is not")) << run.output.toStdString();
    EXPECT_TRUE(temp.isql("select 'groups: ' || count(*) from RATES_GROUPS;").contains("groups: 0"));
}

} // namespace
