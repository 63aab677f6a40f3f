#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Database;
}

// What an invoice shows of its booth session, and the session's invoice number.
struct TInvoiceSession
{
    QString BoothNum;
    QString Operator;      // first and last name, or the user name when the operator has none
    QDateTime StartDate;
    QDateTime StopDate;    // null while the session is open
    qint64 InvoiceNo = 0;  // 0: no session known
    bool Copy = false;     // invoiced before: this is a reprint
    bool CounterSale = false;   // extras sold at the counter: no booth, no calls; sold at StartDate
    // The session's payment when it was checked out; the amounts in the currency it was
    // counted in.
    bool Paid = false;
    QString CurrencyCode;  // of the payment: EUR, or the shop's local currency of the day
    double CallsTotal = 0;
    QString Extras;        // one line per extra item: name (with "2 x 1.20" for more than one), a tab, its total with VAT
    double ExtrasTotal = 0;
    double Discount = 0;   // taken off the calls and extras
    double Rounding = 0;
    double AmountDue = 0;
    double Deposit = 0;
    double AmountPaid = 0;
    double Change = 0;     // change of the amount paid, with any deposit given back
};

// Reads the session; at its first invoice draws the next number of GEN_INVOICE_NO and
// stores it with the session. Runs in a short transaction of its own, committed before
// it returns, so another counter printing the same session meets the stored number.
// Throws DatabaseError.
TInvoiceSession InvoiceSessionOf(db::Database& ADatabase, int ASessionID);

// The receipt of a sale at the counter (a payment without a session): who sold it and
// when, and its payment. Reads in a transaction of its own; throws DatabaseError.
TInvoiceSession CounterSaleOf(db::Database& ADatabase, int APaymentID);
