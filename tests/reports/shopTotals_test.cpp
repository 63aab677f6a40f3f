/*
 * Tests the totals of several shops with different currencies and the stored list of other shops,
 * on temporary databases. The first test fills two databases, reads their totals over one period,
 * and converts the results between currencies. The second saves the list with sealed passwords,
 * loads it with the right key and with another, and attaches to a listed shop. In both, the own
 * shop's open database is passed along to the calls that read or store the others.
 */
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/settings/SecretBox.h"
#include "reports/OtherShops.h"
#include "reports/ShopTotals.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDateTime From(QDate(2026, 3, 9), QTime(0, 0));
// The end reaches into the last second of the 11th, so a session stopped during that day is
// counted.
const QDateTime To(QDate(2026, 3, 11), QTime(23, 59, 59));

// The three days of tests/fixtures/reports/three-days.sql in lei at 2 per euro.
void FillLeiShop(TempDatabase& AShop)
{
    QFile sql(TempDatabase::sourceDir() + "/tests/fixtures/reports/three-days.sql");
    // A fatal assertion returns from the function it stands in and compiles only where that
    // returns void, as this helper does.
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    AShop.isql("insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('currency_code', 'RON');"
               "insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('exchange_rate', '2');"
               + QString::fromUtf8(sql.readAll()));
}

// One session in leva on the 10th: a call of 1.00 with 0.20 VAT, 2.35 leva as billed.
void FillLevaShop(TempDatabase& AShop)
{
    // The local amounts are stored rounded: 1.96 and 0.39 make 2.35, while 1.20 euro at 1.95583
    // would be 2.346996. The difference lets the test tell an amount as billed from a converted
    // one.
    AShop.isql("insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('currency_code', 'BGN');"
               "insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('exchange_rate', '1.95583');"
               "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
               " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (1, 1, 101, 0, '2026-03-10 10:00:00',"
               " '2026-03-10 10:10:00', 1, 'b1', 1.20, 2.35);"
               "insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
               " ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
               " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) values (1, 1, '49', '2026-03-10 10:01:00',"
               " 60, 60, 'Germany', 0.50, 0.98, 1.00, 1.96, 0, 0, 0.20, 0.39);"
               "commit;");
}

} // namespace

// Two shops of different currencies and one that cannot be reached, summed in each
// currency the owner may choose; the figures are worked out by hand.
TEST(ShopTotals, TwoShopsInTheirCurrenciesSumAsWorkedOutByHandAndAnUnreachedOneInNone)
{
    TempDatabase lei;
    TempDatabase leva;
    FillLeiShop(lei);
    FillLevaShop(leva);
    auto own = lei.openDatabase();
    // The first shop is read over its open connection, the others by path. The third path names no
    // database, and its failure has to come back inside the result so that the rest can still be
    // summed.
    QList<TShopTotals> shops = {ReadShopTotals("Leiden", *own, From, To),
                                ReadOtherShopTotals({"Sofia", leva.path()}, *own, From, To),
                                ReadOtherShopTotals({"Varna", leva.path() + ".missing"}, *own, From, To)};
    EXPECT_EQ(shops[0].CurrencyCode, "RON");
    EXPECT_EQ(shops[1].CurrencyCode, "BGN");
    EXPECT_EQ(shops[0].Sessions, 6);
    EXPECT_EQ(shops[0].Calls, 7);
    EXPECT_NEAR(shops[0].TakingsEuro, 8.28, 1e-9);
    EXPECT_NEAR(shops[0].TakingsLocal, 16.56, 1e-9);
    EXPECT_NEAR(shops[1].TakingsLocal, 2.35, 1e-9);
    EXPECT_TRUE(shops[0].Reached() && shops[1].Reached());
    EXPECT_FALSE(shops[2].Reached());
    EXPECT_FALSE(shops[2].Failure.isEmpty());
    // Euro comes first, then the currencies of the shops in list order; the unreached shop adds
    // none.
    EXPECT_EQ(ShopsCurrencies(shops), QStringList({"EUR", "RON", "BGN"}));

    struct SumCase
    {
        const char* Currency;
        double Leiden;
        double Sofia;
    };
    // A shop's amount in its own currency is taken as stored, otherwise its euro amount is
    // multiplied by the rate of the shop that uses the currency. In RON, Leiden keeps 16.56 and
    // Sofia's 1.20 becomes 2.40 at 2; in BGN, Leiden's 8.28 is multiplied by 1.95583 and Sofia
    // keeps 2.35.
    const SumCase cases[] = {{"EUR", 8.28, 1.20}, {"RON", 16.56, 2.40}, {"BGN", 8.28 * 1.95583, 2.35}};
    for (const SumCase& c : cases) {
        EXPECT_NEAR(InCurrency(shops[0], shops[0].TakingsEuro, shops[0].TakingsLocal, c.Currency, shops), c.Leiden, 1e-9)
            << c.Currency;
        EXPECT_NEAR(InCurrency(shops[1], shops[1].TakingsEuro, shops[1].TakingsLocal, c.Currency, shops), c.Sofia, 1e-9)
            << c.Currency;
    }
    // The note names the converted shop and whose rate was used. In euro nothing is converted, so
    // the note below has no rate.
    EXPECT_EQ(ShopsCurrencyNote(shops, "RON"),
              "Amounts in RON; those of Sofia converted from EUR at 2.0000 RON per EUR, the rate of Leiden's settings.");
    EXPECT_EQ(ShopsCurrencyNote(shops, "EUR"), "Amounts in EUR, as each shop took them.");

}

