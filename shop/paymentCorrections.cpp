/*
 * Stores voids and refunds as rows of PAYMENT_CORRECTIONS, leaving the PAYMENTS row itself
 * unchanged, and works out what is left of a payment from the two tables. Payment and Store share
 * ReadPayment, but Store reads inside its own write transaction rather than relying on figures its
 * caller fetched earlier. It checks the amount, inserts under matching conditions in SQL, adds the
 * journal entry and commits. Only the result Stored has passed that commit; every other result
 * returns before it.
 */
#include "shop/paymentCorrections.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/checkoutTotals.h"
#include "shop/counterMoney.h"

namespace {

// A cent's fraction: amounts are whole cents held in doubles.
constexpr double CentTolerance = 1e-6;

QString AmountText(double AValue)
{
    return QString::number(AValue, 'f', 2);
}

// Session and operator are left joined, so the payment is found even if either is missing; the
// session then reads as 0 and the booth or user name as empty. No value comes back only when the
// payment itself does not exist.
std::optional<TCorrectablePayment> ReadPayment(db::Database& ADatabase, db::Transaction& ATransaction, int APaymentID)
{
    db::Query read(ADatabase, ATransaction);
    // KIND 1 marks a void, and one such row is enough to set Voided. The coalesce turns the null
    // sum of a payment without corrections into 0.
    read.setSql(QStringLiteral(
        "select p.PAYMENT_ID, p.SESSION_ID, s.BOOTH_NUM, p.PAID_AT, o.USERNAME, p.CURRENCY_CODE, p.DUE_LOCAL,"
        " (select coalesce(sum(c.AMOUNT_LOCAL), 0) from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID),"
        " (select count(*) from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID and c.KIND = 1),"
        " (select count(*) from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID)"
        " from PAYMENTS p left join SESSIONS s on s.SESSION_ID = p.SESSION_ID"
        " left join OPERATORS o on o.OPERATOR_ID = p.OPERATOR_ID where p.PAYMENT_ID = :PAYMENT_ID"));
    read.setParam(QStringLiteral("PAYMENT_ID"), APaymentID);
    read.exec();
    std::optional<TCorrectablePayment> found;
    if (read.next()) {
        TCorrectablePayment payment;
        payment.PaymentID = read.value(0).toInt();
        payment.SessionID = read.value(1).toInt();
        payment.BoothNum = read.value(2).toString();
        payment.PaidAt = read.value(3).toDateTime();
        payment.TakenBy = read.value(4).toString();
        payment.CurrencyCode = read.value(5).toString();
        payment.PaidLocal = read.value(6).toDouble();
        // Sums of doubles drift, as 0.1 + 0.2 gives 0.30000000000000004, so the sum goes through
        // Cents before it is compared.
        payment.GivenBackLocal = Cents(read.value(7).toDouble());
        payment.Voided = read.value(8).toInt() > 0;
        payment.Corrections = read.value(9).toInt();
        found = payment;
    }
    read.close();
    return found;
}

} // namespace

// After a void nothing is left, whatever the sums say. Otherwise 20.00 paid and 5.50 given back
// leave 14.50.
double TCorrectablePayment::LeftLocal() const
{
    return Voided ? 0 : Cents(PaidLocal - GivenBackLocal);
}

namespace PaymentCorrections {

// The transaction ends here, so the figures can be out of date once another counter corrects the
// payment; Store reads them again for that reason.
std::optional<TCorrectablePayment> Payment(db::Database& ADatabase, int APaymentID)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    std::optional<TCorrectablePayment> payment = ReadPayment(ADatabase, read, APaymentID);
    read.commit();
    return payment;
}

