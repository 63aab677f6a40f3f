// An idle counter: 100 booths in use and nobody changing anything, the booths window
// left to its own timers (the second's tick, the tiles' repaint, the refresh countdown)
// for a few seconds with no poll among them. Reported: the program's CPU over that
// time as a share of one core (goal: at most 1 %), and the CPU of one second's work.
// Argument 0: the booths are in use, none in a call; 1: every booth is in a call that
// goes on (each second shows a new time on every tile).
#include "booths/booth.h"
#include "booths/booths.h"
#include "booths/boothsContainer.h"
#include "BoothsBenchShop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

constexpr int Booths = 100;
constexpr int Seconds = 5;

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void IdleBetweenPolls(benchmark::State& state)
{
    const bool inCalls = state.range(0) == 1;
    BoothsBenchShop shop(Booths);
    TfBooths& window = shop.Open();
    window.resize(1366, 700);
    for (int i = 0; i < Booths; ++i)
        shop.sim.control(QStringLiteral("booth"),
                         {{QStringLiteral("id"), QString::number(101 + i)}, {QStringLiteral("cancall"), QStringLiteral("1")}});
    // No poll within the measured seconds: the countdown starts from an hour.
    shop.shop.context()->OptionsContainer->BoothsRefreshPeriod = 3600;
    window.UpdateStates();
    if (inCalls) {
        for (int i = 0; i < Booths; ++i)
            shop.sim.control(QStringLiteral("call"), {{QStringLiteral("id"), QString::number(101 + i)}});
        window.UpdateStates();
    }
    QApplication::processEvents();
    if (window.ActiveBoothsCount() != Booths) {
        state.SkipWithError("the board does not show the booths in use");
        return;
    }
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double before = ProcessCpuMs();
        QElapsedTimer timer;
        timer.start();
        QEventLoop idle;
        QTimer::singleShot(Seconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        cpu += ProcessCpuMs() - before;
        wall += double(timer.elapsed());
    }
    state.counters["cpu_share_of_a_core_percent"] = 100 * cpu / wall;
    state.counters["cpu_ms_per_second"] = 1000 * cpu / wall;
}

} // namespace

BENCHMARK(IdleBetweenPolls)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
