#include "shop/cashUp.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/checkoutTotals.h"

namespace {

// Money the operator took in the shift, up to and including AUntil: after the last count.
const QString InShift = QStringLiteral(" where OPERATOR_ID = :OPERATOR_ID and CURRENCY_CODE = :CURRENCY_CODE"
                                       " and (cast(:SINCE as timestamp) is null or %1 > :SINCE) and %1 <= :UNTIL");

void BindShift(db::Query& AQuery, int AOperatorID, const QString& ACurrencyCode, const TShiftCash& AShift,
               const QDateTime& AUntil)
{
    AQuery.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
    AQuery.setParam(QStringLiteral("CURRENCY_CODE"), ACurrencyCode);
    AQuery.setParam(QStringLiteral("SINCE"), AShift.Since.isValid() ? QVariant(AShift.Since) : QVariant());
    AQuery.setParam(QStringLiteral("UNTIL"), AUntil);
}

TShiftCash ReadShift(db::Database& ADatabase, db::Transaction& ATransaction, int AOperatorID,
                     const QString& ACurrencyCode, const QDateTime& AUntil)
{
    TShiftCash shift;
    db::Query last(ADatabase, ATransaction);
    last.setSql(QStringLiteral("select max(SHIFT_NO), max(CLOSED_AT) from CASH_UPS where OPERATOR_ID = :OPERATOR_ID"));
    last.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
    last.exec();
    if (last.next() && !last.isNull(0)) {
        shift.ShiftNo = last.value(0).toInt() + 1;
        shift.Since = last.value(1).toDateTime();
    }
    last.close();

    db::Query payments(ADatabase, ATransaction);
    payments.setSql(QStringLiteral("select count(*), coalesce(sum(PAID_LOCAL - CHANGE_LOCAL), 0),"
                                   " coalesce(sum(REFUND_LOCAL), 0), coalesce(sum(DISCOUNT_LOCAL), 0),"
                                   " coalesce(sum(ROUNDING_LOCAL), 0), count(*) - count(SESSION_ID),"
                                   " coalesce(sum(EXTRAS_LOCAL), 0) from PAYMENTS")
                    + InShift.arg(QStringLiteral("PAID_AT")));
    BindShift(payments, AOperatorID, ACurrencyCode, shift, AUntil);
    payments.exec();
    payments.next();
    shift.Payments = payments.value(0).toInt();
    shift.PaidLocal = Cents(payments.value(1).toDouble());
    shift.RefundsLocal = Cents(payments.value(2).toDouble());
    shift.DiscountsLocal = Cents(payments.value(3).toDouble());
    shift.RoundingLocal = Cents(payments.value(4).toDouble());
    shift.CounterSales = payments.value(5).toInt();
    shift.ExtrasLocal = Cents(payments.value(6).toDouble());
    payments.close();

    db::Query deposits(ADatabase, ATransaction);
    deposits.setSql(QStringLiteral("select coalesce(sum(AMOUNT_LOCAL), 0) from SESSION_DEPOSITS")
                    + InShift.arg(QStringLiteral("TAKEN_AT")));
    BindShift(deposits, AOperatorID, ACurrencyCode, shift, AUntil);
    deposits.exec();
    deposits.next();
    shift.DepositsLocal = Cents(deposits.value(0).toDouble());
    deposits.close();

    shift.ExpectedLocal = Cents(shift.PaidLocal + shift.DepositsLocal - shift.RefundsLocal);
    return shift;
}

} // namespace

namespace CashUp {

TShiftCash OpenShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, const QDateTime& AUntil)
{
    db::Transaction read(ADatabase, db::Transaction::ReadSnapshot);
    TShiftCash shift = ReadShift(ADatabase, read, AOperatorID, ACurrencyCode, AUntil);
    read.commit();
    return shift;
}

TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, double ACountedLocal,
                   const QDateTime& AClosedAt)
{
    // One snapshot: the count is stored against the very figures it was read with.
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    TCashUp cashUp;
    cashUp.Shift = ReadShift(ADatabase, write, AOperatorID, ACurrencyCode, AClosedAt);
    cashUp.ClosedAt = AClosedAt;
    cashUp.CountedLocal = Cents(ACountedLocal);
    cashUp.DifferenceLocal = Cents(cashUp.CountedLocal - cashUp.Shift.ExpectedLocal);
    db::Query insert(ADatabase, write);
    insert.setSql(QStringLiteral(
        "insert into CASH_UPS (CASH_UP_ID, OPERATOR_ID, SHIFT_NO, SHIFT_START, CLOSED_AT, CURRENCY_CODE, EXPECTED_LOCAL,"
        " COUNTED_LOCAL, DIFFERENCE_LOCAL) values (next value for GEN_CASH_UP_ID, :OPERATOR_ID, :SHIFT_NO, :SHIFT_START,"
        " :CLOSED_AT, :CURRENCY_CODE, :EXPECTED_LOCAL, :COUNTED_LOCAL, :DIFFERENCE_LOCAL)"));
    insert.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
    insert.setParam(QStringLiteral("SHIFT_NO"), cashUp.Shift.ShiftNo);
    insert.setParam(QStringLiteral("SHIFT_START"), cashUp.Shift.Since.isValid() ? QVariant(cashUp.Shift.Since) : QVariant());
    insert.setParam(QStringLiteral("CLOSED_AT"), AClosedAt);
    insert.setParam(QStringLiteral("CURRENCY_CODE"), ACurrencyCode);
    insert.setParam(QStringLiteral("EXPECTED_LOCAL"), cashUp.Shift.ExpectedLocal);
    insert.setParam(QStringLiteral("COUNTED_LOCAL"), cashUp.CountedLocal);
    insert.setParam(QStringLiteral("DIFFERENCE_LOCAL"), cashUp.DifferenceLocal);
    insert.exec();
    const auto amount = [](double AValue) { return QString::number(AValue, 'f', 2); };
    Journal::Append(write, {QString::fromLatin1(JournalKind::CashUp), AOperatorID,
                            QStringLiteral("OPERATOR_ID=%1; SHIFT_NO=%2").arg(AOperatorID).arg(cashUp.Shift.ShiftNo),
                            QStringLiteral("EXPECTED_LOCAL=%1").arg(amount(cashUp.Shift.ExpectedLocal)),
                            QStringLiteral("COUNTED_LOCAL=%1; DIFFERENCE_LOCAL=%2; CURRENCY_CODE=%3")
                                .arg(amount(cashUp.CountedLocal), amount(cashUp.DifferenceLocal), ACurrencyCode)});
    write.commit();
    return cashUp;
}

} // namespace CashUp