TCorrectionResult Store(db::Database& ADatabase, const TPaymentCorrection& ACorrection)
{
    // One snapshot: what is left is read as the correction's number is taken.
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    // A payment that does not exist gets the same answer as a voided one.
    const std::optional<TCorrectablePayment> payment = ReadPayment(ADatabase, write, ACorrection.PaymentID);
    if (!payment || payment->Voided)
        return TCorrectionResult::Voided;
    const bool isVoid = ACorrection.Kind == TCorrectionKind::Void;
    // A void ignores AmountLocal and takes all that is left, which may be 0 once refunds have used
    // up the payment.
    const double amount = isVoid ? payment->LeftLocal() : Cents(ACorrection.AmountLocal);
    // With 14.50 left, a refund of 14.50 passes even if its double lies a hair above, while 14.51
    // is refused. Zero and negative refunds get this result too.
    if (!isVoid && (amount <= 0 || amount > payment->LeftLocal() + CentTolerance))
        return TCorrectionResult::AboveWhatIsLeft;

    db::Query insert(ADatabase, write);
    // The select yields a row only if all its conditions hold, so a refusal inserts nothing. The
    // number is the count so far plus one: after two corrections the next is 3. Two snapshots open
    // at once can arrive at the same number. The casts give the parameters a type, which Firebird
    // cannot infer in a select list.
    insert.setSql(QStringLiteral(
        "insert into PAYMENT_CORRECTIONS (CORRECTION_ID, PAYMENT_ID, CORRECTION_NO, KIND, AMOUNT_LOCAL, CURRENCY_CODE,"
        " REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTED_AT)"
        " select next value for GEN_PAYMENT_CORRECTION_ID, p.PAYMENT_ID,"
        " (select count(*) + 1 from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID),"
        " cast(:KIND as smallint), cast(:AMOUNT_LOCAL as double precision), p.CURRENCY_CODE,"
        " cast(:REASON as varchar(200)), cast(:OPERATOR_ID as integer), cast(:AUTHORISED_BY as integer),"
        " cast(:CORRECTED_AT as timestamp) from PAYMENTS p where p.PAYMENT_ID = :PAYMENT_ID"
        " and not exists (select 1 from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID and c.KIND = 1)"
        " and cast(:AMOUNT_LOCAL as double precision) <= p.DUE_LOCAL"
        " - (select coalesce(sum(c.AMOUNT_LOCAL), 0) from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID)"
        " + cast(:TOLERANCE as double precision)"
        " and exists (select 1 from OPERATORS o where o.OPERATOR_ID = :AUTHORISED_BY and o.IS_ADMIN = 1"
        " and o.ACTIVE = 1)"));
    insert.setParam(QStringLiteral("PAYMENT_ID"), ACorrection.PaymentID);
    insert.setParam(QStringLiteral("KIND"), int(ACorrection.Kind));
    insert.setParam(QStringLiteral("AMOUNT_LOCAL"), amount);
    // Trimmed before it is cut, so that leading spaces do not use up the length. ReasonLength has
    // to stay within the varchar(200) of the cast.
    insert.setParam(QStringLiteral("REASON"), ACorrection.Reason.trimmed().left(ReasonLength));
    insert.setParam(QStringLiteral("OPERATOR_ID"), ACorrection.OperatorID);
    // The last condition of the insert asks that this operator be an active administrator;
    // OPERATOR_ID is recorded without such a test.
    insert.setParam(QStringLiteral("AUTHORISED_BY"), ACorrection.AuthorisedBy);
    insert.setParam(QStringLiteral("CORRECTED_AT"), ACorrection.CorrectedAt);
    insert.setParam(QStringLiteral("TOLERANCE"), CentTolerance);
    try {
        insert.exec();
    } catch (const db::DatabaseError& failure) {
        // A number taken by another correction comes back as a result the caller can handle; other
        // database errors are thrown on.
        if (db::isDuplicateKey(failure))
            return TCorrectionResult::Elsewhere;
        throw;
    }
    // The payment and its bound were read in this very snapshot: only the authority is left.
    if (insert.rowsAffected() == 0)
        return TCorrectionResult::NotAuthorised;
    insert.close();

    const QString kind = QString::fromLatin1(isVoid ? JournalKind::PaymentVoid : JournalKind::PaymentRefund);
    // Written in the correction's transaction, so both are stored or neither is. With 5.50 given
    // back before, a refund of 4.00 records GIVEN_BACK_LOCAL=9.50. The reason is filled in last,
    // because a later arg() would replace a marker such as %1 typed into it.
    Journal::Append(write, {kind, ACorrection.OperatorID,
                            CounterMoney::PaymentSubject(payment->SessionID, payment->PaymentID),
                            QStringLiteral("PAID_LOCAL=%1; GIVEN_BACK_LOCAL=%2")
                                .arg(AmountText(payment->PaidLocal), AmountText(payment->GivenBackLocal)),
                            QStringLiteral("AMOUNT_LOCAL=%1; GIVEN_BACK_LOCAL=%2; CURRENCY_CODE=%3; AUTHORISED_BY=%4;"
                                           " REASON=%5")
                                .arg(AmountText(amount), AmountText(payment->GivenBackLocal + amount), payment->CurrencyCode)
                                .arg(ACorrection.AuthorisedBy)
                                .arg(ACorrection.Reason.trimmed().left(ReasonLength))});
    write.commit();
    return TCorrectionResult::Stored;
}

} // namespace PaymentCorrections
