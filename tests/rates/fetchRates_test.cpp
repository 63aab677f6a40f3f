#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/GridView.h"
#include "rates/rates.h"
#include "rates/ratesSnapshot.h"
#include "service/XMLRPC.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "support/RecordingServer.h"
#include "tests/rates/RatesFixture.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Exchange rate 1.5; group 1 holds two rates, one of them with a margin.
class FetchRatesTest : public RatesFixture
{
protected:
    void SetUp() override
    {
        RatesFixture::SetUp();
        Configure("ABC", 1.5);
        AddGroup(1, "Standard", 20);
        AddGroup(2, "Empty", 0);
        AddRate(1, "0049", "Germany", 0.25, 0.375);
        AddRate(1, "0044", "United Kingdom", 0.5, 0.75);
        FOldRates = {"0044", "0049"};
    }

    // The group's old rates, exactly as before: routes and the priced row's amounts.
    void ExpectOldRates(const std::string& name)
    {
        const QMap<QString, QVariantMap> stored = StoredRates(1);
        EXPECT_EQ(stored.keys(), FOldRates) << name;
        EXPECT_DOUBLE_EQ(stored["0049"]["SELLING_PRICE_EURO"].toDouble(), 0.3) << name;
        EXPECT_DOUBLE_EQ(stored["0049"]["MARGIN_PERCENT"].toDouble(), 20) << name;
        EXPECT_EQ(fRates->dsetRates.rowCount(), 2) << name;
    }

    // Gives the Germany rate a margin through the program's own list, as the editor would.
    void PriceGermany(TfRates& rates)
    {
        rates.dsetRates.locate("ROUTE", "0049");
        rates.dsetRates.setValue("SELLING_PRICE_EURO", 0.3);
        rates.dsetRates.setValue("MARGIN_EURO", 0.05);
        rates.dsetRates.setValue("MARGIN_PERCENT", 20.0);
        rates.dsetRates.post();
    }

    QStringList FOldRates;
};

TEST_F(FetchRatesTest, IntoAnEmptyGroupWithoutAskingEveryRowPricedAtPurchase)
{
    TfRates& rates = OpenRates();
    rates.lcbRatesGroup->setValue(2);
    rates.aRatesChangeFetch->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{"Done. 6,698 routes of Empty are stored with the service's purchasing prices."});
    const QMap<QString, QVariantMap> stored = StoredRates(2);
    ASSERT_GT(stored.size(), 6000);
    EXPECT_EQ(rates.dsetRates.rowCount(), stored.size());
    EXPECT_EQ(rates.grdbtvRates->footerText(0), QStringLiteral("Total: %1").arg(stored.size()));
    int wrong = 0;
    for (const QVariantMap& r : stored) {
        const double euro = r["PURCHASING_PRICE_EURO"].toDouble();
        wrong += r["SELLING_PRICE_EURO"].toDouble() != euro || r["PURCHASING_PRICE_LOCAL"].toDouble() != euro * 1.5
                 || r["SELLING_PRICE_LOCAL"].toDouble() != euro * 1.5 || r["MARGIN_EURO"].toDouble() != 0
                 || r["MARGIN_LOCAL"].toDouble() != 0 || r["CONNECTION_FEE_EURO"].toDouble() != 0
                 || r["CONNECTION_FEE_LOCAL"].toDouble() != 0 || r["MARGIN_PERCENT"].toDouble() != 0;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_DOUBLE_EQ(stored["001"]["PURCHASING_PRICE_EURO"].toDouble(), 0.1562);
    EXPECT_EQ(stored["001"]["ROUTE_NAME"], QVariant("United States"));
    EXPECT_EQ(StoredRates(1).size(), 2);
}

