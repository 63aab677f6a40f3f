/*
 * Checks the figures of a shift against sums worked out by hand, for a closed shift, the open one
 * after it and another operator's. The fixture writes sessions, calls, deposits and payments
 * straight into the tables at chosen times, because the time and the operator decide which shift a
 * row belongs to. A test then closes ann's shift at noon, reads it back by its cash-up id and
 * compares it currency by currency. The second test adds a refund and a void before the count and
 * follows them into the printed rows. The last needs no database and checks the lists of notes and
 * coins and their totals.
 */
#include "history/shiftReport.h"
#include "schema/SchemaFixture.h"
#include "shop/cashUp.h"
#include "shop/denominations.h"
#include "shop/sessionLedger.h"
#include "shop/shiftFigures.h"

namespace {

// Puts a time such as "09:30:00" on the one day the tests share, so rows and expectations can't
// drift onto different dates.
QDateTime At(const char* ATime)
{
    return QDateTime(QDate(2026, 3, 9), QTime::fromString(QString::fromLatin1(ATime)));
}

// ann (1) and bob (2) on the 9th. ann: a deposit of 10.00 EUR whose session pays 6.85 of
// calls and a coffee of 1.20, less a discount of 0.50, rounded up 0.05 (7.60 due, 2.40 of
// the deposit given back); a session paid 5.00 for 3.10 (calls 3.12 rounded down 0.02);
// a deposit of 20 leva whose session pays 15.00 and 2.00 of extras less 1.50 off (4.50
// given back); a deposit of 5.00 EUR still held. Her count at 12:00 closes that shift;
// she is paid 1.00 at 13:00 in the next. bob takes 2.00 and a deposit of 7.00 meanwhile.
class ShiftFiguresTest : public SchemaFixture
{
protected:
    ShiftFiguresTest()
    {
        run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS) values (1, 'ann', 'x')");
        run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS) values (2, 'bob', 'x')");
        // Sessions 11 to 15 are ann's and 21 is bob's. 14 never gets a payment, and 15 is paid
        // only after the noon count.
        for (const auto& [session, op] : {std::pair{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {21, 2}})
            run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, BOOTH_NUM)"
                " values (:S, :O, 1, 0, '2026-03-09 08:00:00', '2026-03-09 08:30:00', 'booth01')",
                {{"S", session}, {"O", op}});
        int call = 0;
        // Session 11 is listed twice and so has two calls, while 14 has none. The closed shift
        // should count 2 + 1 + 1 = 4 calls for sessions 11, 12 and 13, and the calls of 15 and 21
        // belong to other shifts.
        for (int session : {11, 11, 12, 13, 15, 21})
            run("insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
                " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
                " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                " values (:C, :S, '2026-03-09 08:10:00', 60, 60, 0, 0, 1, 1, 0, 0, 0, 0)",
                {{"C", ++call}, {"S", session}});
        Deposit(1, 11, 1, "09:00:00", 10, "EUR");
        Deposit(2, 13, 1, "11:00:00", 20, "BGN");
        // No payment ever uses this deposit, so its 5.00 stays in the drawer and raises what the
        // noon count expects.
        Deposit(3, 14, 1, "11:45:00", 5, "EUR");
        Deposit(4, 21, 2, "10:20:00", 7, "EUR");
        // session, operator, paid at, calls, extras, rounding, discount, due, deposit, paid, change, refund, currency
        Payment(1, 11, 1, "09:30:00", {6.85, 1.20, 0.05, 0.50, 7.60, 10, 0, 0, 2.40}, "EUR");
        // 3.12 less 0.02 of rounding is 3.10 due; 5 handed over less 1.90 of change leaves the
        // same 3.10 in the drawer.
        Payment(2, 12, 1, "10:00:00", {3.12, 0, -0.02, 0, 3.10, 0, 5, 1.90, 0}, "EUR");
        // 15 + 2 - 1.50 = 15.50 due, covered by the deposit of 20, so nothing is paid now and 4.50
        // goes back.
        Payment(3, 13, 1, "11:30:00", {15, 2, 0, 1.50, 15.50, 20, 0, 0, 4.50}, "BGN");
        Payment(4, 21, 2, "10:15:00", {2, 0, 0, 0, 2, 0, 2, 0, 0}, "EUR");
        // An hour after the count: this must appear in ann's second shift and not in her first.
        Payment(5, 15, 1, "13:00:00", {1, 0, 0, 0, 1, 0, 1, 0, 0}, "EUR");
    }

    // ATime becomes TAKEN_AT, which places the deposit in a shift whatever the times of its
    // session are. Ids are given by hand and must be unique.
    void Deposit(int AId, int ASession, int AOperator, const char* ATime, double AAmount, const char* ACurrency)
    {
        run("insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)"
            " values (:I, :S, :O, :T, :A, :C)",
            {{"I", AId}, {"S", ASession}, {"O", AOperator}, {"T", At(ATime)}, {"A", AAmount}, {"C", ACurrency}});
    }

    // AAmounts is read by position and needs nine values: calls, extras, rounding, discount, due,
    // deposit, paid, change and refund. They fill :A0 to :A8, so a value left out would shift the
    // others into the wrong columns and leave :A8 without one.
    void Payment(int AId, int ASession, int AOperator, const char* ATime, const QList<double>& AAmounts,
                 const char* ACurrency)
    {
        QVariantMap params{{"I", AId}, {"S", ASession}, {"O", AOperator}, {"T", At(ATime)}, {"C", ACurrency}};
        for (int n = 0; n < AAmounts.size(); ++n)
            params.insert(QStringLiteral("A%1").arg(n), AAmounts[n]);
        run("insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
            " ROUNDING_LOCAL, DISCOUNT_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL,"
            " CURRENCY_CODE) values (:I, :S, :O, :T, :A0, :A1, :A2, :A3, :A4, :A5, :A6, :A7, :A8, :C)",
            params);
    }
};

