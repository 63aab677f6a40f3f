/*
 * Tests the session ledger on a test database, calling it as a counter would and reading the
 * tables back to see what was really stored. The fixture's rows give each test one closed and one
 * open session to start from. The first test needs its order: the open session is claimed through
 * one attachment, refused to a second, then claimed by the second after the first is gone. The
 * last test is a chain too, each correction working on what the one before left of the same
 * payment.
 */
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
        // The two rows above took their ids by hand, so the generator is moved up to them; an id
        // drawn from it later must not collide with 4 or 5.
        run("set generator GEN_SESSION_ID to 5");
    }

    // A null STOP_ASKED reads as 0 too, because toInt() turns null into 0.
    int Asked(int session) { return value("select STOP_ASKED from SESSIONS where SESSION_ID = :S", {{"S", session}}).toInt(); }

    // Built on the fixture's database, so a test that resets that pointer must not use this ledger
    // afterwards.
    TSessionLedger ledger{*database};
};

} // namespace

TEST_F(Ledger, AStopAskedIsCommittedOnAnOpenSessionOnlyAndHeldByItsAttachment)
{
    EXPECT_EQ(Asked(5), 0) << "a new session's stop is not asked";
    {
        // The shared update transaction is left open, as another window's edit would leave it.
        db::Query pending(*database, database->defaultUpdateTransaction());
        // The pending edit is on session 4, not 5: an uncommitted change of row 5 itself would
        // conflict with the update AskStop has to make.
        pending.setSql("update SESSIONS set BOOTH_NUM = 'booth01' where SESSION_ID = 4");
        pending.exec();
        EXPECT_EQ(ledger.AskStop(5), TStopAsk::Asked);
        // Had AskStop written through the shared transaction, this rollback would take the flag
        // back and Asked(5) would read 0 below.
        database->defaultUpdateTransaction().rollback();
    }
    EXPECT_EQ(Asked(5), 1) << "committed on its own, whatever the shared transaction does";
    EXPECT_EQ(ledger.AskStop(5), TStopAsk::Asked) << "a retried stop of the same counter";
    EXPECT_EQ(ledger.AskStop(4), TStopAsk::StoppedElsewhere) << "a closed session";
    EXPECT_EQ(ledger.AskStop(99), TStopAsk::StoppedElsewhere) << "no such session";
    // A refused request must leave no mark on the closed session.
    EXPECT_EQ(Asked(4), 0);

    // Another counter, while this one is attached, and once it is gone.
    auto other = temp.openDatabase();
    // A second ledger on its own attachment stands for the other counter. Session 5 is still
    // claimed by the first one, so the same call that succeeded above is refused here.
    TSessionLedger otherLedger(*other);
    EXPECT_EQ(otherLedger.AskStop(5), TStopAsk::AskedElsewhere);
    // Ends the first attachment. STOP_ASKED was committed and outlives it, so the takeover below
    // depends on the holder being gone, not on the flag being cleared.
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
    // BoothID alone changes between the refused and the accepted opening. BoothNum stays
    // "booth01", which shows that the check goes by the id.
    opening.BoothID = 102;
    const std::optional<qint32> opened = ledger.Open(opening);
    // An assertion that ends the test, since the next line dereferences the optional.
    ASSERT_TRUE(opened);
    EXPECT_EQ(ledger.Session(*opened)->Mark, TCallMark()) << "opened with its mark unknown";
    EXPECT_EQ(ledger.Open(opening), std::nullopt) << "a second start of booth 102";

    EXPECT_TRUE(ledger.TakeDeposit(5, 1, 2.5, "EUR"));
    EXPECT_FALSE(ledger.TakeDeposit(4, 1, 2.5, "EUR")) << "a stopped session takes no deposit";
    EXPECT_EQ(ledger.Deposits(5), 2.5);
    // The refused deposit must not have left a row behind either.
    EXPECT_EQ(ledger.Deposits(4), 0);

    TPayment payment;
    // The payment is for the closed session, a minute after its stop. Its amounts stay at their
    // defaults, as this test is about paying once and not about sums.
    payment.SessionID = 4;
    payment.OperatorID = 1;
    payment.PaidAt = QDateTime(QDate(2024, 3, 5), QTime(13, 31));
    payment.CurrencyCode = "EUR";
    EXPECT_TRUE(ledger.Pay(payment));
    EXPECT_TRUE(ledger.Paid(4));
    EXPECT_FALSE(ledger.Pay(payment)) << "paid already";
    EXPECT_EQ(value("select count(*) from PAYMENTS").toInt(), 1);
}

