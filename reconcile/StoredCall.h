#pragma once

#include <QDateTime>
#include <QString>

// A call as the counter stored it, with the session it was billed in.
struct TStoredCall
{
    int CallId = 0;
    int SessionId = 0;
    int OperatorId = 0;
    QString Booth;      // the booth's name as the service gives it
    int BoothId = 0;    // its id at the service
    QString Number;
    QDateTime ConnectTime;
    int LengthS = 0;
    double PurchasingEuro = 0;
    double SellingEuro = 0;   // selling price and connection fee, VAT aside
};

// One rental of one booth; a null Stop is a rental the counter never stopped.
struct TStoredSession
{
    int SessionId = 0;
    int OperatorId = 0;
    QString Booth;
    int BoothId = 0;
    QDateTime Start;
    QDateTime Stop;
};
