/*
 * Stores the counter's payments and deposits and answers what has been paid or is still held. Both
 * writes follow one pattern: a single transaction takes the rows and then their journal entries,
 * and the commit comes last, so money and journal appear together. PAYMENTS keeps voided payments
 * too, while LIVE_PAYMENTS has only those in force, so which of the two a query reads decides its
 * answer. The reads each open a short transaction of their own and close their cursor before
 * committing it.
 */
#include "shop/counterMoney.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace {

// Writes a decimal point whatever the locale, with two decimals, so the journal's text does not
// vary with the machine's settings: 1.2 becomes "1.20".
QString Amount(double AValue)
{
    return QString::number(AValue, 'f', 2);
}

// The extras of a payment as its journal entry keeps them: "EXTRAS=Coffee 2 x 1.20, Page 1 x 0.25".
QString ExtrasText(const QList<TExtraLine>& AExtras)
{
    QStringList lines;
    for (const TExtraLine& line : AExtras)
        lines.append(QStringLiteral("%1 %2 x %3").arg(line.Name).arg(line.Quantity).arg(Amount(line.UnitLocal())));
    // Without extras the entry gets no EXTRAS key at all, rather than an empty one.
    return lines.isEmpty() ? QString() : QStringLiteral("; EXTRAS=") + lines.join(QStringLiteral(", "));
}

} // namespace

