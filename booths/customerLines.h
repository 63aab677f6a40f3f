#pragma once

#include "booths/boothLive.h"
#include "shop/checkoutLive.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// One row of the customer display: a booth in use.
struct TCustomerRow
{
    QString Booth, Time, Destination, PerMinute, SoFar, Left;
    bool operator==(const TCustomerRow&) const = default;
};

// The captions over the rows, in the order of TCustomerRow's texts.
QStringList CustomerColumns();
TCustomerRow CustomerRow(const TBoothLive& ABooth);
// The checkout's lines as caption and amount, in the order the customer reads them.
QList<QPair<QString, QString>> CheckoutLines(const TCheckoutLive& ACheckout);
