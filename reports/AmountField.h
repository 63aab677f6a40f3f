#pragma once

#include <QString>

// The stored column of an amount in the shown currency: "TAKINGS" gives "TAKINGS_EURO"
// or "TAKINGS_LOCAL".
QString CurrencyField(const QString& AAmount, bool ALocal);
