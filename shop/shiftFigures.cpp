/*
 * Adds up what an operator took and gave back during a shift, currency by currency, and what the
 * drawer should therefore hold. A stored cash-up and a shift still open differ in where their
 * bounds come from; both then go through ReadMoney, which needs the operator, From, To and, for
 * its sorting, CountCurrency set beforehand. The bounds and the sums are read in the same
 * transaction, so that they belong together.
 */
#include "shop/shiftFigures.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/checkoutTotals.h"
#include "shop/paymentCorrections.h"

#include <algorithm>

namespace {

// The operator's money after the count before and up to and including the shift's end,
// as the cash-up reads it.
const QString ShiftMoney = QStringLiteral(" where OPERATOR_ID = :OPERATOR_ID"
                                       " and (cast(:SINCE as timestamp) is null or %1 > :SINCE) and %1 <= :UNTIL");

// Fills the three parameters of ShiftMoney, so it fits any query built with that condition. The
// start is excluded and the end included: a payment stamped exactly at an 18:00 count belongs to
// the shift that ends there and not to the next one as well.
void BindShift(db::Query& AQuery, const TShiftFigures& AShift)
{
    AQuery.setParam(QStringLiteral("OPERATOR_ID"), AShift.OperatorId);
    // An invalid From is sent as null, which drops the lower bound: a first shift reaches back to
    // the operator's first payment.
    AQuery.setParam(QStringLiteral("SINCE"), AShift.From.isValid() ? QVariant(AShift.From) : QVariant());
    AQuery.setParam(QStringLiteral("UNTIL"), AShift.To);
}

// Finds the currency's entry or adds one, so a currency seen just in deposits or corrections gets
// its figures too. The reference holds until the next call, as an append may move the list's
// items.
TShiftMoney& MoneyOf(TShiftFigures& AShift, const QString& ACurrencyCode)
{
    for (TShiftMoney& money : AShift.Money)
        if (money.CurrencyCode == ACurrencyCode)
            return money;
    AShift.Money.append(TShiftMoney{ACurrencyCode});
    return AShift.Money.last();
}

void ReadMoney(db::Database& ADatabase, db::Transaction& ATransaction, TShiftFigures& AShift)
{
    db::Query operatorName(ADatabase, ATransaction);
    operatorName.setSql(QStringLiteral("select USERNAME from OPERATORS where OPERATOR_ID = :OPERATOR_ID"));
    operatorName.setParam(QStringLiteral("OPERATOR_ID"), AShift.OperatorId);
    operatorName.exec();
    if (operatorName.next())
        AShift.Username = operatorName.value(0).toString();
    operatorName.close();

    db::Query payments(ADatabase, ATransaction);
    // Paid less change is what stayed in the drawer. count(SESSION_ID) skips nulls, so the
    // difference of the two counts is the payments without a session: 12 payments of which 10 have
    // one make 2 counter sales.
    payments.setSql(QStringLiteral("select CURRENCY_CODE, count(*), sum(CALLS_LOCAL), sum(EXTRAS_LOCAL),"
                                   " sum(ROUNDING_LOCAL), sum(DISCOUNT_LOCAL), sum(PAID_LOCAL - CHANGE_LOCAL),"
                                   " sum(REFUND_LOCAL), count(*) - count(SESSION_ID) from PAYMENTS")
                    + ShiftMoney.arg(QStringLiteral("PAID_AT")) + QStringLiteral(" group by 1"));
    BindShift(payments, AShift);
    payments.exec();
    while (payments.next()) {
        TShiftMoney& money = MoneyOf(AShift, payments.value(0).toString());
        money.Payments = payments.value(1).toInt();
        money.CallsLocal = Cents(payments.value(2).toDouble());
        money.ExtrasLocal = Cents(payments.value(3).toDouble());
        money.RoundingLocal = Cents(payments.value(4).toDouble());
        money.DiscountsLocal = Cents(payments.value(5).toDouble());
        money.PaidLocal = Cents(payments.value(6).toDouble());
        money.DepositsGivenBackLocal = Cents(payments.value(7).toDouble());
        money.CounterSales = payments.value(8).toInt();
    }
    payments.close();

    db::Query deposits(ADatabase, ATransaction);
    // Deposits count by the time they were taken, whenever their session is paid. One taken in
    // this shift and settled in the next is therefore in this drawer's figures.
    deposits.setSql(QStringLiteral("select CURRENCY_CODE, sum(AMOUNT_LOCAL) from SESSION_DEPOSITS")
                    + ShiftMoney.arg(QStringLiteral("TAKEN_AT")) + QStringLiteral(" group by 1"));
    BindShift(deposits, AShift);
    deposits.exec();
    while (deposits.next())
        MoneyOf(AShift, deposits.value(0).toString()).DepositsTakenLocal = Cents(deposits.value(1).toDouble());
    deposits.close();

    db::Query calls(ADatabase, ATransaction);
    // Calls follow the payment of their session, not their own time. With "in", a session paid,
    // voided and paid again within the shift has its calls counted once.
    calls.setSql(QStringLiteral("select count(*) from CALLS c where c.SESSION_ID in (select SESSION_ID from PAYMENTS")
                 + ShiftMoney.arg(QStringLiteral("PAID_AT")) + QStringLiteral(")"));
    BindShift(calls, AShift);
    calls.exec();
    // A bare count(*) gives exactly one row, with 0 when nothing matches, so the result of next()
    // needs no test.
    calls.next();
    AShift.Calls = calls.value(0).toInt();
    calls.close();

    // Given back by the operator, from this operator's drawer, whoever took the payment.
    db::Query corrections(ADatabase, ATransaction);
    corrections.setSql(QStringLiteral("select CURRENCY_CODE, KIND, count(*), sum(AMOUNT_LOCAL) from PAYMENT_CORRECTIONS")
                       + ShiftMoney.arg(QStringLiteral("CORRECTED_AT")) + QStringLiteral(" group by 1, 2"));
    BindShift(corrections, AShift);
    corrections.exec();
    while (corrections.next()) {
        TShiftMoney& money = MoneyOf(AShift, corrections.value(0).toString());
        // Each currency gives at most one row for each kind. A void does not lower PaidLocal,
        // which stays as taken; it is kept apart and subtracted below.
        const bool isVoid = corrections.value(1).toInt() == int(TCorrectionKind::Void);
        (isVoid ? money.Voids : money.Refunds) = corrections.value(2).toInt();
        (isVoid ? money.VoidedLocal : money.RefundedLocal) = Cents(corrections.value(3).toDouble());
    }
    corrections.close();

    // Runs after all the queries, since each of them may add to a currency or bring in a new one.
    // Paid 200, deposits taken 50, deposits given back 10, voided 20 and refunded 5 leave 215
    // expected.
    for (TShiftMoney& money : AShift.Money)
        money.ExpectedLocal = Cents(money.PaidLocal + money.DepositsTakenLocal - money.DepositsGivenBackLocal
                                    - money.VoidedLocal - money.RefundedLocal);
    // The count's currency first, the others as their codes sort.
    std::sort(AShift.Money.begin(), AShift.Money.end(), [&AShift](const TShiftMoney& A, const TShiftMoney& B) {
        // With BGN counted, EUR, USD and BGN come out as BGN, EUR, USD. The codes decide when both
        // or neither are the counted currency, which keeps the order consistent for std::sort.
        const bool aCounted = A.CurrencyCode == AShift.CountCurrency;
        const bool bCounted = B.CurrencyCode == AShift.CountCurrency;
        return aCounted != bCounted ? aCounted : A.CurrencyCode < B.CurrencyCode;
    });
}


} // namespace

