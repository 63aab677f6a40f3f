/*
 * Drives db::DataSet against a real database: editing and posting rows, moving the cursor,
 * filtering, sorting, and opening from rows read beforehand. The fixture gives the set its five
 * statements, key field and generator, and leaves opening it to each test. Edits go through the
 * set, which writes in the database's default update transaction, while committedNames looks from
 * a transaction of its own. That second view is what shows whether a post was committed or taken
 * back. The sorting test takes the server's own ORDER BY as the expected result.
 */
#include "OpenDatabase.h"

#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QThread>

using db::DataSet;
using db::DatabaseError;

namespace {

// The rates groups data set as the rates window sets it up.
class DataSetTest : public OpenDatabase
{
protected:
    void SetUp() override
    {
        // The base must run first: it attaches the database that the set and the tests' queries
        // work on.
        OpenDatabase::SetUp();
        groups.setSelectSql("select RATES_GROUP_ID, GROUP_NAME, VAT from RATES_GROUPS order by RATES_GROUP_ID");
        groups.setInsertSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT)"
                            " values (:RATES_GROUP_ID, :GROUP_NAME, :VAT)");
        // No test sets the parameters of these statements by hand: the set fills them from the
        // row's fields by name. The OLD_ form is for the key that finds the stored row, apart from
        // the new values being written.
        groups.setUpdateSql("update RATES_GROUPS set GROUP_NAME = :GROUP_NAME, VAT = :VAT"
                            " where RATES_GROUP_ID = :OLD_RATES_GROUP_ID");
        groups.setDeleteSql("delete from RATES_GROUPS where RATES_GROUP_ID = :OLD_RATES_GROUP_ID");
        groups.setRefreshSql("select RATES_GROUP_ID, GROUP_NAME, VAT from RATES_GROUPS"
                             " where RATES_GROUP_ID = :OLD_RATES_GROUP_ID");
        groups.setKeyField("RATES_GROUP_ID");
        groups.setGeneratorName("GEN_RATES_GROUP_ID");
    }

    // What another reader sees committed.
    QStringList committedNames()
    {
        // A new transaction on each call, so the snapshot holds what is committed by now and
        // nothing still pending in the update transaction.
        db::Transaction reader(db, db::Transaction::ReadSnapshot);
        db::Query q(db, reader);
        q.setSql("select GROUP_NAME from RATES_GROUPS order by RATES_GROUP_ID");
        q.exec();
        QStringList names;
        while (q.next())
            names.append(q.value(0).toString());
        return names;
    }

    // The key is left unset: the set draws it from the generator when posting. The lower-case
    // "vat" also shows that field names match without regard to case.
    void addGroup(const QString& name, double vat)
    {
        groups.append();
        groups.setValue("GROUP_NAME", name);
        groups.setValue("vat", vat);
        groups.post();
    }

    // The database is a member of the base class, so it is built before this set and outlives it.
    DataSet groups{db};
};

TEST_F(DataSetTest, InsertUpdateDeleteCommitAtOnceByKey)
{
    groups.open();
    EXPECT_TRUE(groups.isEmpty());
    QSignalSpy inserted(&groups, &DataSet::rowsInserted);
    addGroup("Retail", 20);
    addGroup("Wholesale", 10);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(groups.state(), DataSet::Browse);
    const int retailId = groups.value(0, "RATES_GROUP_ID").toInt();
    const int wholesaleId = groups.value("RATES_GROUP_ID").toInt();
    EXPECT_GT(retailId, 0);
    // Two draws from the generator in a row give neighbouring numbers; the step of one also shows
    // that each post draws just once.
    EXPECT_EQ(wholesaleId, retailId + 1);
    EXPECT_EQ(committedNames(), (QStringList{"Retail", "Wholesale"}));

    ASSERT_TRUE(groups.locate("GROUP_NAME", "Retail"));
    // Setting a value while browsing starts the edit by itself. The new name can be read from the
    // row at once, before anything is posted.
    groups.setValue("GROUP_NAME", "Shop");
    EXPECT_EQ(groups.state(), DataSet::Edit);
    EXPECT_EQ(groups.value(0, "GROUP_NAME"), QVariant("Shop"));
    groups.post();
    EXPECT_EQ(committedNames(), (QStringList{"Shop", "Wholesale"}));

    QSignalSpy removed(&groups, &DataSet::rowsRemoved);
    // The cursor is on "Shop", row 0. Once that row is gone the cursor stands on the row that
    // followed it, so the unindexed value below reads Wholesale's key.
    groups.remove();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(committedNames(), (QStringList{"Wholesale"}));
    EXPECT_EQ(groups.rowCount(), 1);
    EXPECT_EQ(groups.value("RATES_GROUP_ID").toInt(), wholesaleId);
    EXPECT_FALSE(db.defaultUpdateTransaction().isActive());
}