// payments, calls, extras, rounding, discounts, paid less change, deposits held, given back, expected
QList<double> Figures(const TShiftMoney& AMoney)
{
    // The lists are compared with plain ==, without a tolerance, so the sums must come out as the
    // very doubles written in the tests; 0.05 - 0.02 has to equal 0.03 exactly. Voids and refunds
    // are not in the list and need a check of their own.
    return {double(AMoney.Payments), AMoney.CallsLocal, AMoney.ExtrasLocal, AMoney.RoundingLocal, AMoney.DiscountsLocal,
            AMoney.PaidLocal, AMoney.DepositsTakenLocal, AMoney.DepositsGivenBackLocal, AMoney.ExpectedLocal};
}

} // namespace

TEST_F(ShiftFiguresTest, AClosedShiftHasTheHandFiguresOfItsOperatorInEachCurrencyAndItsCountByPiece)
{
    // 10 + 5 + 0.50 + 0.10 + 0.05 counted: 15.65 of the 15.70 expected.
    const TCashUp cashUp = CashUp::CloseShift(*database, 1, "EUR", {{10, 1}, {5, 1}, {0.50, 1}, {0.10, 1}, {0.05, 1}},
                                              At("12:00:00"));
    // 5.00 less 1.90 of change is 3.10; with deposits of 10 and 5 and less the 2.40 given back,
    // that is 15.70. Leva don't enter into it, as the count is in euro.
    EXPECT_DOUBLE_EQ(cashUp.ExpectedLocal, 15.70);
    EXPECT_DOUBLE_EQ(cashUp.CountedLocal, 15.65);

    // Read back by id, so the checks below are on what the cash-up stored and not on the object
    // CloseShift returned.
    const TShiftFigures shift = TShiftFigures::OfCashUp(*database, cashUp.CashUpId);
    EXPECT_EQ(shift.Username, "ann");
    EXPECT_EQ(shift.ShiftNo, 1);
    EXPECT_FALSE(shift.From.isValid()) << "her first shift";
    EXPECT_EQ(shift.To, At("12:00:00"));
    EXPECT_TRUE(shift.Closed);
    EXPECT_EQ(shift.Calls, 4) << "the calls of the three sessions she was paid for";
    ASSERT_EQ(shift.Money.size(), 2);
    EXPECT_EQ(shift.Money[0].CurrencyCode, "EUR") << "the count's currency first";
    // Payments 1 and 2: calls 6.85 + 3.12 = 9.97, rounding 0.05 - 0.02 = 0.03, deposits 10 + 5 =
    // 15. The last figure is 3.10 + 15.00 - 2.40 = 15.70.
    EXPECT_EQ(Figures(shift.Money[0]), QList<double>({2, 9.97, 1.20, 0.03, 0.50, 3.10, 15.00, 2.40, 15.70}));
    EXPECT_EQ(shift.Money[1].CurrencyCode, "BGN");
    // Payment 3 was met by its deposit, so nothing counts as paid and the drawer should hold 20.00
    // - 4.50 = 15.50 leva.
    EXPECT_EQ(Figures(shift.Money[1]), QList<double>({1, 15.00, 2.00, 0, 1.50, 0, 20.00, 4.50, 15.50}));
    EXPECT_EQ(shift.CountCurrency, "EUR");
    EXPECT_DOUBLE_EQ(shift.ExpectedLocal, 15.70);
    EXPECT_DOUBLE_EQ(shift.CountedLocal, 15.65);
    // Counted less expected, 15.65 - 15.70: a shortage is negative.
    EXPECT_DOUBLE_EQ(shift.DifferenceLocal, -0.05);
    ASSERT_EQ(shift.Denominations.size(), 5);
    EXPECT_DOUBLE_EQ(shift.Denominations[0].FaceValue, 10);
    EXPECT_DOUBLE_EQ(shift.Denominations[4].FaceValue, 0.05);
    // The journal keeps the pieces as number x face value with two decimals, in the order they
    // were counted. The text is compared as a whole, so a change of its format shows up here.
    EXPECT_EQ(value("select AFTER_VALUE from JOURNAL where KIND = 'cash-up'").toString(),
              "COUNTED_LOCAL=15.65; DIFFERENCE_LOCAL=-0.05; CURRENCY_CODE=EUR;"
              " PIECES=1x10.00 1x5.00 1x0.50 1x0.10 1x0.05");
    // The list goes by operator as well as by day: bob has no count, so his is empty for the same
    // date.
    EXPECT_EQ(TShiftFigures::CashUpsClosedOn(*database, 1, QDate(2026, 3, 9)), QList<int>({cashUp.CashUpId}));
    EXPECT_TRUE(TShiftFigures::CashUpsClosedOn(*database, 2, QDate(2026, 3, 9)).isEmpty());

    // Her next shift starts at the count; bob's is his own.
    const TShiftFigures next = TShiftFigures::OfOpenShift(*database, 1, At("18:00:00"));
    EXPECT_EQ(next.ShiftNo, 2);
    // The new shift begins at the very moment of the last count, so no time falls between the two.
    EXPECT_EQ(next.From, At("12:00:00"));
    EXPECT_FALSE(next.Closed);
    EXPECT_EQ(next.Calls, 1);
    ASSERT_EQ(next.Money.size(), 1);
    // Payment 5 alone falls here. The 5.00 still held for session 14 is not taken again: it was
    // part of the first shift's 15.00, and deposits are 0 in this one.
    EXPECT_EQ(Figures(next.Money[0]), QList<double>({1, 1, 0, 0, 0, 1, 0, 0, 1}));
    const TShiftFigures bob = TShiftFigures::OfOpenShift(*database, 2, At("18:00:00"));
    EXPECT_EQ(bob.Calls, 1);
    // 2.00 paid and 7.00 held make 9.00. Ann's count at noon has not cut bob's shift, whose rows
    // are from before it.
    EXPECT_EQ(Figures(bob.MoneyIn("EUR")), QList<double>({1, 2, 0, 0, 0, 2, 7, 0, 9}));
    // Asking for a currency in which the shift has no money gives a row of zeros, not an error.
    EXPECT_EQ(Figures(bob.MoneyIn("BGN")), QList<double>({0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The same two shifts with money given back: bob voids ann's payment of 3.10 at 11:50 (the
// whole of it), ann refunds 1.00 of bob's payment of 2.00 at 11:40, both authorised by
// root. Each comes out of the drawer of whoever gave it back: ann's count at 12:00 expects
// 15.70 - 1.00 = 14.70 EUR, bob's shift 2.00 + 7.00 - 3.10 = 5.90 EUR, and their report
// says so line by line.
TEST_F(ShiftFiguresTest, AVoidAndARefundComeOutOfTheDrawerOfWhoeverGaveThemBack)
{
    // Ann and bob were added without administrator's rights, so a third operator is needed to
    // authorise; operator 3 is passed as AuthorisedBy below.
    run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (3, 'root', 'x', 1)");
    TSessionLedger ledger(*database);
    // OperatorID is the one who gives the money back and decides whose drawer it leaves;
    // AuthorisedBy only permits it. CorrectedAt decides the shift, so both corrections are dated
    // before the noon count.
    const auto correct = [&ledger](int APayment, TCorrectionKind AKind, double AAmount, int AOperator, const char* ATime) {
        TPaymentCorrection correction;
        correction.PaymentID = APayment;
        correction.Kind = AKind;
        correction.AmountLocal = AAmount;
        correction.Reason = "at the counter";
        correction.OperatorID = AOperator;
        correction.AuthorisedBy = 3;
        correction.CorrectedAt = At(ATime);
        return ledger.Correct(correction);
    };
    ASSERT_EQ(correct(4, TCorrectionKind::Refund, 1.00, 1, "11:40:00"), TCorrectionResult::Stored);
    // The amount passed is 0, yet 3.10 is what leaves bob's drawer: a void takes its sum from the
    // payment. Both corrections must succeed, or none of the figures below would hold.
    ASSERT_EQ(correct(2, TCorrectionKind::Void, 0, 2, "11:50:00"), TCorrectionResult::Stored);

    // This time the count is handed over as one total instead of by piece. It equals what is
    // expected, so the difference is 0.
    const TCashUp cashUp = CashUp::CloseShift(*database, 1, "EUR", 14.70, At("12:00:00"));
    EXPECT_DOUBLE_EQ(cashUp.ExpectedLocal, 14.70);
    EXPECT_DOUBLE_EQ(cashUp.DifferenceLocal, 0);
    const TShiftFigures ann = TShiftFigures::OfCashUp(*database, cashUp.CashUpId);
    const TShiftFigures bob = TShiftFigures::OfOpenShift(*database, 2, At("18:00:00"));
    const TShiftMoney annEuro = ann.MoneyIn("EUR");
    const TShiftMoney bobEuro = bob.MoneyIn("EUR");
    // The list differs from that of the first test in its last figure alone: 15.70 less the 1.00
    // ann refunded.
    EXPECT_EQ(Figures(annEuro), QList<double>({2, 9.97, 1.20, 0.03, 0.50, 3.10, 15.00, 2.40, 14.70}))
        << "her payment voided by bob stays taken in her shift";
    // Number and sum of the voids, then of the refunds. The void of ann's payment is not in her
    // figures, because bob made it.
    EXPECT_EQ(QList<double>({double(annEuro.Voids), annEuro.VoidedLocal, double(annEuro.Refunds), annEuro.RefundedLocal}),
              QList<double>({0, 0, 1, 1.00}));
    // Bob's payment still stands at 2.00 although ann refunded half of it; his 5.90 is 2.00 + 7.00
    // - 3.10.
    EXPECT_EQ(Figures(bobEuro), QList<double>({1, 2, 0, 0, 0, 2, 7, 0, 5.90}));
    EXPECT_EQ(QList<double>({double(bobEuro.Voids), bobEuro.VoidedLocal, double(bobEuro.Refunds), bobEuro.RefundedLocal}),
              QList<double>({1, 3.10, 0, 0}));
    EXPECT_EQ(Figures(ann.MoneyIn("BGN")), QList<double>({1, 15.00, 2.00, 0, 1.50, 0, 20.00, 4.50, 15.50}))
        << "the other currency is untouched";

    const QLocale previous;
    // The rows are text with amounts in it, so they are made under the C locale, where 1.00 has a
    // dot whatever the machine's settings.
    QLocale::setDefault(QLocale::c());
    TShiftReport report;
    report.Shifts = {ann, bob};
    const auto rowsOf = [&report](const TShiftFigures& AShift) {
        QStringList rows;
        for (const auto& [caption, value] : report.Rows(AShift))
            rows.append(caption + ": " + value);
        return rows;
    };
    const QStringList annRows = rowsOf(ann);
    const QStringList bobRows = rowsOf(bob);
    // The default locale belongs to the whole process, so it is put back as soon as the texts are
    // made and before any check.
    QLocale::setDefault(previous);
    // The list's contains() compares whole rows, so "Voids: 0" can't be met by part of a longer
    // row. The order of the rows is not checked.
    for (const char* line : {"Voids: 0", "Refunds: 1", "Given back by refunds: 1.00 \u20AC",
                             "Expected in the drawer: 14.70 \u20AC", "Counted: 14.70 \u20AC", "Difference: 0.00 \u20AC"})
        EXPECT_TRUE(annRows.contains(QString::fromUtf8(line)))
            << line << "\n" << annRows.join("\n").toStdString();
    for (const char* line : {"Voids: 1", "Given back by voids: 3.10 \u20AC", "Refunds: 0",
                             "Expected in the drawer: 5.90 \u20AC"})
        EXPECT_TRUE(bobRows.contains(QString::fromUtf8(line))) << line << "\n" << bobRows.join("\n").toStdString();
}

// A count by piece totals in whole cents; a currency whose notes and coins are not known
// here is counted as a total.
TEST(Denominations, PiecesTotalInWholeCentsAndEachCounterCurrencyHasItsOwn)
{
    const struct
    {
        const char* name;
        QList<TDenominationCount> counts;
        double total;
    } cases[] = {
        {"nothing", {}, 0},
        {"a hundred coins of 0.10", {{0.10, 100}}, 10.00},
        {"three of 0.01 and seven of 0.02", {{0.01, 3}, {0.02, 7}}, 0.17},
        {"notes and coins", {{50, 2}, {20, 1}, {0.50, 3}, {0.05, 1}}, 121.55},
    };
    // For the last case, 2 x 50 + 20 + 3 x 0.50 + 0.05 = 121.55.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CountedTotal(c.counts), c.total) << c.name;
    EXPECT_EQ(Denominations("EUR").size(), 15);
    EXPECT_EQ(Denominations("EUR").first(), 500);
    EXPECT_EQ(Denominations("BGN"), QList<double>({100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05, 0.02, 0.01}));
    EXPECT_TRUE(Denominations("XAF").isEmpty());
    for (const char* code : {"EUR", "BGN", "RON", "USD", "GBP", "MAD"}) {
        const QList<double> faces = Denominations(code);
        // Read from the back the faces must ascend, which is the same as largest first from the
        // front.
        EXPECT_TRUE(std::is_sorted(faces.rbegin(), faces.rend())) << code << ": largest first";
    }
}
