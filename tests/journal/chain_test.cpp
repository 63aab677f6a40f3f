#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "journal/JournalWriter.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

TJournalEntry Entry(const QString& ABefore, const QString& AAfter)
{
    return {QString::fromLatin1(JournalKind::RateEdit), 7, QStringLiteral("0044 United Kingdom"), ABefore, AAfter};
}

int Count(db::Database& ADatabase, const QString& ASql)
{
    db::Query query(ADatabase, ADatabase.defaultTransaction());
    query.setSql(ASql);
    query.exec();
    query.next();
    const int count = query.value(0).toInt();
    query.close();
    ADatabase.defaultTransaction().commit();
    return count;
}

} // namespace

// Three entries written by the program, then the file is changed behind its back with
// isql, as someone with the database password could: each change is found, at its entry.
TEST(JournalChain, AnEntryChangedOrRemovedAfterwardsBreaksTheChainThere)
{
    struct TCase
    {
        const char* Name;
        const char* Tampering;
        TJournalCheck::TResult Result;
        int BrokenAt;
    };
    const TCase cases[] = {
        {"untouched", "", TJournalCheck::Holds, 0},
        {"an amount edited", "update JOURNAL set AFTER_VALUE = '0.01' where ENTRY_NO = 2;", TJournalCheck::Changed, 2},
        {"the operator edited", "update JOURNAL set OPERATOR_ID = 1 where ENTRY_NO = 1;", TJournalCheck::Changed, 1},
        {"the time edited", "update JOURNAL set ENTERED_AT = ENTERED_AT - 1 where ENTRY_NO = 3;", TJournalCheck::Changed, 3},
        {"an entry deleted", "delete from JOURNAL where ENTRY_NO = 2;", TJournalCheck::Missing, 2},
        {"the first deleted and the rest renumbered",
         "delete from JOURNAL where ENTRY_NO = 1; update JOURNAL set ENTRY_NO = ENTRY_NO - 1;"
         " update JOURNAL_HEAD set LAST_ENTRY_NO = 2;",
         TJournalCheck::Changed, 1},
        {"the last deleted", "delete from JOURNAL where ENTRY_NO = 3;", TJournalCheck::TailMissing, 3},
        {"the last deleted and the head set back",
         "delete from JOURNAL where ENTRY_NO = 3; update JOURNAL_HEAD set LAST_ENTRY_NO = 2;", TJournalCheck::Changed, 2},
        {"the head removed", "delete from JOURNAL_HEAD;", TJournalCheck::Changed, 1},
    };
    for (const TCase& c : cases) {
        TempDatabase file;
        {
            auto database = file.openDatabase();
            Journal::Record(*database, Entry(QStringLiteral("0.10"), QStringLiteral("0.12")));
            Journal::Record(*database, Entry(QStringLiteral("0.12"), QStringLiteral("0.15")));
            Journal::Record(*database, Entry(QStringLiteral("0.15"), QStringLiteral("0.09")));
        }
        if (*c.Tampering)
            file.isql(QString::fromLatin1(c.Tampering) + QStringLiteral(" commit;"));
        auto database = file.openDatabase();
        const TJournalCheck check = Journal::Verify(*database);
        EXPECT_EQ(check.Result, c.Result) << c.Name;
        EXPECT_EQ(check.BrokenAt, c.BrokenAt) << c.Name;
    }
}

// The entry goes with the action's transaction: rolled back, neither is kept, and the
// next entry takes the number the rolled-back one had.
TEST(JournalChain, AnEntryRolledBackWithItsActionLeavesTheChainWhole)
{
    TempDatabase file;
    auto database = file.openDatabase();
    {
        db::Transaction action(*database, db::Transaction::WriteSnapshot);
        Journal::Append(action, Entry(QStringLiteral("1"), QStringLiteral("2")));
        action.rollback();
    }
    Journal::Record(*database, Entry(QStringLiteral("2"), QStringLiteral("3")));
    EXPECT_EQ(Count(*database, QStringLiteral("select max(ENTRY_NO) from JOURNAL")), 1);
    const TJournalCheck check = Journal::Verify(*database);
    EXPECT_EQ(check.Result, TJournalCheck::Holds);
    EXPECT_EQ(check.Entries, 1);
}

// Two counters on one database. An action whose transaction began before the other
// counter's entry was committed cannot link to an entry it does not see: it is refused
// whole rather than forking the chain, and the chain still holds.
TEST(JournalChain, AnActionThatCannotSeeTheLastEntryIsRefusedNotForked)
{
    TempDatabase file;
    auto first = file.openDatabase();
    auto second = file.openDatabase();
    db::Transaction action(*first, db::Transaction::WriteSnapshot);
    action.start();
    Journal::Record(*second, Entry(QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_THROW(Journal::Append(action, Entry(QStringLiteral("2"), QStringLiteral("3"))), db::DatabaseError);
    action.rollback();
    const TJournalCheck check = Journal::Verify(*first);
    EXPECT_EQ(check.Result, TJournalCheck::Holds);
    EXPECT_EQ(check.Entries, 1);
}

// The first counter keeps its writer, as the program does, so its statements outlive
// the refusals and retries; the second prepares them anew for every entry.
TEST(JournalChain, TwoCountersAppendingAtOnceMakeOneUnbrokenChain)
{
    TempDatabase file;
    constexpr int PerCounter = 40;
    auto counter = [&file](int AOperator) {
        auto database = file.openDatabase();
        auto kept = AOperator == 1 ? std::make_unique<TJournalWriter>(*database) : nullptr;
        for (int i = 0; i < PerCounter; ++i) {
            const TJournalEntry entry{QString::fromLatin1(JournalKind::SignIn), AOperator, QString::number(i), {}, {}};
            if (kept)
                kept->Record(entry);
            else
                Journal::Record(*database, entry);
        }
    };
    std::thread one(counter, 1);
    std::thread two(counter, 2);
    one.join();
    two.join();
    auto database = file.openDatabase();
    const TJournalCheck check = Journal::Verify(*database);
    EXPECT_EQ(check.Result, TJournalCheck::Holds);
    EXPECT_EQ(check.Entries, 2 * PerCounter);
    EXPECT_EQ(Count(*database, QStringLiteral("select count(*) from JOURNAL where OPERATOR_ID = 2")), PerCounter);
}