TEST_F(FetchRatesTest, IntoAFullGroupOnlyAfterAChoiceThatStartsOnCancel)
{
    TfRates& rates = OpenRates();
    PriceGermany(rates);
    boxes.answers = {ui::MessageBoxes::Answer::Cancel};
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Replace the 2 routes of Standard with the service's current rates?"))
        << boxes.texts()[0].toStdString();
    EXPECT_EQ(boxes.boxes[0].buttons, ui::MessageBoxes::Buttons::YesNoCancel);
    EXPECT_EQ(boxes.boxes[0].yesText, "Keep margins");
    EXPECT_EQ(boxes.boxes[0].noText, "At cost");
    EXPECT_TRUE(boxes.boxes[0].safeDefault);
    EXPECT_EQ(boxes.details()[0], "All current rates will be deleted! Are you sure?");
    ExpectOldRates("after Cancel");

    // At cost: the behaviour the shop always had.
    boxes.boxes.clear();
    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[1], "Done. 6,698 routes of Standard are stored with the service's purchasing prices.");
    const QMap<QString, QVariantMap> stored = StoredRates(1);
    EXPECT_GT(stored.size(), 6000);
    EXPECT_DOUBLE_EQ(stored["0049"]["MARGIN_PERCENT"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(stored["0049"]["SELLING_PRICE_EURO"].toDouble(),
                     stored["0049"]["PURCHASING_PRICE_EURO"].toDouble());
}

// A fetch into a group that mostly holds the service's prices rewrites only the rows that
// differ; the group ends as a fetch into an empty group leaves it.
TEST_F(FetchRatesTest, AFetchRewritesOnlyTheRowsThatDifferFromTheServicesPrices)
{
    TfRates& rates = OpenRates();
    rates.lcbRatesGroup->setValue(2);
    rates.aRatesChangeFetch->trigger();
    const QMap<QString, QVariantMap> first = StoredRates(2);
    ASSERT_GT(first.size(), 6000);
    {
        // The shop priced one route, lost another, and keeps one the service no longer lists.
        TShop& context = *shop.context();
        db::Transaction change(context.dbDialnook, db::Transaction::WriteSnapshot);
        db::Query query(context.dbDialnook, change);
        for (const char* sql :
             {"update RATES set SELLING_PRICE_EURO = 9, MARGIN_PERCENT = 5 where RATES_GROUP_ID = 2 and ROUTE = '001'",
              "delete from RATES where RATES_GROUP_ID = 2 and ROUTE = '0049'",
              "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
              " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
              " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (2, '0099999', 'Gone', 1, 1, 1, 1, 0, 0, 0, 0, 0)"}) {
            query.setSql(sql);
            query.exec();
            query.close();
        }
        change.commit();
    }
    boxes.answers = {ui::MessageBoxes::Answer::No};   // at cost, as the first fetch stored them
    rates.aRatesChangeFetch->trigger();

    const QMap<QString, QVariantMap> second = StoredRates(2);
    ASSERT_EQ(second.keys(), first.keys());
    int rewritten = 0;
    for (auto row = second.cbegin(); row != second.cend(); ++row) {
        QVariantMap values = row.value();
        QVariantMap before = first[row.key()];
        rewritten += values.take("RATE_ID") != before.take("RATE_ID");
        EXPECT_EQ(values, before) << row.key().toStdString();
    }
    EXPECT_EQ(rewritten, 1) << "only the lost route is stored anew";
    EXPECT_EQ(rates.dsetRates.rowCount(), second.size());

    // Nothing differs now: the fetch writes nothing, and Undo still takes back the change above.
    const QString snapshot = "select * from RATES_SNAPSHOTS where RATES_GROUP_ID = 2";
    const QList<QVariantMap> kept = Rows(snapshot);
    ASSERT_EQ(kept.size(), 1);
    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesChangeFetch->trigger();
    EXPECT_EQ(StoredRates(2), second);
    EXPECT_EQ(Rows(snapshot), kept);
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    rates.aRatesUndo->trigger();
    EXPECT_EQ(StoredRates(2).value("001").value("SELLING_PRICE_EURO").toDouble(), 9) << "the shop's own price is back";
}

// The grid shows the rates as the fetch left them stored, margins kept included, though
// it reads them while the fetch's progress window is still up.
TEST_F(FetchRatesTest, AfterAFetchTheGridShowsTheRatesAsStored)
{
    TfRates& rates = OpenRates();
    PriceGermany(rates);
    boxes.answers = {ui::MessageBoxes::Answer::Yes};
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[1], "Done. 6,698 routes of Standard are stored with the service's purchasing prices.");

    QMap<int, QVariantMap> stored;
    for (const QVariantMap& row : Rows("select * from RATES where RATES_GROUP_ID = 1"))
        stored.insert(row["RATE_ID"].toInt(), row);
    ASSERT_EQ(rates.dsetRates.rowCount(), stored.size());
    int differing = 0;
    for (int row = 0; row < rates.dsetRates.rowCount(); ++row) {
        const QVariantMap& expected = stored.value(rates.dsetRates.value(row, "RATE_ID").toInt());
        for (auto field = expected.cbegin(); field != expected.cend(); ++field)
            differing += rates.dsetRates.value(row, field.key()) != field.value();
    }
    EXPECT_EQ(differing, 0);
    rates.dsetRates.locate("ROUTE", "0049");
    EXPECT_DOUBLE_EQ(rates.dsetRates.value("MARGIN_PERCENT").toDouble(), 20);
}

