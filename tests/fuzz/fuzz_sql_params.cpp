// The SQL parameter scanner over any statement text: every marker it finds names a
// parameter it lists.
#include "FuzzInput.h"

#include "platform/db/detail/NamedParams.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto parsed = db::detail::NamedParams::parse(sql);
    for (const int name : parsed.markerNames)
        if (name < 0 || name >= parsed.names.size())
            std::abort();
    if (parsed.sql.count(QLatin1Char('?')) < parsed.markerNames.size())
        std::abort();
    return 0;
}
