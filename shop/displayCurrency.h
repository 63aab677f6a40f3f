#pragma once

// The rule every window that shows money follows. A shop whose exchange rate is exactly
// 1 works in euro only: no local currency is offered, and euro amounts are shown even
// when the local currency was chosen before the rate changed.
bool LocalCurrencyOffered(double AExchangeRate);
bool ShowLocalAmounts(double AExchangeRate, bool ALocalChosen);
