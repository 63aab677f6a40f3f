// The template filler over any template, with the invoice's values and a few calls, as
// the print preview fills it. A template it refuses throws its own error; anything else
// escaping, a crash or a hang is a fault.
#include "FuzzInput.h"

#include "platform/rtf/TemplateError.h"
#include "platform/rtf/TemplateFiller.h"
#include "support/MemoryRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const MemoryRecords calls = invoiceCalls(3);
    rtf::TemplateFiller filler;
    filler.addValue(QStringLiteral("CompanyName"), QStringLiteral("Booths {& Co} \\ Ltd"));
    filler.addValue(QStringLiteral("CurrencySign"), QStringLiteral("€"));
    filler.addValue(QStringLiteral("Disclaimer"), QStringLiteral("Thank you.\r\nCome again.\r\n"));
    filler.addDataSet(QStringLiteral("dsetCalls"), calls);
    try {
        filler.fill(QByteArrayView(data, qsizetype(size)));
    } catch (const rtf::TemplateError&) {
    }
    return 0;
}
