// Filling, reading and laying out a 100-call invoice, as each printed invoice does.
#include "platform/rtf/PageRenderer.h"
#include "platform/rtf/Reader.h"
#include "platform/rtf/TemplateFiller.h"
#include "support/MemoryRecords.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

QByteArray euroTemplate()
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../templates/invoice-euro.rtf")));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

rtf::TemplateFiller invoiceFiller(const MemoryRecords& calls)
{
    rtf::TemplateFiller filler;
    filler.addValue(QStringLiteral("CurrencySign"), QStringLiteral("€"));
    filler.addValue(QStringLiteral("CompanyName"), QStringLiteral("Corner Callshop"));
    filler.addValue(QStringLiteral("CompanyAddress"), QStringLiteral("12 Station Road"));
    filler.addValue(QStringLiteral("Disclaimer"), QStringLiteral("Thank you for calling\r\nCome again\r\n"));
    filler.addDataSet(QStringLiteral("dsetCalls"), calls);
    return filler;
}

void layOut(QTextDocument& document)
{
    rtf::PageRenderer::layOut(document, QSizeF(190, 277));
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
}

void BM_FillReadAndLayOut100Calls(benchmark::State& state)
{
    const QByteArray source = euroTemplate();
    const MemoryRecords calls = invoiceCalls(100);
    const rtf::TemplateFiller filler = invoiceFiller(calls);
    for (auto _ : state) {
        QTextDocument document;
        rtf::readRtf(filler.fill(source), document);
        layOut(document);
    }
}
BENCHMARK(BM_FillReadAndLayOut100Calls)->Unit(benchmark::kMillisecond);

// The same filled temp.rtf read with nothing else, then read and laid out.
void BM_ReadFilled100Calls(benchmark::State& state)
{
    const MemoryRecords calls = invoiceCalls(100);
    const QByteArray filled = invoiceFiller(calls).fill(euroTemplate());
    const bool withLayout = state.range(0) != 0;
    for (auto _ : state) {
        QTextDocument document;
        rtf::readRtf(filled, document);
        if (withLayout)
            layOut(document);
    }
}
BENCHMARK(BM_ReadFilled100Calls)->Arg(0)->Arg(1)->ArgName("layout")->Unit(benchmark::kMillisecond);

// A template holding a run of "[" before a placeholder: the filler's search stays linear
// in the run's length.
void BM_FillRunOfBrackets(benchmark::State& state)
{
    const QByteArray source = "{\\rtf1\\ansi " + QByteArray(state.range(0), '[') + "[CompanyName]\\par}";
    rtf::TemplateFiller filler;
    filler.addValue(QStringLiteral("CompanyName"), QStringLiteral("Corner Callshop"));
    for (auto _ : state)
        benchmark::DoNotOptimize(filler.fill(source));
}
BENCHMARK(BM_FillRunOfBrackets)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts need a GUI application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
