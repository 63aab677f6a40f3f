#include "schema/SchemaFixture.h"
#include "shop/counterMoney.h"
#include "shop/sessionLedger.h"

namespace {

// Booth 101's session 4 is closed, its session 5 open.
class Ledger : public SchemaFixture
{
protected:
    Ledger()
    {
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, BOOTH_NUM)"
            " values (4, 1, 101, 3, '2024-03-05 13:00:00', '2024-03-05 13:30:00', 'booth01')");
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " values (5, 1, 101, 7, '2024-03-05 14:00:00', 'booth01')");
        run("set generator GEN_SESSION_ID to 5");
    }

    int Asked(int session) { return value("select STOP_ASKED from SESSIONS where SESSION_ID = :S", {{"S", session}}).toInt(); }

    TSessionLedger ledger{*database};
};

} // namespace

TEST_F(Ledger, AStopAskedIsCommittedOnAnOpenSessionOnlyAndHeldByItsAttachment)
{
    EXPECT_EQ(Asked(5), 0) << "a new session's stop is not asked";
    {
        // The shared update transaction is left open, as another window's edit would leave it.
        db::Query pending(*database, database->defaultUpdateTransaction());
        pending.setSql("update SESSIONS set BOOTH_NUM = 'booth01' where SESSION_ID = 4");
        pending.exec();
        EXPECT_EQ(ledger.AskStop(5), TStopAsk::Asked);
        database->defaultUpdateTransaction().rollback();
    }
    EXPECT_EQ(Asked(5), 1) << "committed on its own, whatever the shared transaction does";
    EXPECT_EQ(ledger.AskStop(5), TStopAsk::Asked) << "a retried stop of the same counter";
    EXPECT_EQ(ledger.AskStop(4), TStopAsk::StoppedElsewhere) << "a closed session";
    EXPECT_EQ(ledger.AskStop(99), TStopAsk::StoppedElsewhere) << "no such session";
    EXPECT_EQ(Asked(4), 0);

    // Another counter, while this one is attached, and once it is gone.
    auto other = temp.openDatabase();
    TSessionLedger otherLedger(*other);
    EXPECT_EQ(otherLedger.AskStop(5), TStopAsk::AskedElsewhere);
    database.reset();
    EXPECT_EQ(otherLedger.AskStop(5), TStopAsk::Asked) << "a claim left by a counter that ended is taken over";
}

TEST_F(Ledger, OpeningDepositAndPaymentAreEachTakenOnce)
{
    TSessionOpening opening;
    opening.BoothID = 101;
    opening.BoothNum = "booth01";
    opening.OperatorID = 1;
    opening.StartDate = QDateTime(QDate(2024, 3, 5), QTime(15, 0));
    EXPECT_EQ(ledger.Open(opening), std::nullopt) << "booth 101 has session 5 open";
    opening.BoothID = 102;
    const std::optional<qint32> opened = ledger.Open(opening);
    ASSERT_TRUE(opened);
    EXPECT_EQ(ledger.Session(*opened)->Mark, TCallMark()) << "opened with its mark unknown";
    EXPECT_EQ(ledger.Open(opening), std::nullopt) << "a second start of booth 102";

    EXPECT_TRUE(ledger.TakeDeposit(5, 1, 2.5, "EUR"));
    EXPECT_FALSE(ledger.TakeDeposit(4, 1, 2.5, "EUR")) << "a stopped session takes no deposit";
    EXPECT_EQ(ledger.Deposits(5), 2.5);
    EXPECT_EQ(ledger.Deposits(4), 0);

    TPayment payment;
    payment.SessionID = 4;
    payment.OperatorID = 1;
    payment.PaidAt = QDateTime(QDate(2024, 3, 5), QTime(13, 31));
    payment.CurrencyCode = "EUR";
    EXPECT_TRUE(ledger.Pay(payment));
    EXPECT_TRUE(ledger.Paid(4));
    EXPECT_FALSE(ledger.Pay(payment)) << "paid already";
    EXPECT_EQ(value("select count(*) from PAYMENTS").toInt(), 1);
}
