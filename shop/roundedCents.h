#pragma once

#include <QString>
#include <QtGlobal>

// An amount a customer reads, in whole cents, rounded on its decimal value: 0.125 is 13
// cents and 1.005 is 101, however the double stores them.
qint64 RoundedCents(double AValue);

// Cents as the customer reads them, with two decimals in the shop's number format.
QString CentsText(qint64 ACents);