namespace CounterMoney {

int StorePayment(db::Database& ADatabase, const TPayment& APayment)
{
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    // Numbered after the session's voided payments: a payment not voided, or another
    // counter's paying the session this moment, holds the number and refuses this one.
    db::Query number(ADatabase, write);
    // A session's first payment gets number 1; after two voided ones the next gets 3. A counter
    // sale asks with session 0, which no payment stored here carries because the insert below
    // writes null instead, so its number is 1.
    number.setSql(QStringLiteral("select count(*) + 1 from PAYMENTS p where p.SESSION_ID = :SESSION_ID"
                                 " and not exists (select 1 from LIVE_PAYMENTS l where l.PAYMENT_ID = p.PAYMENT_ID)"));
    number.setParam(QStringLiteral("SESSION_ID"), APayment.SessionID);
    number.exec();
    // A count without grouping yields exactly one row, so the result of next needs no check.
    number.next();
    const int paymentNo = number.value(0).toInt();
    number.close();

    db::Query payment(ADatabase, write);
    // The new id comes from the generator inside the insert and is handed back by "returning"; the
    // extras and the journal entries below need it as their key.
    payment.setSql(QStringLiteral(
        "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
        " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE, DISCOUNT_LOCAL, DISCOUNT_PERCENT,"
        " PAYMENT_NO) values (next value for GEN_PAYMENT_ID, :SESSION_ID, :OPERATOR_ID, :PAID_AT, :CALLS_LOCAL,"
        " :EXTRAS_LOCAL, :ROUNDING_LOCAL, :DUE_LOCAL, :DEPOSIT_LOCAL, :PAID_LOCAL, :CHANGE_LOCAL, :REFUND_LOCAL,"
        " :CURRENCY_CODE, :DISCOUNT_LOCAL, :DISCOUNT_PERCENT, :PAYMENT_NO) returning PAYMENT_ID"));
    const TCheckoutTotals& totals = APayment.Totals;
    // The struct's 0 for no session turns into null here; storing the 0 itself would make counter
    // sales count towards each other's payment number above.
    payment.setParam(QStringLiteral("SESSION_ID"), APayment.SessionID != 0 ? QVariant(APayment.SessionID) : QVariant());
    payment.setParam(QStringLiteral("OPERATOR_ID"), APayment.OperatorID);
    payment.setParam(QStringLiteral("PAID_AT"), APayment.PaidAt);
    payment.setParam(QStringLiteral("CALLS_LOCAL"), totals.CallsLocal);
    payment.setParam(QStringLiteral("EXTRAS_LOCAL"), totals.ExtrasLocal);
    payment.setParam(QStringLiteral("ROUNDING_LOCAL"), totals.RoundingLocal);
    payment.setParam(QStringLiteral("DUE_LOCAL"), totals.DueLocal);
    payment.setParam(QStringLiteral("DEPOSIT_LOCAL"), totals.DepositLocal);
    payment.setParam(QStringLiteral("PAID_LOCAL"), APayment.PaidLocal);
    payment.setParam(QStringLiteral("CHANGE_LOCAL"), APayment.ChangeLocal);
    payment.setParam(QStringLiteral("REFUND_LOCAL"), totals.RefundLocal);
    payment.setParam(QStringLiteral("CURRENCY_CODE"), APayment.CurrencyCode);
    payment.setParam(QStringLiteral("DISCOUNT_LOCAL"), totals.DiscountLocal);
    // Null keeps a discount typed as an amount, or no discount, apart from a percentage that was
    // really typed.
    payment.setParam(QStringLiteral("DISCOUNT_PERCENT"),
                     APayment.DiscountPercent ? QVariant(*APayment.DiscountPercent) : QVariant());
    payment.setParam(QStringLiteral("PAYMENT_NO"), paymentNo);
    payment.exec();
    // The returned row must be fetched before the id can be read, and the id read before the query
    // is closed.
    payment.next();
    const int paymentID = payment.value(0).toInt();
    payment.close();

    db::Query extra(ADatabase, write);
    extra.setSql(QStringLiteral(
        "insert into PAYMENT_EXTRAS (PAYMENT_EXTRA_ID, PAYMENT_ID, NAME, PRICE_LOCAL, VAT, TOTAL_LOCAL, QUANTITY)"
        " values (next value for GEN_PAYMENT_EXTRA_ID, :PAYMENT_ID, :NAME, :PRICE_LOCAL, :VAT, :TOTAL_LOCAL, :QUANTITY)"));
    // The statement is set once and its parameters are overwritten for each line. The line's total
    // is stored beside its price and quantity, not left to be worked out later.
    for (const TExtraLine& line : APayment.Extras) {
        extra.setParam(QStringLiteral("PAYMENT_ID"), paymentID);
        extra.setParam(QStringLiteral("NAME"), line.Name);
        extra.setParam(QStringLiteral("PRICE_LOCAL"), line.PriceLocal);
        extra.setParam(QStringLiteral("VAT"), line.Vat);
        extra.setParam(QStringLiteral("TOTAL_LOCAL"), line.TotalLocal());
        extra.setParam(QStringLiteral("QUANTITY"), line.Quantity);
        extra.exec();
    }
    const bool counterSale = APayment.SessionID == 0;
    // Built only now because the subject names the payment's id, which exists once the insert has
    // run. The discount entry and the payment entry share it, so the two can be matched.
    const QString subject = PaymentSubject(APayment.SessionID, paymentID);
    // A discount is an entry of its own, by the operator who gave it: the bill before it and after.
    if (totals.DiscountLocal > 0)
        Journal::Append(write, {QString::fromLatin1(JournalKind::Discount), APayment.OperatorID, subject,
                                QStringLiteral("CALLS_LOCAL=%1; EXTRAS_LOCAL=%2")
                                    .arg(Amount(totals.CallsLocal), Amount(totals.ExtrasLocal)),
                                QStringLiteral("DISCOUNT_LOCAL=%1; DISCOUNT_PERCENT=%2; CURRENCY_CODE=%3")
                                    .arg(Amount(totals.DiscountLocal),
                                         APayment.DiscountPercent ? Amount(*APayment.DiscountPercent) : QString(),
                                         APayment.CurrencyCode)});
    // Appended in the same transaction as the payment. The field before the last holds the state
    // beforehand, here the deposit, and is empty for a counter sale. The nine figures are filled
    // in by one arg call, and the extras are added after it, so a percent sign in an item's name
    // is not taken for a placeholder.
    Journal::Append(write, {QString::fromLatin1(counterSale ? JournalKind::CounterSale : JournalKind::Payment),
                            APayment.OperatorID, subject,
                            counterSale ? QString() : QStringLiteral("DEPOSIT_LOCAL=%1").arg(Amount(totals.DepositLocal)),
                            QStringLiteral("CALLS_LOCAL=%1; EXTRAS_LOCAL=%2; DISCOUNT_LOCAL=%3; ROUNDING_LOCAL=%4;"
                                           " DUE_LOCAL=%5; PAID_LOCAL=%6; CHANGE_LOCAL=%7; REFUND_LOCAL=%8;"
                                           " CURRENCY_CODE=%9")
                                .arg(Amount(totals.CallsLocal), Amount(totals.ExtrasLocal), Amount(totals.DiscountLocal),
                                     Amount(totals.RoundingLocal), Amount(totals.DueLocal), Amount(APayment.PaidLocal),
                                     Amount(APayment.ChangeLocal), Amount(totals.RefundLocal), APayment.CurrencyCode)
                                + ExtrasText(APayment.Extras)});
    write.commit();
    return paymentID;
}

// The check and the write are one statement: the insert selects its row from SESSIONS, so a
// stopped or unknown session gives no row and nothing is inserted. No separate query asks
// beforehand whether the session is open; the number of rows affected tells the caller what
// happened.
bool StoreDeposit(db::Database& ADatabase, int ASessionID, int AOperatorID, double AAmountLocal,
                  const QString& ACurrencyCode)
{
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    db::Query insert(ADatabase, write);
    // A parameter in a select list has no column to take its type from, so each is cast
    // explicitly. SESSION_ID needs no cast because it is compared with a column.
    insert.setSql(QStringLiteral(
        "insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)"
        " select next value for GEN_DEPOSIT_ID, SESSION_ID, cast(:OPERATOR_ID as integer), cast(:TAKEN_AT as timestamp),"
        " cast(:AMOUNT_LOCAL as double precision), cast(:CURRENCY_CODE as varchar(3)) from SESSIONS"
        " where SESSION_ID = :SESSION_ID and STOP_DATE is null"));
    insert.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    insert.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
    insert.setParam(QStringLiteral("TAKEN_AT"), QDateTime::currentDateTime());
    insert.setParam(QStringLiteral("AMOUNT_LOCAL"), AAmountLocal);
    insert.setParam(QStringLiteral("CURRENCY_CODE"), ACurrencyCode);
    insert.exec();
    // Without a stored row there must be no journal entry either; the commit below then merely
    // ends a transaction that wrote nothing.
    const bool stored = insert.rowsAffected() > 0;
    if (stored)
        Journal::Append(write, {QString::fromLatin1(JournalKind::Deposit), AOperatorID,
                                QStringLiteral("SESSION_ID=%1").arg(ASessionID), QString(),
                                QStringLiteral("AMOUNT_LOCAL=%1; CURRENCY_CODE=%2").arg(Amount(AAmountLocal), ACurrencyCode)});
    write.commit();
    return stored;
}

double SessionDeposits(db::Database& ADatabase, int ASessionID)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query sum(ADatabase, read);
    // Looks in PAYMENTS, not LIVE_PAYMENTS: one payment row of the session, voided or not, takes
    // its deposits out of the sum. A deposit of 5.00 and a top-up of 10.00 give 15.00 before a
    // payment and 0 after it. The coalesce turns the null sum of no rows into 0.
    sum.setSql(QStringLiteral("select coalesce(sum(d.AMOUNT_LOCAL), 0) from SESSION_DEPOSITS d where d.SESSION_ID = :SESSION_ID"
                              " and not exists (select 1 from PAYMENTS p where p.SESSION_ID = d.SESSION_ID)"));
    sum.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    sum.exec();
    const double total = sum.next() ? sum.value(0).toDouble() : 0;
    sum.close();
    read.commit();
    return total;
}

