#pragma once

#include <QString>

// The currency amounts are shown in: the local one only when the shop has one (an
// exchange rate other than exactly 1) and it was chosen; the euro otherwise.
bool ShowsLocalCurrency(double AExchangeRate, bool ALocalChosen);

// The stored column of an amount in the shown currency: "TAKINGS" gives "TAKINGS_EURO"
// or "TAKINGS_LOCAL".
QString CurrencyField(const QString& AAmount, bool ALocal);