TEST_F(DataSetTest, PostReadsBackWhatTheDatabaseSet)
{
    // The rates trigger fills a missing key; the re-read shows what was stored.
    DataSet rates(db);
    rates.setSelectSql("select RATE_ID, RATES_GROUP_ID, ROUTE, SELLING_PRICE_EURO from RATES"
                       " where RATES_GROUP_ID = :ARatesGroupID");
    // Leaves out RATE_ID and doubles the price, so what is stored differs from what was typed:
    // 0.25 goes in and 0.5 must come back. ARatesGroupID is no field of the row but the parameter
    // set for the select.
    rates.setInsertSql("insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO,"
                       " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL,"
                       " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, MARGIN_PERCENT)"
                       " values (:ARatesGroupID, :ROUTE, 'x', 0, 0, :SELLING_PRICE_EURO * 2, 0, 0, 0, 0, 0, 0)");
    // The key is made by the trigger and is unknown to the set after the insert, so the row is
    // found again by its route and group.
    rates.setRefreshSql("select RATE_ID, RATES_GROUP_ID, ROUTE, SELLING_PRICE_EURO from RATES"
                        " where ROUTE = :ROUTE and RATES_GROUP_ID = :ARatesGroupID");
    groups.open();
    addGroup("Retail", 0);
    const QVariant group = groups.value("RATES_GROUP_ID");
    rates.setParam("ARatesGroupID", group);
    rates.open();
    rates.insert();
    rates.setValue("ROUTE", "0030");
    rates.setValue("SELLING_PRICE_EURO", 0.25);
    rates.post();
    EXPECT_GT(rates.value("RATE_ID").toInt(), 0);
    EXPECT_EQ(rates.value("RATES_GROUP_ID"), group);
    EXPECT_EQ(rates.value("SELLING_PRICE_EURO").toDouble(), 0.5);
}

TEST_F(DataSetTest, FailedPostKeepsTheEditAndCommitsNothing)
{
    groups.open();
    addGroup("Retail", 20);
    // Holds an uncommitted change to the row, so that the post from the update transaction runs
    // into a conflict.
    db::Transaction locker(db, db::Transaction::WriteSnapshot);
    db::Query lock(db, locker);
    lock.setSql("update RATES_GROUPS set VAT = 5");
    lock.exec();

    groups.setValue("GROUP_NAME", "Shop");
    EXPECT_THROW(groups.post(), DatabaseError);
    EXPECT_EQ(groups.state(), DataSet::Edit);
    EXPECT_EQ(groups.value("GROUP_NAME"), QVariant("Shop"));
    EXPECT_FALSE(db.defaultUpdateTransaction().isActive());

    EXPECT_THROW(groups.append(), DatabaseError);   // posting on the way fails the same way
    locker.rollback();
    EXPECT_EQ(groups.state(), DataSet::Edit);
    // The edit outlived both failures, so with the lock gone the same post goes through without
    // typing anything again.
    groups.post();
    EXPECT_EQ(committedNames(), (QStringList{"Shop"}));

    groups.insert();
    groups.setValue("GROUP_NAME", QString(101, 'x'));   // longer than the column
    EXPECT_THROW(groups.post(), DatabaseError);
    EXPECT_EQ(groups.state(), DataSet::Insert);
    // The key belongs to the post: after a failed one the new row has none, as before the attempt.
    EXPECT_TRUE(groups.value("RATES_GROUP_ID").isNull());
    groups.cancel();
    EXPECT_EQ(groups.rowCount(), 1);
    EXPECT_EQ(committedNames(), (QStringList{"Shop"}));
}

// What the hook writes goes with the row: it sees the row before and after, in the
// uncommitted transaction, and a hook that throws takes the row's change back with it.
TEST_F(DataSetTest, TheHookBeforeCommitWritesWithTheRowOrUndoesIt)
{
    groups.open();
    QList<QPair<QVariantMap, QVariantMap>> seen;
    bool refuse = false;
    groups.setBeforeCommit([&](db::Transaction& ATransaction, const QVariantMap& ABefore, const QVariantMap& AAfter) {
        EXPECT_TRUE(ATransaction.isActive());
        // Recorded before the throw, so that a refused change can be looked at as well.
        seen.append({ABefore, AAfter});
        if (refuse)
            throw DatabaseError("refused");
    });
    addGroup("Retail", 20);
    groups.setValue("VAT", 9);
    groups.post();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].first.isEmpty()) << "a new row has no before";
    EXPECT_EQ(seen[0].second.value("GROUP_NAME"), QVariant("Retail"));
    EXPECT_FALSE(seen[0].second.value("RATES_GROUP_ID").isNull()) << "the drawn key is in the after";
    EXPECT_EQ(seen[1].first.value("VAT").toDouble(), 20);
    EXPECT_EQ(seen[1].second.value("VAT").toDouble(), 9);

    // From here each post or removal fails after its statement has run but before the commit, so
    // "Retail" has to survive both.
    refuse = true;
    groups.setValue("GROUP_NAME", "Shop");
    EXPECT_THROW(groups.post(), DatabaseError);
    EXPECT_THROW(groups.remove(), DatabaseError);
    EXPECT_EQ(seen.last().second, QVariantMap()) << "a removed row has no after";
    EXPECT_EQ(committedNames(), (QStringList{"Retail"}));
}

