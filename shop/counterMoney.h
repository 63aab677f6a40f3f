#pragma once

#include "shop/checkoutTotals.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace db {
class Database;
}

// A checkout as it is stored: who took the money, when, the figures and the extras sold,
// all in the currency the money was counted in.
struct TPayment
{
    int SessionID = 0;   // 0: extras sold at the counter without a booth session
    int OperatorID = 0;
    QDateTime PaidAt;
    TCheckoutTotals Totals;
    // The percentage typed for the discount of Totals; none for an amount or no discount.
    std::optional<double> DiscountPercent;
    QList<TExtraLine> Extras;
    double PaidLocal = 0;
    double ChangeLocal = 0;
    QString CurrencyCode;
};

// The counter's money beside the billed calls, written for the session ledger
// (shop/sessionLedger.h), which is the one to call the writes. Each write runs in a
// transaction of its own, committed before it returns, and touches no session total and
// no call: a failed write leaves the stored stop as it was. Failures throw db::DatabaseError.
namespace CounterMoney {

// The payment and its extras, all or nothing, with its journal entry (a payment, or a
// counter sale without a session). A session holds one payment not voided at most: a
// second one is refused by the database.
int StorePayment(db::Database& ADatabase, const TPayment& APayment);
// Only on a session still open: false (nothing written) once it was stopped.
bool StoreDeposit(db::Database& ADatabase, int ASessionID, int AOperatorID, double AAmountLocal,
                  const QString& ACurrencyCode);
// Deposits and top-ups of a session added up while no payment settled them; 0 without any.
double SessionDeposits(db::Database& ADatabase, int ASessionID);
bool SessionPaid(db::Database& ADatabase, int ASessionID);
// The extra items the administrator keeps, by name.
QList<TExtraLine> ExtraItems(db::Database& ADatabase);
// A payment as its journal entries name it: "SESSION_ID=7; PAYMENT_ID=12", or
// "PAYMENT_ID=12" alone for a counter sale, which has no session.
QString PaymentSubject(int ASessionID, int APaymentID);

} // namespace CounterMoney
