#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace db {
class Database;
}

// A payment voided, or refunded in part, after it was taken. A void gives back what is
// left of the payment and makes its session unpaid again; a refund gives back part of it.
// Stored codes: they never change.
enum class TCorrectionKind { Void = 1, Refund = 2 };

// A payment as a correction sees it, in the currency it was counted in. What was paid is
// what was due: the deposit settled with it included, so that a void gives the customer
// back everything the session cost.
struct TCorrectablePayment
{
    int PaymentID = 0;
    int SessionID = 0;
    QString BoothNum;
    QDateTime PaidAt;
    QString TakenBy;
    QString CurrencyCode;
    double PaidLocal = 0;
    double GivenBackLocal = 0;   // by the refunds so far, and the void
    bool Voided = false;
    int Corrections = 0;

    double LeftLocal() const;
};

// A void or refund asked at the counter: by the operator signed in there, who hands the
// money back, authorised by an administrator (the same operator when an administrator).
// A void's amount is what is left; a refund's is typed.
struct TPaymentCorrection
{
    int PaymentID = 0;
    TCorrectionKind Kind = TCorrectionKind::Refund;
    double AmountLocal = 0;
    QString Reason;
    int OperatorID = 0;
    int AuthorisedBy = 0;
    QDateTime CorrectedAt;
};

enum class TCorrectionResult
{
    Stored,
    Voided,            // the payment was voided already
    AboveWhatIsLeft,   // more than is left of the payment
    NotAuthorised,     // the authorising operator is no active administrator
    Elsewhere,         // another counter corrected the payment this moment
};

// The corrections of payments, written for the session ledger (shop/sessionLedger.h),
// which is the one to call the writes. Failures throw db::DatabaseError.
namespace PaymentCorrections {

// The reason's longest text, as the table keeps it.
inline constexpr int ReasonLength = 200;

std::optional<TCorrectablePayment> Payment(db::Database& ADatabase, int APaymentID);
// Stores the correction and its journal entry in one transaction, against the payment as
// that transaction reads it: the bound, the void and the authority are the database's
// conditions of the insert, and the correction's number per payment refuses a second
// counter's at the same moment.
TCorrectionResult Store(db::Database& ADatabase, const TPaymentCorrection& ACorrection);

} // namespace PaymentCorrections