// Returns a copy, and for a currency without movements an entry that carries just its code. Unlike
// MoneyOf it adds nothing to the list, so asking does not change the shift.
TShiftMoney TShiftFigures::MoneyIn(const QString& ACurrencyCode) const
{
    for (const TShiftMoney& money : Money)
        if (money.CurrencyCode == ACurrencyCode)
            return money;
    return TShiftMoney{ACurrencyCode};
}

// Each in one snapshot: the money and the count as they were at one moment.
TShiftFigures TShiftFigures::OfCashUp(db::Database& ADatabase, int ACashUpId)
{
    db::Transaction read(ADatabase, db::Transaction::ReadSnapshot);
    TShiftFigures shift;
    db::Query cashUp(ADatabase, read);
    cashUp.setSql(QStringLiteral("select OPERATOR_ID, SHIFT_NO, SHIFT_START, CLOSED_AT, CURRENCY_CODE, EXPECTED_LOCAL,"
                                 " COUNTED_LOCAL, DIFFERENCE_LOCAL from CASH_UPS where CASH_UP_ID = :CASH_UP_ID"));
    cashUp.setParam(QStringLiteral("CASH_UP_ID"), ACashUpId);
    cashUp.exec();
    // An unknown cash-up gives the figures as constructed: Closed is not set and no money is read.
    if (!cashUp.next())
        return shift;
    shift.OperatorId = cashUp.value(0).toInt();
    shift.ShiftNo = cashUp.value(1).toInt();
    shift.From = cashUp.isNull(2) ? QDateTime() : cashUp.value(2).toDateTime();
    shift.To = cashUp.value(3).toDateTime();
    shift.Closed = true;
    shift.CountCurrency = cashUp.value(4).toString();
    // These three are the figures stored with the count. ReadMoney does not touch them; its own
    // expected amounts go into the entries of Money.
    shift.ExpectedLocal = cashUp.value(5).toDouble();
    shift.CountedLocal = cashUp.value(6).toDouble();
    shift.DifferenceLocal = cashUp.value(7).toDouble();
    cashUp.close();

    db::Query pieces(ADatabase, read);
    pieces.setSql(QStringLiteral("select FACE_VALUE, PIECES from CASH_UP_DENOMINATIONS where CASH_UP_ID = :CASH_UP_ID"
                                 " order by FACE_VALUE desc"));
    pieces.setParam(QStringLiteral("CASH_UP_ID"), ACashUpId);
    pieces.exec();
    while (pieces.next())
        shift.Denominations.append({pieces.value(0).toDouble(), pieces.value(1).toInt()});
    pieces.close();

    ReadMoney(ADatabase, read, shift);
    read.commit();
    return shift;
}

