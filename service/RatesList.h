#pragma once

#include "service/ItemsList.h"

#include <QString>

// One destination of the service's price list, in euro per minute.
struct TRateItem
{
    QString Route;
    QString Name;
    double Price = 0;
};

using TRatesList = TItemsList<TRateItem>;