// A sale at the counter (no session) refunded and voided, each step checked against what
// is left and the authoriser's rights as the database holds them at that moment.
TEST_F(Ledger, ACorrectionTakesAnActiveAdministratorAndNoMoreThanIsLeft)
{
    // Three operators for the three outcomes: 1 is an administrator with ACTIVE left to its
    // default, 2 has no administrator's rights, and 3 has them but is inactive.
    run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (1, 'root', 'x', 1)");
    run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (2, 'ann', 'x', 0)");
    run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN, ACTIVE) values (3, 'old', 'x', 1, 0)");
    TPayment sale;
    sale.OperatorID = 2;
    sale.PaidAt = QDateTime(QDate(2024, 3, 5), QTime(15, 0));
    // 2.40 is due, 5 is handed over and 2.60 goes back. What can be corrected later is the 2.40,
    // not the 5.
    sale.Totals.ExtrasLocal = sale.Totals.DueLocal = 2.40;
    sale.PaidLocal = 5;
    sale.ChangeLocal = 2.60;
    sale.CurrencyCode = "BGN";
    ASSERT_TRUE(ledger.Pay(sale));
    ASSERT_TRUE(ledger.Pay(sale)) << "sales have no session to be paid once";
    // Two identical sales are stored by now. The lower id picks one of them, and the corrections
    // below all go to that one.
    const int payment = value("select min(PAYMENT_ID) from PAYMENTS", {}).toInt();

    struct TCase
    {
        const char* Name;
        TCorrectionKind Kind;
        // A void passes 0 here, because it takes whatever is left of the payment.
        double Amount;
        int AuthorisedBy;
        TCorrectionResult Result;
        double LeftAfter;
    };
    // The order of the rows matters. 2.40 less the refund of 1.15 leaves 1.25, so 1.26 is refused
    // by one cent, and the void then takes exactly 1.25.
    const TCase cases[] = {
        {"an operator authorises nothing", TCorrectionKind::Refund, 1, 2, TCorrectionResult::NotAuthorised, 2.40},
        {"nor an administrator made inactive", TCorrectionKind::Refund, 1, 3, TCorrectionResult::NotAuthorised, 2.40},
        {"more than was paid", TCorrectionKind::Refund, 2.41, 1, TCorrectionResult::AboveWhatIsLeft, 2.40},
        {"part of it", TCorrectionKind::Refund, 1.15, 1, TCorrectionResult::Stored, 1.25},
        {"more than is left", TCorrectionKind::Refund, 1.26, 1, TCorrectionResult::AboveWhatIsLeft, 1.25},
        {"the void takes the rest", TCorrectionKind::Void, 0, 1, TCorrectionResult::Stored, 0},
        {"once", TCorrectionKind::Void, 0, 1, TCorrectionResult::Voided, 0},
        {"and takes no refund after it", TCorrectionKind::Refund, 0.01, 1, TCorrectionResult::Voided, 0},
    };
    for (const TCase& c : cases) {
        TPaymentCorrection correction;
        correction.PaymentID = payment;
        correction.Kind = c.Kind;
        correction.AmountLocal = c.Amount;
        correction.Reason = "spilt";
        correction.OperatorID = 2;
        correction.AuthorisedBy = c.AuthorisedBy;
        correction.CorrectedAt = QDateTime(QDate(2024, 3, 5), QTime(15, 5));
        EXPECT_EQ(ledger.Correct(correction), c.Result) << c.Name;
        // The payment is read again after each step, so a refused correction is also shown to have
        // changed nothing.
        EXPECT_DOUBLE_EQ(ledger.CorrectablePayment(payment)->LeftLocal(), c.LeftAfter) << c.Name;
    }
    // Of the eight cases two are stored, the refund and the void. The correction itself names no
    // currency, so BGN can only have come from the sale.
    EXPECT_EQ(value("select count(*) from PAYMENT_CORRECTIONS where CURRENCY_CODE = 'BGN'", {}).toInt(), 2)
        << "in the sale's currency";
    // 1.15 refunded and 1.25 voided add up to the whole sale.
    EXPECT_DOUBLE_EQ(value("select sum(AMOUNT_LOCAL) from PAYMENT_CORRECTIONS", {}).toDouble(), 2.40);
    EXPECT_EQ(value("select count(*) from JOURNAL where KIND in ('payment-refund', 'payment-void')"
                    " and SUBJECT = :S", {{"S", QString("PAYMENT_ID=%1").arg(payment)}}).toInt(), 2)
        << "a sale is named by its payment alone: it has no session";
}
