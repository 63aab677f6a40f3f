// The RTF reader over any bytes: a template or a filled invoice comes from the shop's
// folder, where anybody with a word processor can change it.
#include "FuzzInput.h"
#include "GuiApplication.h"

#include "platform/rtf/Reader.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument document;
    rtf::readRtf(QByteArrayView(data, qsizetype(size)), document);
    return 0;
}
