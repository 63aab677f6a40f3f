// The booths window at 100, 1,000 and 10,000 booths against the simulator: opening it
// (the listing, a tile per booth, the sessions taken back, the free booths locked and the
// first poll; goal at 10,000: 1 s) and one poll of the open board (goal at 10,000: 50 ms).
#include "BoothsBenchShop.h"
#include "booths/boothsContainer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void Open(benchmark::State& state)
{
    const int booths = int(state.range(0));
    BoothsBenchShop shop(booths);
    for (auto _ : state) {
        TfBooths& window = shop.Open();
        QApplication::processEvents();
        state.PauseTiming();
        if (window.Board->Count() != booths)
            state.SkipWithError("the board does not hold every booth");
        shop.window.reset();
        shop.shop.stop();
        state.ResumeTiming();
    }
}

void Poll(benchmark::State& state)
{
    const int booths = int(state.range(0));
    BoothsBenchShop shop(booths);
    TfBooths& window = shop.Open();
    // A tenth of the booths in use, a tenth of those in a call.
    for (int i = 0; i < booths; i += 10)
        shop.sim.control(QStringLiteral("booth"), {{QStringLiteral("id"), QString::number(101 + i)}, {QStringLiteral("cancall"), QStringLiteral("1")}});
    for (int i = 0; i < booths; i += 100)
        shop.sim.control(QStringLiteral("call"), {{QStringLiteral("id"), QString::number(101 + i)}});
    window.UpdateStates();
    for (auto _ : state)
        window.UpdateStates();
    QApplication::processEvents();
}

} // namespace

BENCHMARK(Open)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Poll)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
