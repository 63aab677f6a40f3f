/*
 * Presses OK in the options dialog with a new exchange rate or currency and checks what becomes of
 * the stored prices, with the real recalculation dialog behind it. The fixture stores dollars at
 * 1.085 and one rate; a test calls StartWired, edits the dialog in Open and reads the database
 * back. The recalculation works in the transaction the options dialog hands it, so a failure there
 * also keeps the new exchange rate out. The second fixture adds a held deposit, which blocks a
 * change of currency, and an extra item, whose price follows such a change.
 */
#include "options/OptionsFixture.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/RecalculateRates.h"
#include "shop/messages.h"

#include <QRadioButton>

namespace {

// The options dialog wired to the real recalculation dialog, as the program body wires them.
class OptionsRecalculationTest : public OptionsTest
{
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.085"}});
        // The local prices are the euro ones at 1.085: selling at 0.1 euro gives 0.1085. The tests
        // derive their expected prices from this 0.1 euro.
        shop.database().isql(
            "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
            " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (1, 1, '4420', 'London', 0.05, 0.0543, 0.1, 0.1085,"
            " 0.05, 0.0542, 0, 0, 100); commit;");
        // Accepts the dialog untouched, so a recalculation that asks runs with the choice the
        // dialog opened with; the recorded name shows whether it asked.
        otherDialogs = [this](QDialog& dialog) {
            shownDialogs.append(dialog.objectName());
            return int(QDialog::Accepted);
        };
    }

    void TearDown() override
    {
        // The global goes first, so that it does not point to a destroyed dialog, and the dialog
        // goes before the base fixture takes down the shop it was built on.
        fRecalculateRates = nullptr;
        recalculation.reset();
        OptionsTest::TearDown();
    }

    void StartWired()
    {
        recalculation = std::make_unique<TfRecalculateRates>(Start());
        fRecalculateRates = recalculation.get();
        options->RecalculateRates = [](bool ask, double rate, db::Transaction& transaction) {
            fRecalculateRates->Recalculate(ask, rate, transaction);
        };
    }

    double SellingPriceLocal()
    {
        db::Query read(shop.context()->dbDialnook, shop.context()->trDefault());
        read.setSql("select SELLING_PRICE_LOCAL from RATES where RATE_ID = 1");
        read.exec();
        read.next();
        const double price = read.value("SELLING_PRICE_LOCAL").toDouble();
        read.close();
        return price;
    }

    std::unique_ptr<TfRecalculateRates> recalculation;
    QStringList shownDialogs;
};

TEST_F(OptionsRecalculationTest, ANewRateForTheSameCurrencyAsksWhichPricesToKeep)
{
    StartWired();
    Open([](TfOptions& d) {
        Retype(d.edExchangeRate, "2");
        return Ok(d);
    });
    EXPECT_EQ(shownDialogs, QStringList({"TfRecalculateRates"}));
    EXPECT_EQ(boxes.texts(), QStringList({"Done. Every rate's prices now follow the new exchange rate."}));
    EXPECT_DOUBLE_EQ(SellingPriceLocal(), 0.2) << "the euro prices kept, as the dialog offers first";
    EXPECT_EQ(probe.messages, QList<int>({WM_USER}));
}

TEST_F(OptionsRecalculationTest, ANewCurrencyKeepsTheEuroPricesWithoutAsking)
{
    StartWired();
    recalculation->Recalculate(true);   // an earlier choice of the run must not matter here
    // Leaves keeping the local prices chosen in the dialog. Were that choice used by OK, the local
    // price would stay 0.1085 instead of becoming 0.1 * 0.5 = 0.05.
    recalculation->rbKeepLocal->setChecked(true);
    boxes.boxes.clear();
    shownDialogs.clear();
    Open([](TfOptions& d) {
        Choose(d.lcbCurrency, "Pound Sterling (GBP)");
        Retype(d.edExchangeRate, "0.5");
        return Ok(d);
    });
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    EXPECT_DOUBLE_EQ(SellingPriceLocal(), 0.05);
    EXPECT_EQ(shop.context()->OptionsContainer->ReadValue("currency_code"), "GBP");
}

// A rate locked by another writer makes the recalculation fail: the new exchange rate is
// not stored either, so the prices stay those of the rate in force.
TEST_F(OptionsRecalculationTest, AFailedRecalculationKeepsTheOldRateAndPricesAndSaysSo)
{
    StartWired();
    db::Database& database = shop.context()->dbDialnook;
    // The update below is left uncommitted, so this transaction holds the row for as long as the
    // options dialog is open. Setting ROUTE_NAME to itself changes no value but still makes a new
    // version of the row, with which another writer conflicts.
    db::Transaction locker(database, db::Transaction::WriteSnapshot);
    db::Query lock(database, locker);
    lock.setSql("update RATES set ROUTE_NAME = ROUTE_NAME where RATE_ID = 1");
    lock.exec();
    Open([](TfOptions& d) {
        Retype(d.edExchangeRate, "2");
        return Ok(d);
    });
    // Released only after OK has failed; the rollback leaves the row as SetUp inserted it, so the
    // price read below shows what the dialog did.
    locker.rollback();
    EXPECT_NE(lastResult, QDialog::Accepted) << "the dialog stays open to try again or cancel";
    ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join("; ").toStdString();
    EXPECT_TRUE(boxes.texts()[0].startsWith("The rates could not be recalculated for the new exchange rate. The exchange"
                                            " rate, the currency and the prices stay as they were;"))
        << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.details()[0].contains("lock")) << boxes.details()[0].toStdString();
    EXPECT_EQ(shop.context()->OptionsContainer->ReadValue("exchange_rate"), "1.085");
    EXPECT_DOUBLE_EQ(shop.context()->OptionsContainer->ExchangeRate, 1.085);
    EXPECT_DOUBLE_EQ(SellingPriceLocal(), 0.1085);
    EXPECT_TRUE(probe.messages.isEmpty());
}

