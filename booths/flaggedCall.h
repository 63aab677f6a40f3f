#pragma once

#include <QString>

// A call to a number that may cost the customer far more than it seems (premium rate,
// shared cost, satellite, North America outside the US and Canada), as the journal keeps
// it when it starts and when its booth is stopped for it: whose session, which booth, and
// what the tile showed.
struct TFlaggedCall
{
    qint32 SessionID = 0;
    QString BoothNum;
    QString Number;
    QString Destination;   // as the tile names it; empty when the plans know nothing
    QString Flag;          // as the tile warns of it

    // "SESSION_ID=7; BOOTH=booth01"
    QString Subject() const;
    // "CALLED_NUM=449098765432; DESTINATION=United Kingdom (premium rate); FLAG=Premium rate"
    QString After() const;
};
