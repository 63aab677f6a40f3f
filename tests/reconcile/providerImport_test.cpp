/*
 * Imports the seeded provider file into a temporary database holding the seeded shop, then
 * compares the stored rows and the totals queries with figures worked out by hand. The fixture
 * seeds first and connects afterwards; a test then runs TProviderImport and reads back through
 * Rows, which turns each row into one string. Further tests cover how records pair with calls by
 * time, how the mapping is kept, and that a refused file leaves no rows.
 */
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "reconcile/ProviderFileError.h"
#include "reconcile/ProviderImport.h"
#include "reconcile/ReconcileQueries.h"
#include "reconcile/SeededShop.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ProviderImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        temp.isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (1, 'root', 'x', 1);"
                  "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (2, 'ann', 'x', 0);"
                  "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (3, 'bob', 'x', 0);"
                  + seeded::ShopSql() + seeded::CallsSql());
        database = temp.openDatabase();
    }

    TProviderMapping Mapping() const
    {
        TProviderMapping mapping;
        mapping.DecimalMark = QLatin1Char(',');
        mapping.DateFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
        mapping.ClockDifferenceS = 60;
        return mapping;
    }

    // Amounts are written with two decimals so that the expected strings do not depend on how a
    // double prints. A text column that is null becomes an empty cell, as in the operator totals,
    // where one row starts with "|".
    QStringList Rows(const QString& ASql)
    {
        db::Query query(*database, database->defaultTransaction());
        query.setSql(ASql);
        query.exec();
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.fieldCount(); ++i)
                cells.append(query.value(i).typeId() == QMetaType::Double ? QString::number(query.value(i).toDouble(), 'f', 2)
                                                                           : query.value(i).toString());
            rows.append(cells.join('|'));
        }
        query.close();
        return rows;
    }

    // Declared before the connection so that it is destroyed after it: members go in reverse
    // order, and the database is closed before its temporary home is removed.
    TempDatabase temp;
    std::unique_ptr<db::Database> database;
};

} // namespace

// Every seeded difference comes out as the table says, and every figure as worked out by
// hand from it.
TEST_F(ProviderImportTest, EverySeededDifferenceAndTotalMatchesTheHandFigures)
{
    TProviderImport import(*database, Mapping(), 1);
    QStringList told;
    const int id = import.Run("/home/shop/march.csv", seeded::ProviderFile(), [&told](const QString& AText) { told << AText; });
    EXPECT_EQ(told.size(), 4);

    for (const seeded::TSeededCall& call : seeded::Calls) {
        const QString number = ComparableNumber(QString::fromLatin1(call.Number));
        // In '%%2' the first percent sign stays as SQL's wildcard and %2 is replaced by the
        // number, so a stored number is found by its end, whatever prefix it carries. Expecting a
        // list of one outcome also fails a number found on no line or on two.
        EXPECT_EQ(Rows(QStringLiteral("select OUTCOME from PROVIDER_LINES where IMPORT_ID = %1 and CALLED_NUM like '%%2'")
                           .arg(id)
                           .arg(number)),
                  QStringList{QString::number(call.Outcome)})
            << call.Name;
    }
    // The counts tie up: 3 matched + 3 different + 2 not here = 8 records, and 3 + 3 + 1 not there
    // = 7 stored calls. The path given to Run is cut down to the file's name.
    EXPECT_EQ(Rows(QStringLiteral("select FILE_NAME, OPERATOR_ID, PERIOD_FROM, PERIOD_TO, RECORDS_COUNT, MATCHED_COUNT,"
                                  " DIFFERENT_COUNT, NOT_HERE_COUNT, NOT_THERE_COUNT, PROVIDER_COST_EURO,"
                                  " PURCHASING_EURO, SELLING_EURO from PROVIDER_IMPORTS")),
              QStringList{"march.csv|1|2026-03-09|2026-03-10|8|3|3|2|1|2.15|1.03|4.50"});
    // The booth named by its id is stored under its name; the provider's file line is kept.
    EXPECT_EQ(Rows("select LINE_NO, BOOTH_NUM, CALL_ID, SESSION_ID, OPERATOR_ID from PROVIDER_LINES"
                   " where CALLED_NUM = '004931111'"),
              QStringList{"7|booth01|7|3|3"});

    db::DataSet lines(*database);
    lines.setSelectSql(LinesSql());
    BindLineTexts(lines);
    lines.setParam("AImportID", id);
    lines.open();
    QStringList unbilled;
    for (int row = 0; row < lines.rowCount(); ++row)
        if (!lines.value(row, "FALLS_IN").isNull())
            unbilled << lines.value(row, "OUTCOME_TEXT").toString() + ": " + lines.value(row, "FALLS_IN").toString();
    EXPECT_EQ(unbilled, QStringList({"Not found here: no rental: stop 2026-03-09 10:40, next start 2026-03-10 09:00",
                                     "Not found here: session 4, never stopped"}));
    lines.close();

    // The query's text goes in first because it brings the :AImportID that the second replace
    // fills; the other way round the parameter would remain. Rows takes plain SQL and binds
    // nothing.
    const QString totals = QStringLiteral(" from (%1) t").replace("%1", TotalsSql(TTotalsKind::Days)).replace(":AImportID", QString::number(id));
    EXPECT_EQ(Rows("select *" + totals),
              QStringList({"2026-03-09|6|1.10|5|0.78|3.30|1|0.05", "2026-03-10|2|1.05|2|0.25|1.20|1|1.00"}));
    EXPECT_EQ(Rows(QString(TotalsSql(TTotalsKind::Booths)).replace(":AImportID", QString::number(id))),
              QStringList({"booth01|4|0.50|5|0.70|3.00|0|0.00", "booth02|3|0.65|2|0.33|1.50|1|0.05",
                           "booth03|1|1.00|0|0.00|0.00|1|1.00"}));
    // The days, booths and operators split the same import, so each set adds up to its stored
    // totals: here 0.05 + 1.45 + 0.65 = 2.15 of provider cost. The row without a name is the
    // record that falls in no rental, which has no operator to be counted under.
    EXPECT_EQ(Rows(QString(TotalsSql(TTotalsKind::Operators)).replace(":AImportID", QString::number(id))),
              QStringList({"|1|0.05|0|0.00|0.00|1|0.05", "ann|4|1.45|3|0.45|1.80|1|1.00", "bob|3|0.65|4|0.58|2.70|0|0.00"}));
}

