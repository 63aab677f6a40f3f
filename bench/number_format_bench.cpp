// The four number pictures the windows use (",0.0000;-,0.0000", ",0.0;-,0.0", ",0", "0"),
// formatted by ui::formatFloat beside QLocale::toString on the same rounded value: the
// time per number, and how many of the numbers the two write differently in each locale
// a shop runs in (the counter "different"; SHOW_DIFFERENT=1 prints the first two of each).
// Measured here with Qt 6.4: QLocale is faster, and writes the same in C, German and
// Russian, but groups a Bulgarian 1,428,015 as "1428 015": ui::formatFloat stays.

#include "platform/number/DecimalRound.h"
#include "platform/ui/NumberFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

struct PictureCase
{
    const char* format;
    int decimals;
    bool grouped;
};

const PictureCase Pictures[] = {
    {",0.0000;-,0.0000", 4, true},
    {",0.0;-,0.0", 1, true},
    {",0", 0, true},
    {"0", 0, false},
};

const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937 random(36);
        std::uniform_real_distribution<double> amount(-20000, 2000000);
        std::vector<double> result;
        for (int i = 0; i < 10000; ++i)
            result.push_back(i % 10 == 0 ? amount(random) / 1e6 : amount(random));
        // Ties, amounts just below a tie and negatives too small to show.
        for (const double v : {0.0, -0.0, 0.125, 1.005, 2.675, 0.16995, -0.00004, -0.04, -0.4, 999.95, 999.5, 1234.5})
            result.push_back(v);
        return result;
    }();
    return values;
}

// The same picture through QLocale: rounded once on the decimal value as formatFloat
// rounds, a negative zero made positive, the locale's own grouping.
QString ViaQLocale(const QLocale& ALocale, const PictureCase& APicture, double AValue)
{
    const double rounded = number::roundHalfEven(AValue, APicture.decimals) + 0.0;
    return ALocale.toString(rounded, 'f', APicture.decimals);
}

QLocale LocaleFor(const PictureCase& APicture)
{
    QLocale locale;
    // The C locale leaves the separators out unless told.
    locale.setNumberOptions(APicture.grouped ? locale.numberOptions() & ~QLocale::OmitGroupSeparator
                                             : locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

int Different(const PictureCase& APicture)
{
    const QLocale locale = LocaleFor(APicture);
    int different = 0;
    for (const double v : Values()) {
        const QString ours = ui::formatFloat(QString::fromLatin1(APicture.format), v);
        const QString theirs = ViaQLocale(locale, APicture, v);
        if (ours != theirs && ++different <= 2 && qEnvironmentVariableIsSet("SHOW_DIFFERENT"))
            qInfo("%s %s: %s against %s", qPrintable(locale.name()), APicture.format, qPrintable(ours), qPrintable(theirs));
    }
    return different;
}

void Within(benchmark::State& state, QLocale::Language ALanguage, bool AViaQLocale)
{
    const QLocale previous;
    QLocale::setDefault(ALanguage == QLocale::C ? QLocale::c() : QLocale(ALanguage));
    const PictureCase& picture = Pictures[state.range(0)];
    const QString format = QString::fromLatin1(picture.format);
    const QLocale locale = LocaleFor(picture);
    for (auto _ : state)
        for (const double v : Values())
            benchmark::DoNotOptimize(AViaQLocale ? ViaQLocale(locale, picture, v) : ui::formatFloat(format, v));
    state.SetLabel(picture.format);
    state.counters["different"] = Different(picture);
    state.SetItemsProcessed(state.iterations() * qint64(Values().size()));
    QLocale::setDefault(previous);
}

void NumberFormatC(benchmark::State& state) { Within(state, QLocale::C, false); }
void QLocaleC(benchmark::State& state) { Within(state, QLocale::C, true); }
void NumberFormatBulgarian(benchmark::State& state) { Within(state, QLocale::Bulgarian, false); }
void QLocaleBulgarian(benchmark::State& state) { Within(state, QLocale::Bulgarian, true); }
void NumberFormatRussian(benchmark::State& state) { Within(state, QLocale::Russian, false); }
void QLocaleRussian(benchmark::State& state) { Within(state, QLocale::Russian, true); }
void NumberFormatGerman(benchmark::State& state) { Within(state, QLocale::German, false); }
void QLocaleGerman(benchmark::State& state) { Within(state, QLocale::German, true); }

} // namespace

BENCHMARK(NumberFormatC)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(QLocaleC)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(NumberFormatBulgarian)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(QLocaleBulgarian)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(NumberFormatRussian)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(QLocaleRussian)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(NumberFormatGerman)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(QLocaleGerman)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
