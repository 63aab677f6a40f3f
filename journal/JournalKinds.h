#pragma once

#include <QString>
#include <QStringList>

// The kinds of action the journal keeps, as stored in its KIND column. The stored codes
// never change; the names shown for them are translated.
namespace JournalKind {

inline constexpr char SignIn[] = "sign-in";
inline constexpr char SignOut[] = "sign-out";
inline constexpr char Backup[] = "backup";
inline constexpr char Upgrade[] = "upgrade";
inline constexpr char RatesFetch[] = "rates-fetch";
inline constexpr char RatesChangeAll[] = "rates-change-all";
inline constexpr char RatesUndo[] = "rates-undo";
inline constexpr char RatesRecalculate[] = "rates-recalculate";
inline constexpr char RateEdit[] = "rate-edit";
inline constexpr char GroupAdd[] = "group-add";
inline constexpr char GroupEdit[] = "group-edit";
inline constexpr char GroupDelete[] = "group-delete";
inline constexpr char OperatorAdd[] = "operator-add";
inline constexpr char OperatorEdit[] = "operator-edit";
inline constexpr char OperatorInactive[] = "operator-inactive";
inline constexpr char OperatorDelete[] = "operator-delete";
inline constexpr char OptionsSave[] = "options-save";
inline constexpr char Deposit[] = "deposit";
inline constexpr char Payment[] = "payment";
inline constexpr char Discount[] = "discount";
inline constexpr char PaymentVoid[] = "payment-void";
inline constexpr char PaymentRefund[] = "payment-refund";
inline constexpr char CounterSale[] = "counter-sale";
inline constexpr char ExtraItemAdd[] = "extra-item-add";
inline constexpr char ExtraItemEdit[] = "extra-item-edit";
inline constexpr char ExtraItemDelete[] = "extra-item-delete";
inline constexpr char CashUp[] = "cash-up";
inline constexpr char HeldBilled[] = "held-billed";
inline constexpr char HeldDismissed[] = "held-dismissed";
inline constexpr char FlaggedCall[] = "flagged-call";
inline constexpr char FlaggedStop[] = "flagged-stop";

// Every kind, in the order the journal window offers them.
QStringList All();
// The translated name of a stored kind; a code this program does not know is shown as stored.
QString Name(const QString& AKind);

} // namespace JournalKind
