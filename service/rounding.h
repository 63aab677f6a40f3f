#pragma once

#include <QVariant>

// Rounds to a power of ten (-4: four decimals), ties to even as decided on the decimal value
// (0.16995 gives 0.17 at four decimals, though its double lies a hair below); null stays null.
QVariant VarRoundTo(const QVariant& value, int digit);
