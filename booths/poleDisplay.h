#pragma once

#include "booths/boothLive.h"
#include "booths/shownCheckout.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// A two-line pole display (CD5220 commands) on a serial or USB device file beside the
// customer display: each second the lines PoleLines gives, written only when they change.
// It shows what its sources give and keeps nothing of its own. A display that cannot be
// written is told once, and written again whole once it takes bytes again (a display
// plugged back in starts blank).
class TPoleDisplay : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TPoleDisplay)
public:
    static constexpr int PageSeconds = 5;

    // AFailed is told when the device stops taking bytes, with the sentence a shop assistant
    // can act on.
    TPoleDisplay(const QString& ADevice, std::function<QList<TBoothLive>()> ABooths,
                 std::function<void(const QString&)> AFailed);

    // One second's look at the sources.
    void Refresh();
    // The checkout at the counter changed; nothing when it was closed unpaid.
    void CheckoutChanged(const std::optional<TCheckoutLive>& ACheckout);

    const QString& Device() const { return FDevice; }
    const QStringList& Shown() const { return FShown; }
    QTimer Timer;

private:
    void Show();

    QString FDevice;
    std::function<QList<TBoothLive>()> FBooths;
    std::function<void(const QString&)> FFailed;
    TShownCheckout FShownCheckout;
    QStringList FShown;
    bool FFailing = false;
    int FSeconds = 0;
};
