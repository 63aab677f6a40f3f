/*
 * Collects from the database what an invoice or a counter receipt prints. For a session,
 * InvoiceSessionOf repeats ReadAndNumber while another counter locks the row; each try numbers the
 * invoice and reads session and payment in one transaction. For a counter sale, CounterSaleOf
 * reads the seller and the time and draws no number. Both leave the amounts and the extras to
 * ReadPayment, which works in the caller's transaction and leaves the commit to it.
 */
#include "history/InvoiceSession.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/checkoutTotals.h"
#include "shop/sessionLedger.h"

#include <QStringList>
#include <QThread>

namespace {

// A counter that numbers the same session at this moment holds its row for a few
// milliseconds: its commit is waited for this many times before giving up.
constexpr int NumberingAttempts = 10;
// Ten attempts have nine pauses between them, so the pauses add up to 450 ms at most before the
// error reaches the caller.
constexpr int NumberingPauseMs = 50;

// The payment of a session (AKey SESSION_ID) or a counter sale (PAYMENT_ID).
void ReadPayment(db::Database& ADatabase, db::Transaction& ATransaction, const QString& AKey, int AValue,
                 TInvoiceSession& ASession)
{
    // AKey becomes part of the SQL text, so it has to be a column name fixed in the code; only the
    // value is bound. A session's payment must also be listed in LIVE_PAYMENTS, while a payment
    // without a session passes without that check. The fields are read by position below, so the
    // order of the select list matters.
    db::Query payment(ADatabase, ATransaction);
    payment.setSql(QStringLiteral("select PAYMENT_ID, EXTRAS_LOCAL, ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL,"
                                  " CHANGE_LOCAL + REFUND_LOCAL, CURRENCY_CODE, CALLS_LOCAL, DISCOUNT_LOCAL from PAYMENTS"
                                  " where %1 = :KEY and (SESSION_ID is null"
                                  " or PAYMENT_ID in (select PAYMENT_ID from LIVE_PAYMENTS))").arg(AKey));
    payment.setParam(QStringLiteral("KEY"), AValue);
    payment.exec();
    // Without such a payment ASession keeps its defaults: Paid is false and the amounts are 0, as
    // for a session not checked out yet.
    if (!payment.next()) {
        payment.close();
        return;
    }
    const int paymentID = payment.value(0).toInt();
    ASession.Paid = true;
    ASession.ExtrasTotal = payment.value(1).toDouble();
    ASession.Rounding = payment.value(2).toDouble();
    ASession.AmountDue = payment.value(3).toDouble();
    ASession.Deposit = payment.value(4).toDouble();
    ASession.AmountPaid = payment.value(5).toDouble();
    ASession.Change = payment.value(6).toDouble();
    ASession.CurrencyCode = payment.value(7).toString();
    ASession.CallsTotal = payment.value(8).toDouble();
    ASession.Discount = payment.value(9).toDouble();
    payment.close();

    db::Query extras(ADatabase, ATransaction);
    extras.setSql(QStringLiteral("select NAME, PRICE_LOCAL, VAT, QUANTITY, TOTAL_LOCAL from PAYMENT_EXTRAS"
                                 " where PAYMENT_ID = :PAYMENT_ID order by PAYMENT_EXTRA_ID"));
    extras.setParam(QStringLiteral("PAYMENT_ID"), paymentID);
    extras.exec();
    QStringList lines;
    while (extras.next()) {
        const TExtraLine line{extras.value(0).toString(), extras.value(1).toDouble(), extras.value(2).toDouble(),
                              extras.value(3).toInt()};
        // More than one: how many at the price of one, which make the line's stored total.
        const QString name = line.Quantity > 1 ? QStringLiteral("%1, %2 x %3").arg(line.Name).arg(line.Quantity)
                                                     .arg(QString::number(line.UnitLocal(), 'f', 2))
                                               : line.Name;
        // Two coffees at 1.20 with a stored total of 2.40 give "Coffee, 2 x 1.20", a tab and
        // "2.40"; a single one gives "Coffee", a tab and "1.20". QString::number writes a decimal
        // point whatever the locale.
        lines.append(name + QLatin1Char('\t') + QString::number(extras.value(4).toDouble(), 'f', 2));
    }
    extras.close();
    // The line break stands only between lines, so the last one has none and a payment without
    // extras gives an empty text.
    ASession.Extras = lines.join(QStringLiteral("\r\n"));
}

TInvoiceSession ReadAndNumber(db::Database& ADatabase, int ASessionID)
{
    db::Transaction transaction(ADatabase, db::Transaction::WriteCommitted);
    // Numbered before the session is read, so that the select below finds the number in INVOICE_NO
    // even when it was drawn just now. The result tells a first invoice from a reprint.
    const bool numberedNow = TSessionLedger::NumberInvoice(ADatabase, transaction, ASessionID);

    db::Query session(ADatabase, transaction);
    // The left join keeps a session whose operator is not found. In SQL a null part would make the
    // whole name null, hence the coalesce; trim drops the space left by a missing part, and with
    // both missing the name is empty and USERNAME is taken.
    session.setSql(QStringLiteral("select s.BOOTH_NUM, s.START_DATE, s.STOP_DATE, s.INVOICE_NO,"
                                  " o.USERNAME, trim(coalesce(o.FIRSTNAME, '') || ' ' || coalesce(o.LASTNAME, '')) as FULL_NAME"
                                  " from SESSIONS s left join OPERATORS o on o.OPERATOR_ID = s.OPERATOR_ID"
                                  " where s.SESSION_ID = :SESSION_ID"));
    session.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    session.exec();
    TInvoiceSession result;
    if (session.next()) {
        result.BoothNum = session.value(QStringLiteral("BOOTH_NUM")).toString();
        const QString fullName = session.value(QStringLiteral("FULL_NAME")).toString();
        result.Operator = fullName.isEmpty() ? session.value(QStringLiteral("USERNAME")).toString() : fullName;
        result.StartDate = session.value(QStringLiteral("START_DATE")).toDateTime();
        result.StopDate = session.value(QStringLiteral("STOP_DATE")).toDateTime();
        result.InvoiceNo = session.value(QStringLiteral("INVOICE_NO")).toLongLong();
        result.Copy = !numberedNow;
    }
    session.close();
    ReadPayment(ADatabase, transaction, QStringLiteral("SESSION_ID"), ASessionID, result);
    // Until this commit other counters cannot see the new number.
    transaction.commit();
    return result;
}

} // namespace

