#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "journal/Journal.h"
#include "options/customerDisplayChoice.h"
#include "shop/optionsContainer.h"
#include "support/TempDatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

QStringList CounterRows(db::Database& ADatabase, const QString& ASql)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query query(ADatabase, read);
    query.setSql(ASql);
    query.exec();
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.fieldCount(); ++i)
            fields.append(QString::number(query.value(i).toDouble(), 'f', 2));
        rows.append(fields.join('|'));
    }
    query.close();
    read.commit();
    return rows;
}

// The demo shop's counter: checkout on, prepaid booths that stop on their own, two extra items, the last
// day's sessions paid, the first against a deposit, and the day's shift closed with a count in the journal.
TEST(DemoCounter, TurnsTheCounterOnAndPaysTheLastDaysSessions)
{
    TempDatabase temp;
    temp.isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
              " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (1, 1, 101, 0, current_date - 1, dateadd(-1 day to current_timestamp), 1,"
              " 'booth01', 3.12, 3.12);"
              "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
              " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (2, 1, 102, 0, current_date - 1, dateadd(-1 day to current_timestamp), 2,"
              " 'booth02', 12.34, 12.34);"
              // Early in the morning no booth has stopped today yet: the demo pays the last day the
              // shop worked (yesterday here), and no day before it.
              "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
              " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (3, 1, 103, 0, current_date - 2,"
              " dateadd(-2 day to current_timestamp), 1, 'booth03', 1.50, 1.50);"
              "commit;");
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DIALNOOK_DB_USER", TempDatabase::user());
    environment.insert("DIALNOOK_DB_PASSWORD", TempDatabase::password());
    script.setProcessEnvironment(environment);
    for (const char* demo : {"/scripts/demo-counter.sh", "/scripts/demo-shift.sh"}) {
        script.start("bash", {TempDatabase::sourceDir() + demo, temp.path()});
        script.waitForFinished(-1);
        ASSERT_EQ(script.exitCode(), 0) << demo << ": " << script.readAll().toStdString();
    }

    std::unique_ptr<db::Database> database = temp.openDatabase();
    {
        TOptionsContainer options(*database, temp.path() + ".key");
        EXPECT_TRUE(options.Checkout && options.PrepaidBooths && options.PrepaidAutoStop && options.BoothsAtSignIn);
        EXPECT_EQ(options.RoundingStep, 0.1);
    }
    EXPECT_EQ(CounterRows(*database, "select count(*) from EXTRA_ITEMS"), QStringList({"2.00"}));
    EXPECT_EQ(CounterRows(*database, "select SESSION_ID, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL"
                                     " from PAYMENTS order by SESSION_ID"),
              QStringList({"1.00|3.20|10.00|0.00|0.00|6.80", "2.00|12.40|0.00|13.00|0.60|0.00"}));
    EXPECT_EQ(CounterRows(*database, "select SESSION_ID, AMOUNT_LOCAL from SESSION_DEPOSITS"), QStringList({"1.00|10.00"}));
    // The day's shift closed with a counted drawer, 0.20 short of the 3.20 + 13.00 - 0.60 it holds, and the
    // journal of its money, whose chain the program verifies.
    EXPECT_EQ(CounterRows(*database, "select OPERATOR_ID, SHIFT_NO, EXPECTED_LOCAL, COUNTED_LOCAL, DIFFERENCE_LOCAL"
                                     " from CASH_UPS"),
              QStringList({"1.00|1.00|15.60|15.40|-0.20"}));
    EXPECT_EQ(CounterRows(*database, "select sum(iif(KIND = 'deposit', 1, 0)), sum(iif(KIND = 'payment', 1, 0)),"
                                     " sum(iif(KIND = 'cash-up', 1, 0)) from JOURNAL"),
              QStringList({"1.00|2.00|1.00"}));
    const TJournalCheck check = Journal::Verify(*database);
    EXPECT_EQ(check.Result, TJournalCheck::Holds) << "broken at " << check.BrokenAt;
    EXPECT_EQ(check.Entries, 4);
    EXPECT_EQ(TCustomerDisplayChoice::Stored(QFileInfo(temp.path()).path() + "/" + QFileInfo(temp.path()).completeBaseName() + ".ini").Mode,
              TCustomerDisplayChoice::TMode::Window)
        << "the demo shows the customer display in a second window";
}

} // namespace