TEST_F(FetchRatesTest, FailuresLeaveTheOldRatesWhole)
{
    TfRates& rates = OpenRates();
    PriceGermany(rates);

    // The service answers half a reply.
    sim->control("fault", {{"kind", "truncated"}, {"action", "rates"}});
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts()[1], "The telephony service did not send its rates. The group keeps its rates; try again "
                                "later.");
    EXPECT_TRUE(boxes.details()[1].startsWith("XMLRPC.GetRates: ")) << boxes.details()[1].toStdString();
    ExpectOldRates("truncated reply");

    // The service lists no rate at all: nothing happens, nothing is said.
    RecordingServer empty;
    empty.standing.body = "<response><status>0</status><rates></rates></response>";
    const QString url = shop.context()->XMLRPC->URL;
    shop.context()->XMLRPC->URL = empty.url();
    boxes.boxes.clear();
    rates.aRatesChangeFetch->trigger();
    EXPECT_EQ(boxes.details(), QStringList{"All current rates will be deleted! Are you sure?"});
    ExpectOldRates("no rates");

    // The database refuses a row: a route longer than the column's 40 characters.
    empty.standing.body = "<response><status>0</status><rates>"
                          "<rate><route>0033</route><name>France</name><price>0.1</price></rate>"
                          "<rate><route>0034" + QByteArray(40, '5') + "</route><name>Spain</name><price>0.1</price></rate>"
                          "</rates></response>";
    boxes.boxes.clear();
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_FALSE(boxes.texts().join("\n").contains("Done."));
    EXPECT_TRUE(boxes.texts()[1].startsWith("The fetched rates were not stored")) << boxes.texts()[1].toStdString();
    EXPECT_TRUE(boxes.details()[1].contains("truncation")) << boxes.details()[1].toStdString();
    ExpectOldRates("refused row");
    shop.context()->XMLRPC->URL = url;
}

// Switching the group while the service answers changes neither the choice nor the group
// whose rates are replaced: the one confirmed when Fetch was clicked.
TEST_F(FetchRatesTest, ReplacesTheGroupChosenWhenFetchWasClicked)
{
    TfRates& rates = OpenRates();
    rates.lcbRatesGroup->setValue(2);
    sim->control("fault", {{"kind", "delay"}, {"action", "rates"}, {"ms", "400"}});
    bool choiceEnabled = true;
    QTimer::singleShot(100, &rates, [&] {
        choiceEnabled = rates.lcbRatesGroup->isEnabled();
        rates.lcbRatesGroup->setValue(1);
    });
    rates.aRatesChangeFetch->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{"Done. 6,698 routes of Standard are stored with the service's purchasing prices."});
    EXPECT_FALSE(choiceEnabled);
    EXPECT_TRUE(rates.lcbRatesGroup->isEnabled());
    EXPECT_GT(StoredRates(2).size(), 6000);
    EXPECT_EQ(StoredRates(1).keys(), FOldRates) << "the other group keeps its rates";
}

// A thousand good routes before the one the database refuses: nothing of the fetch stays.
class FetchRatesRefusedTest : public FetchRatesTest
{
protected:
    void SetUp() override
    {
        QFile table(folder.filePath("routes.csv"));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        for (int i = 0; i < 999; ++i)
            table.write(QStringLiteral("00%1;Route %1;0.1\n").arg(1000 + i).toUtf8());
        table.write("00" + QByteArray(45, '7') + ";Too long;0.1\n");
        table.close();
        simOptions = {"--rates", table.fileName()};
        FetchRatesTest::SetUp();
    }

    QTemporaryDir folder;
};

TEST_F(FetchRatesRefusedTest, DatabaseFailureAtTheThousandthRowKeepsTheGroup)
{
    TfRates& rates = OpenRates();
    PriceGermany(rates);
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_FALSE(boxes.texts()[1].startsWith("Done."));
    ExpectOldRates("thousandth row refused");
    EXPECT_EQ(Count("select count(*) from RATES"), 2);
}

// Most stored routes are still listed: they are rewritten in place, and the snapshot
// brought level in place, before the refused row; still nothing of the fetch stays.
TEST_F(FetchRatesRefusedTest, DatabaseFailureAfterRowsRewrittenInPlaceKeepsTheGroup)
{
    for (int i = 0; i < 3; ++i)
        AddRate(1, QString("00%1").arg(1000 + i), "Old name", 0.5, 0.75);
    TfRates& rates = OpenRates();
    TShop& context = *shop.context();
    {
        // A snapshot the fetch has to change: it holds Germany at cost.
        db::Transaction earlier(context.dbDialnook, db::Transaction::WriteSnapshot);
        TakeRatesSnapshot(context.dbDialnook, earlier, 1, TRatesChange::ChangeAll);
        earlier.commit();
    }
    PriceGermany(rates);
    const QStringList tables{"select * from RATES order by RATE_ID", "select * from RATES_SNAPSHOTS"};
    QList<QList<QVariantMap>> before;
    for (const QString& table : tables)
        before.append(Rows(table));
    ASSERT_EQ(before[0].size(), 5);
    ASSERT_EQ(before[1].value(0).value("RATES_COUNT"), 5);

    boxes.answers = {ui::MessageBoxes::Answer::No};
    rates.aRatesChangeFetch->trigger();
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[1].startsWith("The fetched rates were not stored")) << boxes.texts()[1].toStdString();
    for (int i = 0; i < tables.size(); ++i)
        EXPECT_EQ(Rows(tables[i]), before[i]) << tables[i].toStdString();
    EXPECT_EQ(rates.dsetRates.rowCount(), 5);
}

} // namespace