TEST_F(DataSetTest, CursorRefreshAndFilter)
{
    groups.open();
    addGroup("A", 1);
    addGroup("B'x", 2);
    addGroup("C", 2);
    int scrolls = 0;
    groups.setAfterScroll([&](DataSet&) { ++scrolls; });

    groups.first();
    EXPECT_TRUE(groups.bof());
    QStringList walked;
    // With three rows, next moves twice and its third call only sets eof. That call does not count
    // as a scroll, and the cursor stays on "C".
    while (!groups.eof()) {
        walked.append(groups.value("GROUP_NAME").toString());
        groups.next();
    }
    EXPECT_EQ(walked, (QStringList{"A", "B'x", "C"}));
    EXPECT_EQ(scrolls, 3);   // from the appended row to the first, then two steps

    // Puts the cursor on "B'x", then adds a row with key 0 that sorts before the others. After the
    // refresh "B'x" has moved from row 1 to row 2, so keeping the row number instead of the key
    // would show "A".
    groups.setRecNo(1);
    db::Query q(db, db.defaultUpdateTransaction());
    q.setSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME) values (0, 'first')");
    q.exec();
    db.defaultUpdateTransaction().commit();
    groups.refresh();
    EXPECT_EQ(groups.rowCount(), 4);
    EXPECT_EQ(groups.value("GROUP_NAME"), QVariant("B'x"));   // kept by key

    struct Case { const char* filter; QStringList names; };
    // Field names match in either case, a doubled quote stands for one inside a text, and 1.0
    // equals a stored 1. The row named "first" was inserted without a VAT, so it alone is null.
    const Case cases[] = {
        {"vat = 2", {"B'x", "C"}},
        {"VAT = 2 and group_name = 'B''x'", {"B'x"}},
        {"vat is null", {"first"}},
        {"vat = 1.0", {"A"}},
    };
    groups.setFiltered(true);
    for (const Case& c : cases) {
        groups.setFilter(c.filter);
        QStringList names;
        for (int row = 0; row < groups.rowCount(); ++row)
            names.append(groups.value(row, "GROUP_NAME").toString());
        EXPECT_EQ(names, c.names) << c.filter;
    }
    EXPECT_THROW(groups.setFilter("vat > 1"), DatabaseError);
    groups.setFiltered(false);
    EXPECT_EQ(groups.rowCount(), 4);
}

// Sorted here, the rows come in the order the server's ORDER BY gives them: bytes, not
// the locale; a trailing blank does not count, a tab sorts before the end of a text; NULL
// first; numbers by value; equal values in the select's order.
TEST_F(DataSetTest, ASortFieldOrdersTheRowsAsTheServerWould)
{
    // Keys run from 1 in this order. By vat the keys must come as 6, 2, 7, 4, 11, 1, 5, 10, 12, 9,
    // 3, 8: the null leads, and the three rows at 2.5 keep the order 1, 5, 10.
    const std::pair<QVariant, QVariant> rows[] = {
        {"b", 2.5},  {"a ", -1.0}, {"Ä", 10.0}, {QVariant(), 0.0}, {"a", 2.5},  {"a\t", QVariant()},
        {"", -0.5},  {"Я", 100.0}, {"ab", 7.0}, {"A", 2.5},         {"a", 1e-9}, {"z ", 3.0},
    };
    db::Query insert(db, db.defaultUpdateTransaction());
    insert.setSql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (:ID, :NAME, :VAT)");
    int id = 0;
    for (const auto& [name, vat] : rows) {
        insert.setParam("ID", ++id);
        insert.setParam("NAME", name);
        insert.setParam("VAT", vat);
        insert.exec();
    }
    db.defaultUpdateTransaction().commit();

    for (const char* field : {"GROUP_NAME", "vat"}) {
        db::Query server(db, db.defaultTransaction());
        // The key as second field settles ties on the server. The set below selects in key order,
        // so its sort must leave equal rows in the order they were read to agree.
        server.setSql(QString("select RATES_GROUP_ID from RATES_GROUPS order by %1, RATES_GROUP_ID").arg(field));
        server.exec();
        QList<int> expected;
        while (server.next())
            expected.append(server.value(0).toInt());

        DataSet sorted(db);
        sorted.setSelectSql("select RATES_GROUP_ID, GROUP_NAME, VAT from RATES_GROUPS order by RATES_GROUP_ID");
        sorted.setSortField(field);
        sorted.open();
        QList<int> order;
        for (int row = 0; row < sorted.rowCount(); ++row)
            order.append(sorted.value(row, "RATES_GROUP_ID").toInt());
        EXPECT_EQ(order, expected) << field;
    }
}

