/*
 * Builds the operator's sentence about a booth's held calls, counting every call but naming each
 * reason once.
 */
#include "booths/heldCallsMessage.h"

#include <QCoreApplication>
#include <QStringList>

QString HeldCallsMessage(const QString& ABoothNum, const QList<THeldReason>& AHeld)
{
    // Three calls held for two reasons give a count of 3 and two texts, in order of first
    // appearance.
    QStringList reasons;
    for (const THeldReason reason : AHeld)
        if (!reasons.contains(HeldReasonText(reason)))
            reasons.append(HeldReasonText(reason));
    return QCoreApplication::translate("TBoothFlows",
                                       "%n call(s) of %1 are held and not billed: %2. An administrator bills or "
                                       "dismisses them in the Calls window.",
                                       nullptr, int(AHeld.size()))
        .arg(ABoothNum, reasons.join(QStringLiteral(", ")));
}
