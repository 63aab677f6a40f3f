/*
 * Turns the booths and the checkout into display lines and sends them when they differ from those
 * last written. The timer and a checkout change both end in Show(), which alone talks to the
 * device. FShown holds the lines of the last successful write; it is empty before the first one
 * and after a failure, and the next write then initialises and clears the display first.
 */
#include "booths/poleDisplay.h"

#include "booths/poleLines.h"
#include "platform/escpos/Cd5220Writer.h"
#include "platform/escpos/RawPrinter.h"
#include "shop/receiptPrinter.h"

TPoleDisplay::TPoleDisplay(const QString& ADevice, std::function<QList<TBoothLive>()> ABooths,
                           std::function<void(const QString&)> AFailed)
    : FDevice(ADevice.trimmed())
    , FBooths(std::move(ABooths))
    , FFailed(std::move(AFailed))
{
    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, [this] { Refresh(); });
    Timer.start();
    Show();
}

void TPoleDisplay::Refresh()
{
    ++FSeconds;
    FShownCheckout.Expire();
    Show();
}

void TPoleDisplay::CheckoutChanged(const std::optional<TCheckoutLive>& ACheckout)
{
    FShownCheckout.Changed(ACheckout);
    Show();
}

void TPoleDisplay::Show()
{
    const QStringList lines = PoleLines(FBooths ? FBooths() : QList<TBoothLive>(), FShownCheckout.Checkout(), FSeconds,
                                        escpos::Cd5220Writer::columns, PageSeconds);
    if (lines == FShown)
        return;
    // The shop's language's code page, as on its receipts.
    escpos::Cd5220Writer display(TReceiptPrinter::ShopCodePage());
    if (FShown.isEmpty())
        display.initialise().clear();
    display.line(1, lines.value(0)).line(2, lines.value(1));
    const QString failure = escpos::sendRaw({escpos::PrinterAddress::Kind::Device, FDevice}, display.bytes());
    if (failure.isEmpty()) {
        FShown = lines;
        FFailing = false;
        return;
    }
    // Forgetting the lines makes the next look try again even when the text is unchanged.
    FShown.clear();
    // The exchange yields the previous flag, so only the first failure in a row is told; a
    // successful write resets it.
    if (!std::exchange(FFailing, true) && FFailed)
        FFailed(tr("The pole display on \"%1\" shows nothing: %2.\r\nCheck that it is plugged in, or choose its device again in"
                  " Options, Counter.")
                   .arg(FDevice, failure));
}
