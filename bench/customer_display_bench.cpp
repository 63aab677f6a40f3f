// The customer display's second with 100 booths in use, each in a call and holding a
// deposit, on a full-HD screen (goal: 2 ms): its look at the tiles' live state and the
// rows it makes of them, and that look with a whole repaint of the screen (the rows
// change every second, so the screen is repainted every second), a checkout shown below.
#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "booths/customerDisplay.h"
#include "BoothsBenchShop.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int Booths = 100;

void InCall(TfBooths& AWindow)
{
    AWindow.Shop().OptionsContainer->PrepaidBooths = true;
    TBoothsStatesList list;
    for (int i = 0; i < Booths; ++i) {
        TBooth& booth = *AWindow.Board->Booths(i);
        booth.BoothItem->StartDate = QDateTime::currentDateTime().addSecs(-600 - i);
        booth.Deposit = 50;
        TBoothStateItem& entry = *list.Items(list.Add());
        entry.ID = booth.BoothItem->ID;
        entry.State = int(TBoothState::InCall);
        entry.CalledStation = QStringLiteral("4930%1").arg(i);
        entry.RouteName = QStringLiteral("Germany");
        entry.SessionTime = 60 + i;
    }
    AWindow.Board->ShowStates(list);
}

TCheckoutLive Checkout()
{
    TCheckoutLive checkout;
    checkout.BoothNum = QStringLiteral("booth07");
    checkout.Totals = CheckoutTotals(12.34, {}, 10, 0.1);
    checkout.Paid = 5;
    checkout.Change = ChangeFor(checkout.Totals, 5);
    checkout.Unit = QStringLiteral("BGN");
    return checkout;
}

void DisplaySecond(benchmark::State& state)
{
    BoothsBenchShop shop(Booths);
    TfBooths& window = shop.Open();
    InCall(window);
    TfCustomerDisplay display([&window] { return window.LiveBooths(); });
    display.Timer.stop();
    display.setGeometry(0, 0, 1920, 1080);
    display.show();
    display.CheckoutChanged(Checkout());
    const bool paint = state.range(0) == 1;
    // The screen's pixels, as the window system's back buffer would take them.
    QImage screen(display.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        display.Refresh();
        if (paint)
            display.render(&screen);
    }
    if (display.Rows().size() != Booths || display.Rows().front().PerMinute.isEmpty())
        state.SkipWithError("the display does not show the booths in their calls");
}

} // namespace

BENCHMARK(DisplaySecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
