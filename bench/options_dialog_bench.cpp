// The options dialog is created by the program body at every start, and opened by
// few runs: what the start pays for it, its first opening (controls built, data sets
// read) and a later opening.

#include "options/options.h"
#include "platform/db/Database.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/shop.h"
#include "support/ShopFixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<ShopFixture> shop;

// One shop for the process, opened without operators (so with the nameless operator).
TShop& Shop()
{
    if (!shop) {
        shop = std::make_unique<ShopFixture>();
        shop->database().isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Retail', 20);"
                              "commit;");
        shop->open(QString());
    }
    return *shop->context();
}

void CreateAtStartUp(benchmark::State& state)
{
    TShop& context = Shop();
    for (auto _ : state) {
        TfOptions options(context);
        benchmark::DoNotOptimize(&options);
    }
}

void FirstOpening(benchmark::State& state)
{
    TShop& context = Shop();
    const auto previous = ui::ModalDialogs::setRunner([](QDialog&) { return int(QDialog::Rejected); });
    for (auto _ : state) {
        TfOptions options(context);
        options.Execute();
    }
    ui::ModalDialogs::setRunner(previous);
}

void LaterOpening(benchmark::State& state)
{
    TShop& context = Shop();
    const auto previous = ui::ModalDialogs::setRunner([](QDialog&) { return int(QDialog::Rejected); });
    TfOptions options(context);
    options.Execute();
    for (auto _ : state)
        options.Execute();
    ui::ModalDialogs::setRunner(previous);
}

} // namespace

BENCHMARK(CreateAtStartUp)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstOpening)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LaterOpening)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shop.reset();
    db::Database::shutdownProvider();
    return 0;
}
