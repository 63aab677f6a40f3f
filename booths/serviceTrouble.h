#pragma once

#include <QString>

// What a shop assistant reads when a poll of the telephony service failed: what happened
// and what the program does about it. The service's own message goes to the details.
QString ServiceTroubleText(const QString& AServiceMessage);
