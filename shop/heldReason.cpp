/*
 * Turns the reason a call is held into a translated phrase, looked up at each call.
 */
#include "shop/heldReason.h"

#include <QCoreApplication>

QString HeldReasonText(THeldReason AReason)
{
    // Without a default label a compiler can warn of a new reason that has no text. None, or a
    // number outside the enum such as 9, ends in the empty string.
    switch (AReason) {
    case THeldReason::NegativeLength: return QCoreApplication::translate("THeldReason", "negative length");
    case THeldReason::LongerThanRental: return QCoreApplication::translate("THeldReason", "longer than its rental");
    case THeldReason::OutsideRental: return QCoreApplication::translate("THeldReason", "connected outside its rental");
    case THeldReason::NegativeCost: return QCoreApplication::translate("THeldReason", "negative service cost");
    case THeldReason::NotFiniteCost: return QCoreApplication::translate("THeldReason", "a cost that is not a finite amount");
    case THeldReason::None: break;
    }
    return QString();
}
