// The disclaimer codec: any text a shop types into the settings file decodes, and what
// the program writes back decodes to the same lines.
#include "FuzzInput.h"

#include "platform/settings/ListCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = settings::decodeList(text);
    if (settings::decodeList(settings::encodeList(lines)) != lines)
        std::abort();
    return 0;
}