bool SessionPaid(db::Database& ADatabase, int ASessionID)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query paid(ADatabase, read);
    // Reads LIVE_PAYMENTS, so a session whose payments were all voided counts as unpaid, in line
    // with StorePayment, which would number its next one after them.
    paid.setSql(QStringLiteral("select 1 from LIVE_PAYMENTS where SESSION_ID = :SESSION_ID"));
    paid.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    paid.exec();
    const bool found = paid.next();
    paid.close();
    read.commit();
    return found;
}

QString PaymentSubject(int ASessionID, int APaymentID)
{
    // Only 0 selects the short form, the same test by which StorePayment tells a counter sale from
    // a session's payment.
    return ASessionID == 0 ? QStringLiteral("PAYMENT_ID=%1").arg(APaymentID)
                           : QStringLiteral("SESSION_ID=%1; PAYMENT_ID=%2").arg(ASessionID).arg(APaymentID);
}

QList<TExtraLine> ExtraItems(db::Database& ADatabase)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query items(ADatabase, read);
    items.setSql(QStringLiteral("select NAME, PRICE_LOCAL, VAT from EXTRA_ITEMS order by NAME"));
    items.exec();
    // Only name, price and VAT are filled in; the other fields of a line keep their defaults until
    // an item is really sold.
    QList<TExtraLine> lines;
    while (items.next())
        lines.append({items.value(0).toString(), items.value(1).toDouble(), items.value(2).toDouble()});
    items.close();
    read.commit();
    return lines;
}

} // namespace CounterMoney