// Each other shop is read with its own database user, its password kept sealed with
// this shop's key; a password that key cannot open leaves the shop unread and named,
// and stays kept until it is typed again.
TEST(OtherShops, EachIsReadWithItsOwnUserAndItsPasswordIsKeptSealed)
{
    TempDatabase lei;
    TempDatabase leva;
    FillLevaShop(leva);
    QTemporaryDir folder;
    const QString key = folder.filePath("shop.key");
    auto own = lei.openDatabase();
    // Sofia has a user and password of its own; Varna leaves both out, which must be stored as
    // null and not as a sealed empty text.
    const QList<TOtherShop> others = {{"Sofia", leva.path(), "OWNER", "s3cret pw"},
                                      {"Varna", "varna:/srv/varna.fdb"}};
    SaveOtherShops(*own, others, key);
    // Saving the same list twice must replace the rows, as the comparison below would fail on
    // duplicates.
    SaveOtherShops(*own, others, key);
    EXPECT_EQ(LoadOtherShops(*own, key), others);
    {
        db::Transaction read(*own, db::Transaction::ReadCommitted);
        db::Query kept(*own, read);
        // Reads the column directly, past LoadOtherShops, to see what is really stored. The order
        // by name puts Sofia first and Varna second.
        kept.setSql("select DB_PASSWORD from OWNER_SHOPS order by SHOP_NAME");
        kept.exec();
        ASSERT_TRUE(kept.next());
        EXPECT_TRUE(settings::SecretBox::isSealed(kept.value(0).toString()));
        EXPECT_FALSE(kept.value(0).toString().contains("s3cret")) << kept.value(0).toString().toStdString();
        ASSERT_TRUE(kept.next());
        EXPECT_TRUE(kept.value(0).isNull()) << "no password for a shop read with this shop's own";
        kept.close();
        read.commit();
    }

    db::Database sofia;
    AttachOtherShop(others[0], *own, sofia);
    db::Transaction read(sofia, db::Transaction::ReadCommitted);
    db::Query user(sofia, read);
    // Asks the server who is connected, which proves that the login came from the shop's entry.
    user.setSql("select current_user from RDB$DATABASE");
    user.exec();
    ASSERT_TRUE(user.next());
    EXPECT_EQ(user.value(0).toString(), "OWNER");
    // The query and its transaction are ended before the connection they use is closed.
    user.close();
    read.commit();
    sofia.close();

    const QString otherKey = folder.filePath("other.key");
    // A different key must not lose a shop: both entries still load, and the one whose password
    // can't be opened is marked.
    QList<TOtherShop> unreadable = LoadOtherShops(*own, otherKey);
    ASSERT_EQ(unreadable.size(), 2);
    EXPECT_TRUE(unreadable[0].PasswordUnreadable);
    EXPECT_TRUE(unreadable[0].Password.isEmpty());
    const TShopTotals sofiaTotals = ReadOtherShopTotals(unreadable[0], *own, From, To);
    EXPECT_FALSE(sofiaTotals.Reached());
    EXPECT_TRUE(sofiaTotals.Failure.contains("password")) << sofiaTotals.Failure.toStdString();
    // The entry saved here has an empty password and the unreadable mark. The sealed value in the
    // database has to survive this, which loading with the first key then shows.
    SaveOtherShops(*own, unreadable, otherKey);
    EXPECT_EQ(LoadOtherShops(*own, key), others) << "kept as it was, not cleared";
}
