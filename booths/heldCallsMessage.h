#pragma once

#include "booths/implausibleCall.h"

#include <QList>
#include <QString>

// What the operator is told when a stop held calls aside: how many, why, and where they
// are decided on; the customer's bill leaves them out meanwhile.
QString HeldCallsMessage(const QString& ABoothNum, const QList<THeldReason>& AHeld);
