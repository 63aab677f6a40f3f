#pragma once

#include <QDateTime>
#include <QString>

// One call as the provider billed it: the line of its file, the booth or account it
// names, the number called, the connect time on the counter's clock (local, no zone),
// the length in seconds and what it cost the shop, in euro as the service prices.
struct TProviderRecord
{
    int Line = 0;
    QString Booth;
    QString Number;
    QDateTime ConnectTime;
    int LengthS = 0;
    double CostEuro = 0;
};