// Outside the clocks' difference a call is another call; two calls to one number a
// minute apart pair with their nearest records, not crossed over.
TEST_F(ProviderImportTest, TheNearestCallWithinTheClocksDifferenceIsTheSameCall)
{
    TProviderMapping mapping = Mapping();
    mapping.ClockDifferenceS = 10;
    const QByteArray file = "booth;number;start;length;cost\n"
                            "booth01;4930123;09.03.2026 09:05:20;120;0,10\n"   // 20 s off: not the same
                            "booth02;4930999;09.03.2026 10:05:04;300;0,25\n";
    TProviderImport import(*database, mapping, 1);
    import.Run("near.csv", file);
    EXPECT_EQ(import.Result().Matched, 1);
    EXPECT_EQ(import.Result().NotHere, 1);
    // The 9th has 5 stored calls, as the day totals above show, and one of them is matched, which
    // leaves 4.
    EXPECT_EQ(import.Result().NotThere, 4);   // the other calls of the 9th; the 10th is not the file's

    std::vector<TStoredCall> calls(2);
    calls[0] = {1, 1, 2, "booth01", 101, "49", QDateTime(QDate(2026, 3, 9), QTime(9, 0)), 60, 0.1, 0.2};
    calls[1] = {2, 1, 2, "booth01", 101, "49", QDateTime(QDate(2026, 3, 9), QTime(9, 1)), 90, 0.1, 0.2};
    std::vector<TProviderRecord> records(2);
    // The records stand in the reverse order of the calls, and each is within 60 seconds of both.
    // The first is 58 s from call 1 but 2 s from call 2; the second is 2 s from call 1 and 58 s
    // from call 2. Taking the first call within reach would cross them, and their lengths of 90
    // and 60 would then differ.
    records[0] = {2, "booth01", "49", QDateTime(QDate(2026, 3, 9), QTime(9, 0, 58)), 90, 0.1};
    records[1] = {3, "booth01", "49", QDateTime(QDate(2026, 3, 9), QTime(9, 0, 2)), 60, 0.1};
    const TReconcileResult result = Reconcile(records, calls, {}, 60);
    EXPECT_EQ(result.Lines[0].CallId, 2);
    EXPECT_EQ(result.Lines[1].CallId, 1);
    EXPECT_EQ(result.Matched, 2);
}

// The mapping is kept and offered again; a file that does not fit keeps nothing.
TEST_F(ProviderImportTest, TheMappingIsKeptAndAFileThatDoesNotFitKeepsNothing)
{
    EXPECT_EQ(TProviderMapping::Load(*database), TProviderMapping());
    TProviderMapping mapping = Mapping();
    mapping.Separator = QLatin1Char('\t');
    mapping.TimeZone = "Europe/Berlin";
    mapping.CostColumn = 7;
    mapping.Save(*database);
    // The second save has to replace the first: Load must return 0 heading lines together with the
    // tab, zone and cost column saved before.
    mapping.HeaderLines = 0;
    mapping.Save(*database);
    EXPECT_EQ(TProviderMapping::Load(*database), mapping);

    TProviderImport import(*database, Mapping(), 1);
    // The unreadable line comes last, after records that read well, so the empty tables show that
    // those were not kept either.
    EXPECT_THROW(import.Run("bad.csv", seeded::ProviderFile() + "booth01;49;tomorrow;60;0,10\n"), TProviderFileError);
    EXPECT_EQ(Rows("select count(*) from PROVIDER_IMPORTS"), QStringList{"0"});
    EXPECT_EQ(Rows("select count(*) from PROVIDER_LINES"), QStringList{"0"});
}