TInvoiceSession InvoiceSessionOf(db::Database& ADatabase, int ASessionID)
{
    // The loop has no condition of its own: it ends by returning the session or by passing the
    // error on. Each attempt starts a new transaction, and errors other than a write conflict are
    // passed on at once.
    for (int attempt = 1;; ++attempt) {
        try {
            return ReadAndNumber(ADatabase, ASessionID);
        } catch (const db::DatabaseError& failure) {
            // The row is locked by that other counter's transaction.
            if (!db::isWriteConflict(failure) || attempt == NumberingAttempts)
                throw;
            QThread::msleep(NumberingPauseMs);
        }
    }
}

// InvoiceNo stays 0 and both dates are the time of payment. CounterSale is set before the row is
// looked up, so a payment that is not found still comes back marked as a counter sale, with Paid
// false.
TInvoiceSession CounterSaleOf(db::Database& ADatabase, int APaymentID)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query sale(ADatabase, read);
    sale.setSql(QStringLiteral("select p.PAID_AT, o.USERNAME,"
                               " trim(coalesce(o.FIRSTNAME, '') || ' ' || coalesce(o.LASTNAME, '')) as FULL_NAME"
                               " from PAYMENTS p left join OPERATORS o on o.OPERATOR_ID = p.OPERATOR_ID"
                               " where p.PAYMENT_ID = :PAYMENT_ID"));
    sale.setParam(QStringLiteral("PAYMENT_ID"), APaymentID);
    sale.exec();
    TInvoiceSession result;
    result.CounterSale = true;
    if (sale.next()) {
        const QString fullName = sale.value(QStringLiteral("FULL_NAME")).toString();
        result.Operator = fullName.isEmpty() ? sale.value(QStringLiteral("USERNAME")).toString() : fullName;
        result.StartDate = sale.value(QStringLiteral("PAID_AT")).toDateTime();
        result.StopDate = result.StartDate;
    }
    sale.close();
    ReadPayment(ADatabase, read, QStringLiteral("PAYMENT_ID"), APaymentID, result);
    read.commit();
    return result;
}
