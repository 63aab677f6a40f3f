// A stop of a booth with 100 calls, end to end against the simulator as the operator's
// click runs it: the refresh before the stop, the stop at the service, pricing the calls
// against the simulator's whole rate table, and storing them with the session in one
// transaction (goal: 50 ms). The invoice is left out (no print preview). Beside it, the
// program's own share without the service.
#include "BoothsBenchShop.h"
#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "booths/callPricing.h"
#include "booths/pendingStop.h"
#include "booths/stopStore.h"
#include "history/PrintPreview.h"
#include "shop/Operator.h"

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
        if (booth.State() != TBoothState::Free || booth.PendingStop || window.dsetCalls.rowCount() != 100)
            state.SkipWithError("the stop did not store 100 calls");
        state.ResumeTiming();
    }
}

// The program's own share of the same stop, without the service: pricing 100 calls and
// storing them with their session in one transaction.
void PriceAndStore100Calls(benchmark::State& state)
{
    BoothsBenchShop shop(1);
    TfBooths& window = shop.Open();
    TShop& context = *shop.shop.context();
    const QStringList numbers = {QStringLiteral("4930123456"), QStringLiteral("447700900123"), QStringLiteral("33140000000"),
                                 QStringLiteral("12015550123"), QStringLiteral("380441234567")};
    TPendingStop stop;
    stop.BoothID = 101;
    stop.BoothNum = QStringLiteral("booth01");
    stop.OperatorID = context.CurrentOperator->OperatorId;
    stop.StartDate = QDateTime::currentDateTime();
    stop.StopDate = stop.StartDate.addSecs(3600);
    for (int i = 0; i < 100; ++i) {
        TCallItem call;
        call.CalledNum = numbers[i % numbers.size()];
        call.ConnectTime = stop.StartDate.addSecs(i * 30);
        call.SessionLength = 30 + i;
        call.CallCost = 0.1;
        stop.Calls.append(call);
    }
    const TBillingSettings settings = BillingSettingsOf(*context.OptionsContainer);
    for (auto _ : state) {
        // Other calls each time: the same ones again would be skipped as stored. The rental
        // moves with them, or they would be held as connected outside it.
        for (TCallItem& call : stop.Calls)
            call.ConnectTime = call.ConnectTime.addSecs(3600);
        stop.StartDate = stop.StartDate.addSecs(3600);
        stop.StopDate = stop.StopDate.addSecs(3600);
        stop.Rows.clear();
        stop.TotalEuro = stop.TotalLocal = 0;
        for (const TCallItem& call : stop.Calls)
            stop.Rows.append(PriceCall(call, window.RateLookup(), settings, 1.0, stop.TotalEuro, stop.TotalLocal,
                                       [](const QString&) {}));
        // No open session of its own: a new one is made, as a restored shop's first stop would.
        if (!StoreStop(context.dbDialnook, stop).NewSession)
            state.SkipWithError("the stop was not stored");
    }
}

} // namespace

BENCHMARK(Stop100Calls)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PriceAndStore100Calls)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
