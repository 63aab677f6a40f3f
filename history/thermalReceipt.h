#pragma once

#include "history/InvoiceSession.h"
#include "platform/escpos/EscPosWriter.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

// An invoice as a thermal printer prints it, in its own characters: what the 80 mm and
// 58 mm receipt templates show, line for line, with the same amounts (each call's
// total in cents, the calls' amount their sum, the total due and the payment as the
// checkout stored them), each amount with its currency's sign; the totals in bold, the
// paper cut at the end. A counter sale prints who sold it and when, and no booth or calls.
class TThermalReceipt
{
    Q_DECLARE_TR_FUNCTIONS(TThermalReceipt)
public:
    struct TCall
    {
        QString Number;
        QString Destination;
        int Seconds = 0;
        double Amount = 0;
    };

    QString CompanyName;
    QString CompanyAddress;
    TInvoiceSession Session;
    QString Sign;
    QList<TCall> Calls;
    double CallsTotal = 0;
    double TotalDue = 0;
    QStringList Payment;      // the checkout's lines, as the templates' [Payment] prints them
    QStringList Disclaimer;

    QByteArray Bytes(int AColumns, escpos::CodePage ACodePage) const;

private:
    QString Money(double AValue) const;
    // The booth, the session's times and its calls with their total, which ends in bold.
    void SessionLines(escpos::EscPosWriter& AOut, int AColumns) const;
};
