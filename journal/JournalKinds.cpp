/*
 * Ties the stored code of each journal kind to an English name that can be translated. One
 * constant table serves both directions of use: listing the codes in table order, and turning a
 * stored code into text for the screen. Translation happens at each lookup, so the table itself
 * stays in English.
 */
#include "journal/JournalKinds.h"

#include <QCoreApplication>

namespace JournalKind {

namespace {

// Plain pointers suffice because both texts are constants that live as long as the program.
struct TKindName
{
    const char* Kind;
    const char* Name;
};

// The order of the rows is the order in which All hands out the kinds. A new kind needs a row here
// as well as its constant, or it is absent from that list and shown as its bare code.
const TKindName Names[] = {
    {SignIn, QT_TRANSLATE_NOOP("JournalKind", "Sign-in")},
    {SignOut, QT_TRANSLATE_NOOP("JournalKind", "Sign-out")},
    {Backup, QT_TRANSLATE_NOOP("JournalKind", "Backup")},
    {Upgrade, QT_TRANSLATE_NOOP("JournalKind", "Upgrade")},
    {RatesFetch, QT_TRANSLATE_NOOP("JournalKind", "Rates fetched")},
    {RatesChangeAll, QT_TRANSLATE_NOOP("JournalKind", "All rates changed")},
    {RatesUndo, QT_TRANSLATE_NOOP("JournalKind", "Rates change undone")},
    {RatesRecalculate, QT_TRANSLATE_NOOP("JournalKind", "Rates recalculated")},
    {RateEdit, QT_TRANSLATE_NOOP("JournalKind", "Rate edited")},
    {GroupAdd, QT_TRANSLATE_NOOP("JournalKind", "Group added")},
    {GroupEdit, QT_TRANSLATE_NOOP("JournalKind", "Group changed")},
    {GroupDelete, QT_TRANSLATE_NOOP("JournalKind", "Group deleted")},
    {OperatorAdd, QT_TRANSLATE_NOOP("JournalKind", "Operator added")},
    {OperatorEdit, QT_TRANSLATE_NOOP("JournalKind", "Operator changed")},
    {OperatorInactive, QT_TRANSLATE_NOOP("JournalKind", "Operator made inactive")},
    {OperatorDelete, QT_TRANSLATE_NOOP("JournalKind", "Operator deleted")},
    {OptionsSave, QT_TRANSLATE_NOOP("JournalKind", "Options saved")},
    {Deposit, QT_TRANSLATE_NOOP("JournalKind", "Deposit or top-up")},
    {Payment, QT_TRANSLATE_NOOP("JournalKind", "Payment")},
    {Discount, QT_TRANSLATE_NOOP("JournalKind", "Discount")},
    {PaymentVoid, QT_TRANSLATE_NOOP("JournalKind", "Payment voided")},
    {PaymentRefund, QT_TRANSLATE_NOOP("JournalKind", "Payment refunded")},
    {CounterSale, QT_TRANSLATE_NOOP("JournalKind", "Counter sale")},
    {ExtraItemAdd, QT_TRANSLATE_NOOP("JournalKind", "Extra item added")},
    {ExtraItemEdit, QT_TRANSLATE_NOOP("JournalKind", "Extra item changed")},
    {ExtraItemDelete, QT_TRANSLATE_NOOP("JournalKind", "Extra item removed")},
    {CashUp, QT_TRANSLATE_NOOP("JournalKind", "Shift closed with a count")},
    {HeldBilled, QT_TRANSLATE_NOOP("JournalKind", "Held call billed")},
    {HeldDismissed, QT_TRANSLATE_NOOP("JournalKind", "Held call dismissed")},
    {FlaggedCall, QT_TRANSLATE_NOOP("JournalKind", "Call to a flagged number")},
    {FlaggedStop, QT_TRANSLATE_NOOP("JournalKind", "Booth stopped for a flagged call")},
};

} // namespace

QStringList All()
{
    QStringList kinds;
    for (const TKindName& name : Names)
        kinds.append(QString::fromLatin1(name.Kind));
    return kinds;
}

QString Name(const QString& AKind)
{
    // The context string must be the same one the table's macros use, or no translation is found.
    // For example, "rate-edit" is looked up as "Rate edited", while a code without a row falls
    // through the loop and comes back unchanged.
    for (const TKindName& name : Names)
        if (AKind == QLatin1String(name.Kind))
            return QCoreApplication::translate("JournalKind", name.Name);
    return AKind;
}

} // namespace JournalKind