// Works in the caller's transaction and does not commit it, so the caller can use the figures
// together with its other work there. The shift starts where the operator's last cash-up closed:
// after shift 6 closed at 18:00, this is shift 7 from 18:00.
TShiftFigures TShiftFigures::OfOpenShift(db::Database& ADatabase, db::Transaction& ATransaction, int AOperatorId,
                                         const QDateTime& AUntil)
{
    TShiftFigures shift;
    shift.OperatorId = AOperatorId;
    shift.To = AUntil;
    db::Query last(ADatabase, ATransaction);
    last.setSql(QStringLiteral("select max(SHIFT_NO), max(CLOSED_AT) from CASH_UPS where OPERATOR_ID = :OPERATOR_ID"));
    last.setParam(QStringLiteral("OPERATOR_ID"), AOperatorId);
    last.exec();
    // max() over no rows still returns a row, of nulls, so it is the null that shows an operator
    // without a cash-up. ShiftNo and From then keep their initial values.
    if (last.next() && !last.isNull(0)) {
        shift.ShiftNo = last.value(0).toInt() + 1;
        shift.From = last.value(1).toDateTime();
    }
    last.close();
    ReadMoney(ADatabase, ATransaction, shift);
    return shift;
}

TShiftFigures TShiftFigures::OfOpenShift(db::Database& ADatabase, int AOperatorId, const QDateTime& AUntil)
{
    db::Transaction read(ADatabase, db::Transaction::ReadSnapshot);
    TShiftFigures shift = OfOpenShift(ADatabase, read, AOperatorId, AUntil);
    read.commit();
    return shift;
}

// A cash-up belongs to the day it was closed: a shift begun in the evening and closed at 01:00 is
// listed under the new day.
QList<int> TShiftFigures::CashUpsClosedOn(db::Database& ADatabase, int AOperatorId, const QDate& ADay)
{
    db::Transaction read(ADatabase, db::Transaction::ReadSnapshot);
    db::Query cashUps(ADatabase, read);
    cashUps.setSql(QStringLiteral("select CASH_UP_ID from CASH_UPS where OPERATOR_ID = :OPERATOR_ID"
                                  " and CLOSED_AT >= :DAY and CLOSED_AT < :NEXT_DAY order by CLOSED_AT"));
    cashUps.setParam(QStringLiteral("OPERATOR_ID"), AOperatorId);
    cashUps.setParam(QStringLiteral("DAY"), QDateTime(ADay, QTime(0, 0)));
    // The next midnight is excluded, so the last fraction of a second before it still counts and a
    // close at 00:00 falls in one day alone.
    cashUps.setParam(QStringLiteral("NEXT_DAY"), QDateTime(ADay.addDays(1), QTime(0, 0)));
    cashUps.exec();
    QList<int> ids;
    while (cashUps.next())
        ids.append(cashUps.value(0).toInt());
    cashUps.close();
    read.commit();
    return ids;
}