// A customer's deposit of 15 dollars is in the drawer for booth01, and a coffee sells for
// 1.085 dollars (a euro). The counter's currency cannot become the pound under the deposit;
// once it is paid it can, and the coffee then costs what a euro is worth in pounds.
class CounterCurrencyChangeTest : public OptionsRecalculationTest
{
protected:
    void SetUp() override
    {
        OptionsRecalculationTest::SetUp();
        shop.database().isql(
            "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " select 1, min(OPERATOR_ID), 1, 0, current_timestamp, 'booth01' from OPERATORS;"
            "insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)"
            " select 1, 1, min(OPERATOR_ID), current_timestamp, 15, 'USD' from OPERATORS;"
            "insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (1, 'Coffee', 1.085, 0); commit;");
    }

    // Returns the first column of the first row as text, or an empty string when there is no row.
    // The commit ends the default transaction, so the next call reads in a new one and sees what
    // the dialog has committed in between.
    QString Stored(const QString& ASql)
    {
        db::Query read(shop.context()->dbDialnook, shop.context()->trDefault());
        read.setSql(ASql);
        read.exec();
        const QString value = read.next() ? read.value(0).toString() : QString();
        read.close();
        shop.context()->trDefault().commit();
        return value;
    }

    // Settles session 1, which ends the hold on its deposit: 4 dollars are due for calls, the
    // deposit covers them, and 15 - 4 = 11 go back. The row is committed here so that the options
    // dialog, working in another transaction, sees it.
    void PayTheSession()
    {
        db::Database& database = shop.context()->dbDialnook;
        db::Transaction write(database, db::Transaction::WriteSnapshot);
        db::Query pay(database, write);
        pay.setSql("insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
                   " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
                   " values (1, 1, 1, current_timestamp, 4, 0, 0, 4, 15, 0, 0, 11, 'USD')");
        pay.exec();
        write.commit();
    }

    static int ToPounds(TfOptions& d)
    {
        Choose(d.lcbCurrency, "Pound Sterling (GBP)");
        Retype(d.edExchangeRate, "0.5");
        return Ok(d);
    }
};

TEST_F(CounterCurrencyChangeTest, IsRefusedWhileADepositIsHeldAndConvertsTheExtraItemsOnceItIsPaid)
{
    StartWired();
    Open(ToPounds);
    EXPECT_NE(lastResult, QDialog::Accepted) << "the dialog stays open";
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("The counter's currency cannot change from USD to GBP while deposits are"
                                            " held for sessions not paid yet:\r\nbooth01: 15.00 USD\r\n"))
        << boxes.texts()[0].toStdString();
    EXPECT_EQ(shop.context()->OptionsContainer->ReadValue("currency_code"), "USD");
    EXPECT_EQ(Stored("select PRICE_LOCAL from EXTRA_ITEMS"), "1.085");

    PayTheSession();
    boxes.boxes.clear();
    Open(ToPounds);
    EXPECT_EQ(lastResult, QDialog::Accepted);
    // A change of currency recalculates the rates without asking or reporting, so this notice
    // about the extra items is the single box.
    EXPECT_EQ(boxes.texts(), QStringList({"The prices of the extra items were converted from USD to GBP at the new rate:"
                                          " check them in Extra items."}));
    // The coffee is worth 1.085 / 1.085 = 1 euro at the old rate, which is 0.5 pounds at the new
    // one.
    EXPECT_EQ(Stored("select PRICE_LOCAL from EXTRA_ITEMS"), "0.5");
    EXPECT_EQ(shop.context()->OptionsContainer->CurrencyCode, "GBP");
}

TEST_F(CounterCurrencyChangeTest, ANewRateOfTheSameCurrencyLeavesTheDepositAndTheExtraItemsAlone)
{
    StartWired();
    Open([](TfOptions& d) {
        Retype(d.edExchangeRate, "2");
        return Ok(d);
    });
    EXPECT_EQ(lastResult, QDialog::Accepted);
    EXPECT_EQ(boxes.texts(), QStringList({"Done. Every rate's prices now follow the new exchange rate."}));
    // Still the price in dollars: a new rate moves the rates' prices, while an extra item is
    // converted only when the currency itself changes. Converted, it would read 2.
    EXPECT_EQ(Stored("select PRICE_LOCAL from EXTRA_ITEMS"), "1.085");
}

} // namespace
