#pragma once

#include "booths/boothLive.h"
#include "shop/checkoutLive.h"

#include <QList>
#include <QStringList>
#include <optional>

// The two lines a pole display shows at the second ASecond, each at most AColumns long,
// with the amount at its right end. During a checkout, the amount due and what the
// customer is asked for (the rest after a deposit, or the deposit given back); once paid,
// what was paid and the change. Otherwise each booth in use with its amount so far, two
// to a page, the pages taking turns every APageSeconds. Nothing in use: two blank lines.
QStringList PoleLines(const QList<TBoothLive>& ABooths, const std::optional<TCheckoutLive>& ACheckout, int ASecond,
                      int AColumns, int APageSeconds);
