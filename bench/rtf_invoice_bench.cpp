// Filling, reading and laying out an invoice, as each printed invoice does, on the A4
// template and on the 80 mm receipt; and a long invoice written out as PDF.
#include "platform/rtf/PagedDocument.h"
#include "platform/rtf/Reader.h"
#include "platform/rtf/TemplateFiller.h"
#include "support/MemoryRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Benchmark arguments index this array, so its order has to agree with the Arg values registered
// below.
const char* const templates[] = {"invoice-euro.rtf", "receipt-80mm-euro.rtf"};

QByteArray sampleTemplate(const char* name)
{
    // The path is built from where this source file was compiled, so the templates are found in
    // the source tree and not beside the executable.
    QFile file(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../templates/") + name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Takes the records by reference; the callers declare them before the filler, so they outlive it.
// One filler then serves all passes of a loop.
rtf::TemplateFiller invoiceFiller(const MemoryRecords& calls)
{
    rtf::TemplateFiller filler;
    filler.addValue(QStringLiteral("CurrencySign"), QStringLiteral("€"));
    filler.addValue(QStringLiteral("CompanyName"), QStringLiteral("Corner Callshop"));
    filler.addValue(QStringLiteral("CompanyAddress"), QStringLiteral("12 Station Road"));
    filler.addValue(QStringLiteral("Disclaimer"), QStringLiteral("Thank you for calling\r\nCome again\r\n"));
    filler.addValue(QStringLiteral("InvoiceNo"), 1042);
    filler.addValue(QStringLiteral("InvoiceCopy"), QString());
    filler.addValue(QStringLiteral("BoothNum"), QStringLiteral("booth01"));
    filler.addValue(QStringLiteral("Operator"), QStringLiteral("Ann Smith"));
    filler.addValue(QStringLiteral("SessionStart"), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    filler.addValue(QStringLiteral("SessionStop"), QDateTime(QDate(2024, 3, 5), QTime(15, 10)));
    // The amount goes in as a number, while Payment below is text already formatted. The two have
    // to be kept in step by hand: 1,240.00 paid less 1,234.00 due leaves 6.00.
    filler.addValue(QStringLiteral("TotalDue"), 1234.0);
    filler.addValue(QStringLiteral("Payment"), QStringLiteral("Total due: 1,234.00\r\nPaid: 1,240.00\r\nChange: 6.00"));
    filler.addDataSet(QStringLiteral("dsetCalls"), calls);
    return filler;
}

// range(0): the template (0 A4, 1 80 mm receipt)
void BM_FillReadAndLayOut100Calls(benchmark::State& state)
{
    const QByteArray source = sampleTemplate(templates[state.range(0)]);
    const MemoryRecords calls = invoiceCalls(100);
    const rtf::TemplateFiller filler = invoiceFiller(calls);
    for (auto _ : state) {
        // New documents for each pass, so no pass starts with the content of the one before. They
        // are declared ahead of the pages that refer to them and so are destroyed after them.
        QTextDocument document;
        QTextDocument footer;
        // Reading comes before paging because it yields the paper setup as well as the body and
        // footer.
        const rtf::PageSetup paper = rtf::readRtf(filler.fill(source), document, &footer);
        rtf::PagedDocument pages(document, &footer, paper);
        benchmark::DoNotOptimize(pages.layOut());
    }
}
BENCHMARK(BM_FillReadAndLayOut100Calls)->Arg(0)->Arg(1)->ArgName("receipt")->Unit(benchmark::kMillisecond);

// The same filled temp.rtf read with nothing else, then read and laid out.
void BM_ReadFilled100Calls(benchmark::State& state)
{
    const MemoryRecords calls = invoiceCalls(100);
    // Filled once, outside the loop, and always from the A4 template: the argument here switches
    // the layout on and does not choose a template.
    const QByteArray filled = invoiceFiller(calls).fill(sampleTemplate(templates[0]));
    const bool withLayout = state.range(0) != 0;
    for (auto _ : state) {
        QTextDocument document;
        QTextDocument footer;
        const rtf::PageSetup paper = rtf::readRtf(filled, document, &footer);
        if (withLayout)
            benchmark::DoNotOptimize(rtf::PagedDocument(document, &footer, paper).layOut());
    }
}
// The time with layout:1 less the time with layout:0 is the cost of paging alone.
BENCHMARK(BM_ReadFilled100Calls)->Arg(0)->Arg(1)->ArgName("layout")->Unit(benchmark::kMillisecond);

// A 1,000-call invoice from its template to a PDF file.
void BM_ThousandCallsToPdf(benchmark::State& state)
{
    const QByteArray source = sampleTemplate(templates[state.range(0)]);
    const MemoryRecords calls = invoiceCalls(1000);
    const rtf::TemplateFiller filler = invoiceFiller(calls);
    // The folder and the PDF in it are removed when the benchmark function returns; all passes
    // write to the same path.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("invoice.pdf"));
    for (auto _ : state) {
        QTextDocument document;
        QTextDocument footer;
        const rtf::PageSetup paper = rtf::readRtf(filler.fill(source), document, &footer);
        rtf::PagedDocument pages(document, &footer, paper);
        pages.layOut();
        pages.writePdf(pdf, QStringLiteral("Invoice 1042"));
    }
}
BENCHMARK(BM_ThousandCallsToPdf)->Arg(0)->Arg(1)->ArgName("receipt")->Unit(benchmark::kMillisecond);

// A template holding a run of "[" before a placeholder: the filler's search stays linear
// in the run's length.
void BM_FillRunOfBrackets(benchmark::State& state)
{
    // With an argument of 100000 the source holds 100,001 opening brackets in a row, and only the
    // last of them begins the placeholder.
    const QByteArray source = "{\\rtf1\\ansi " + QByteArray(state.range(0), '[') + "[CompanyName]\\par}";
    rtf::TemplateFiller filler;
    filler.addValue(QStringLiteral("CompanyName"), QStringLiteral("Corner Callshop"));
    for (auto _ : state)
        benchmark::DoNotOptimize(filler.fill(source));
}
// The second run is twice as long as the first, so a linear search takes about twice the time and
// a quadratic one about four times.
BENCHMARK(BM_FillRunOfBrackets)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is made, because Qt picks its platform plugin in that
    // constructor. Offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts need a GUI application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
