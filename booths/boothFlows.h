#pragma once

#include <QSet>

class TBooth;
class TfBooths;

// What a click on a booth's tile does: a free booth is started for a customer, a booth
// in use is stopped, its calls priced, stored with its session in one transaction, and
// invoiced. A stop whose storing failed stays on the tile and the next click stores it.
class TBoothFlows
{
public:
    explicit TBoothFlows(TfBooths& AWindow);

    void ButtonClick(TBooth& ABooth);
    // A click's flow is waiting on the service or the invoice.
    bool Running() const { return !FRunning.isEmpty(); }

private:
    void Start(TBooth& ABooth);
    void Stop(TBooth& ABooth, int AStateAtClick);
    void StorePendingStop(TBooth& ABooth);
    bool PricePendingStop(TBooth& ABooth);
    void PrintInvoice(int ASessionID);
    bool Confirmed(const QString& AQuestion) const;

    TfBooths& FWindow;
    QSet<TBooth*> FRunning;
};
