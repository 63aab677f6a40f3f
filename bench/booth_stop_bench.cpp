// A stop of a booth with 100 calls, end to end against the simulator as the operator's
// click runs it: the refresh before the stop, the stop at the service, pricing the calls
// against the simulator's whole rate table, and storing them with the session in one
// transaction (goal: 50 ms). The invoice is left out (no print preview).
#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "BoothsBenchShop.h"
#include "history/PrintPreview.h"

#include <QApplication>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

void Stop100Calls(benchmark::State& state)
{
    BoothsBenchShop shop(4);
    TfBooths& window = shop.Open();
    fPrintPreview = nullptr;
    shop.sim.control(QStringLiteral("credit"), {{QStringLiteral("credit"), QStringLiteral("1000000000")}});
    TBooth& booth = *window.Board->Booths(0);
    const QString id = QString::number(booth.BoothItem->ID);
    for (auto _ : state) {
        state.PauseTiming();
        booth.btnBooth->click();
        for (int i = 0; i < 100; ++i) {
            shop.sim.control(QStringLiteral("call"), {{QStringLiteral("id"), id}});
            shop.sim.control(QStringLiteral("hangup"), {{QStringLiteral("id"), id}, {QStringLiteral("length"), QString::number(30 + i)}});
        }
        state.ResumeTiming();
        booth.btnBooth->click();
        state.PauseTiming();
        if (booth.State() != TBooth::StateFree || booth.PendingStop || window.dsetCalls.rowCount() != 100)
            state.SkipWithError("the stop did not store 100 calls");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Stop100Calls)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
