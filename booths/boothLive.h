#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What a booth in use shows this second, worked out from its tile's live state (the
// session as the ledger holds it, the calls as the polls saw them): for its tile and for
// the customer display. Amounts in the counter's currency; an estimate until the stop
// bills what the service reports.
struct TBoothLive
{
    QString BoothNum;
    qint64 RentalSeconds = 0;      // since the service started the booth; -1 when that is not known
    bool InCall = false;
    int CallSeconds = 0;
    QString Number;
    QString Destination;
    std::optional<double> PricePerMinute;   // of the running call, VAT included
    double Owed = 0;
    std::optional<double> DepositLeft;      // for a prepaid booth
    QString Unit;                           // the counter's currency as it is shown
};

// A length of time as hours, minutes and seconds, "0:05:07"; hours past a day go on counting.
QString ElapsedText(qint64 ASeconds);
// "0.30 BGN/min"
QString PerMinuteText(double APrice, const QString& AUnit);
// Money as the customer reads it: two decimals in the windows' language, rounded as the
// checkout rounds.
QString CustomerAmount(double AValue);