// Rows read ahead on a worker thread open the set as its own read would, sorted and
// filtered alike; the read leaves the set untouched, and an empty Ahead reads them anew.
TEST_F(DataSetTest, RowsReadAheadOnAWorkerOpenTheSetAsItsOwnRead)
{
    groups.open();
    // Two rows named "Day" test the order of equal names, and "Holiday" at VAT 2 must be filtered
    // out. Four rows remain: both Days in key order, then Night, then Weekend.
    for (const char* name : {"Night", "Day", "Weekend", "Day"})
        addGroup(name, 1);
    addGroup("Holiday", 2);
    groups.close();
    groups.setSortField("GROUP_NAME");
    groups.setFilter("VAT = 1");
    groups.setFiltered(true);
    groups.open();
    QList<QVariantList> expected;
    for (int row = 0; row < groups.rowCount(); ++row)
        expected.append({groups.value(row, 0), groups.value(row, 1), groups.value(row, 2)});
    ASSERT_EQ(expected.size(), 4);
    groups.close();

    db::Transaction reader(db, db::Transaction::ReadCommitted);
    DataSet::Ahead ahead;
    QThread* worker = QThread::create([&] { ahead = groups.readAhead(reader); });
    worker->start();
    // Nothing here touches the set or its database until the worker has ended, so the two threads
    // never use them at once.
    worker->wait();
    delete worker;
    EXPECT_FALSE(groups.isActive());

    for (bool aheadOfOpen : {true, false}) {
        QSignalSpy resets(&groups, &DataSet::reset);
        // The first round uses up the rows from the worker; the second passes an empty Ahead, so
        // the set has to run its select itself. Both must show the same rows and send a single
        // reset.
        groups.open(aheadOfOpen ? std::move(ahead) : DataSet::Ahead());
        QList<QVariantList> shown;
        for (int row = 0; row < groups.rowCount(); ++row)
            shown.append({groups.value(row, 0), groups.value(row, 1), groups.value(row, 2)});
        EXPECT_EQ(shown, expected) << aheadOfOpen;
        EXPECT_EQ(groups.state(), DataSet::Browse);
        EXPECT_EQ(groups.recNo(), 0);
        EXPECT_EQ(resets.count(), 1);
        groups.close();
    }
}

// Rows of several reads of one select (one shop's after another's) open as one set in
// the order they were added; a read of other fields is refused and adds nothing.
TEST_F(DataSetTest, RowsReadAheadOfOneSelectAddUpAndOtherFieldsAreRefused)
{
    groups.open();
    addGroup("Day", 1);
    addGroup("Night", 2);
    groups.close();
    groups.setSelectSql("select RATES_GROUP_ID, GROUP_NAME, VAT from RATES_GROUPS where VAT = :AVAT");
    db::Transaction reader(db, db::Transaction::ReadCommitted);
    DataSet::Ahead rows;
    // Each read runs with the parameter set just before it. VAT 2 gives "Night", 1 gives "Day" and
    // 3 gives no rows, which adds nothing and is no error; the set then shows Night before Day
    // although its key is higher.
    for (double vat : {2.0, 1.0, 3.0}) {
        groups.setParam("AVAT", vat);
        rows.append(groups.readAhead(reader));
    }
    DataSet names(db);
    names.setSelectSql("select GROUP_NAME from RATES_GROUPS");
    // One field against three. The row count of two checked below shows that the refused read left
    // the collected rows as they were.
    EXPECT_THROW(rows.append(names.readAhead(reader)), db::DatabaseError);
    groups.open(std::move(rows));
    ASSERT_EQ(groups.rowCount(), 2);
    EXPECT_EQ(groups.value(0, "GROUP_NAME").toString(), "Night");
    EXPECT_EQ(groups.value(1, "GROUP_NAME").toString(), "Day");
}

} // namespace
