// One poll of 500 booths: the whole refresh of the booths window against the simulator
// (credit, states and the tiles), and the states alone put onto 500 tiles, every tile
// changing its state at each poll (goal: 5 ms). The live tiles: the estimates a poll of
// 500 booths in a call adds, every call a new one looked up in the working rates (goal:
// 1 ms), and the second's tick of 500 tiles in a call (goal: 1 ms). Argument 1: the shop is
// prepaid and every booth in use holds a deposit, so each poll also works out when each
// running call uses its deposit up.
#include "booths/booth.h"
#include "booths/boothStatePictures.h"
#include "booths/booths.h"
#include "booths/boothsContainer.h"
#include "booths/liveTiles.h"
#include "BoothsBenchShop.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Booths = 500;

// With AOn, prepaid booths, each in use holding more than any call here uses up.
void Prepaid(TfBooths& AWindow, bool AOn)
{
    AWindow.Shop().OptionsContainer->PrepaidBooths = AOn;
    for (int i = 0; AOn && i < AWindow.Board->Count(); ++i)
        AWindow.Board->Booths(i)->Deposit = 1000;
}

// Every booth's state, rotating through free, in use, in call and disabled by `shift`.
TBoothsStatesList States(int AShift)
{
    TBoothsStatesList list;
    for (int i = 0; i < Booths; ++i) {
        TBoothStateItem& entry = *list.Items(list.Add());
        entry.ID = 101 + i;
        entry.State = (i + AShift) % 4;
        if (entry.State == int(TBoothState::InCall)) {
            entry.CalledStation = QStringLiteral("4930%1").arg(i);
            entry.RouteName = QStringLiteral("Germany - Berlin");
            entry.SessionTime = i;
        }
    }
    return list;
}

void StatesOntoTiles(benchmark::State& state)
{
    TBoothsContainer board(nullptr, BoothStatePictures());
    board.resize(1600, 1000);
    board.show();
    for (int i = 0; i < Booths; ++i)
        board.AddBooth()->BoothItem->ID = 101 + i;
    const TBoothsStatesList polls[] = {States(0), States(1), States(2), States(3)};
    int poll = 0;
    for (auto _ : state) {
        board.ShowStates(polls[poll]);
        poll = (poll + 1) % 4;
    }
    QApplication::processEvents();
}

void WholeRefresh(benchmark::State& state)
{
    BoothsBenchShop shop(Booths);
    TfBooths& window = shop.Open();
    // Half the booths in use, a fifth of them in a call.
    for (int i = 0; i < Booths; i += 2)
        shop.sim.control(QStringLiteral("booth"), {{QStringLiteral("id"), QString::number(101 + i)}, {QStringLiteral("cancall"), QStringLiteral("1")}});
    window.UpdateStates();
    Prepaid(window, state.range(0) == 1);
    for (int i = 0; i < Booths; i += 10)
        shop.sim.control(QStringLiteral("call"), {{QStringLiteral("id"), QString::number(101 + i)}});
    for (auto _ : state)
        window.UpdateStates();
    if (window.ActiveBoothsCount() != Booths / 2)
        state.SkipWithError("the board does not show the booths in use");
}

// Every booth of the simulator in a call; the poll's entries for 500 booths in a call to
// `number` for `seconds`.
TBoothsStatesList InCall(const QString& ANumber, int ASeconds)
{
    TBoothsStatesList list;
    for (int i = 0; i < Booths; ++i) {
        TBoothStateItem& entry = *list.Items(list.Add());
        entry.ID = 101 + i;
        entry.State = int(TBoothState::InCall);
        entry.CalledStation = ANumber + QString::number(i);
        entry.RouteName = QStringLiteral("Germany");
        entry.SessionTime = ASeconds;
    }
    return list;
}

void EstimatesOfAPoll(benchmark::State& state)
{
    BoothsBenchShop shop(Booths);
    TfBooths& window = shop.Open();
    // Two numbers in turn: each poll sees every call end and a new one begin.
    const TBoothsStatesList polls[] = {InCall(QStringLiteral("4930"), 60), InCall(QStringLiteral("3314"), 30)};
    window.Board->ShowStates(polls[0]);
    Prepaid(window, state.range(0) == 1);
    int poll = 1;
    for (auto _ : state) {
        const TBoothsStatesList& list = polls[poll];
        for (int i = 0; i < Booths; ++i)
            window.LiveTiles()->Polled(*window.Board->Booths(i), *list.Items(i));
        poll = 1 - poll;
    }
    if (window.Board->Booths(0)->Estimate.Calls() < 2)
        state.SkipWithError("the estimates saw no calls");
}

void SecondTick(benchmark::State& state)
{
    BoothsBenchShop shop(Booths);
    TfBooths& window = shop.Open();
    // A tick shows a new second on every tile: between ticks (not timed) a poll moves
    // each call on by a second.
    int seconds = 60;
    for (auto _ : state) {
        state.PauseTiming();
        window.Board->ShowStates(InCall(QStringLiteral("4930"), ++seconds));
        state.ResumeTiming();
        window.LiveTiles()->Tick(*window.Board);
    }
    QApplication::processEvents();
}

} // namespace

BENCHMARK(EstimatesOfAPoll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(SecondTick)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(StatesOntoTiles)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(WholeRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
