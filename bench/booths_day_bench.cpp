// A long day at a counter of 100 booths, compressed: eight simulated hours against the
// simulator, each minute a poll every 16 s, customers starting and stopping booths, calls
// made and hung up, and the booths window closed and opened again every simulated hour.
// At each simulated hour it samples the process's resident memory, open files and threads;
// the counters give the figures after the first hour (goal: memory grows by at most 1 MB
// an hour, files and threads flat). Each sample is printed as the day goes;
// DIALNOOK_DAY_HOURS makes the day longer, to tell a cache filling from a leak.
#include "BoothsBenchShop.h"
#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "history/PrintPreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

struct Sample
{
    double RssMB = 0;
    double DatabaseMB = 0;   // the engine's page cache grows with the file, to its configured size
    int Files = 0;
    int Threads = 0;
};

Sample Now(const QString& ADatabase)
{
    Sample sample;
    sample.DatabaseMB = double(QFileInfo(ADatabase).size()) / (1024.0 * 1024.0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            sample.RssMB = fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    }
    sample.Files = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Threads:"))
                sample.Threads = line.mid(8).trimmed().toInt();
    return sample;
}

void LongDay(benchmark::State& state)
{
    constexpr int Booths = 100;
    const int Hours = qEnvironmentVariableIsSet("DIALNOOK_DAY_HOURS") ? qEnvironmentVariableIntValue("DIALNOOK_DAY_HOURS") : 8;
    BoothsBenchShop shop(Booths);
    shop.sim.control(QStringLiteral("credit"), {{QStringLiteral("credit"), QStringLiteral("1000000000")}});
    fPrintPreview = nullptr;   // no invoice: the print preview is another window's day
    std::mt19937 random(20270104);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    QList<Sample> hourly;
    int sessions = 0, calls = 0, polls = 0;
    for (auto _ : state) {
        TfBooths* window = &shop.Open();
        TShop& context = *shop.shop.context();
        hourly.append(Now(shop.shop.database().path()));
        for (int minute = 0; minute < Hours * 60; ++minute) {
            for (int i = 0; i < Booths; ++i) {
                TBooth& booth = *window->Board->Booths(i);
                const QString id = QString::number(booth.BoothItem->ID);
                const int roll = pick(1000);
                if (booth.State() == TBoothState::Free && roll < 25) {
                    booth.btnBooth->click();   // a customer takes the booth
                    ++sessions;
                } else if (booth.State() == TBoothState::InUse && roll < 150) {
                    shop.sim.control(QStringLiteral("call"), {{QStringLiteral("id"), id}});
                    ++calls;
                } else if (booth.State() == TBoothState::InCall && roll < 400) {
                    shop.sim.control(QStringLiteral("hangup"),
                                     {{QStringLiteral("id"), id}, {QStringLiteral("length"), QString::number(20 + pick(600))}});
                } else if (booth.State() == TBoothState::InUse && roll >= 960) {
                    booth.btnBooth->click();   // the customer leaves: the stop and its store
                }
            }
            for (int poll = 0; poll < 4; ++poll, ++polls)
                window->UpdateStates();
            QApplication::processEvents();
            if ((minute + 1) % 60 == 0) {
                // The operator closes the booths window and opens it again.
                shop.window.reset();
                shop.window = std::make_unique<TfBooths>(context);
                shop.window->show();
                window = shop.window.get();
                QApplication::processEvents();
                hourly.append(Now(shop.shop.database().path()));
                const Sample& s = hourly.back();
                std::fprintf(stderr, "hour %d: RSS %.1f MB, database %.1f MB, %d files, %d threads\n", (minute + 1) / 60,
                             s.RssMB, s.DatabaseMB, s.Files, s.Threads);
            }
        }
    }
    state.counters["sessions"] = sessions;
    state.counters["calls"] = calls;
    state.counters["polls"] = polls;
    state.counters["RSS_start_MB"] = hourly.front().RssMB;
    state.counters["RSS_hour1_MB"] = hourly[1].RssMB;
    state.counters["RSS_end_MB"] = hourly.back().RssMB;
    state.counters["MB_per_hour_after_1"] = (hourly.back().RssMB - hourly[1].RssMB) / (Hours - 1);
    state.counters["database_MB_per_hour_after_1"] = (hourly.back().DatabaseMB - hourly[1].DatabaseMB) / (Hours - 1);
    state.counters["files_change_after_1"] = hourly.back().Files - hourly[1].Files;
    state.counters["threads_change_after_1"] = hourly.back().Threads - hourly[1].Threads;
}

} // namespace

BENCHMARK(LongDay)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
