// The service reply reader and its path lookup: the first line of the input is a path,
// the rest the reply, as a service (or anything answering in its place) sends it.
#include "FuzzInput.h"

#include "service/ReplyDocument.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QString path = QString::fromUtf8(lineEnd < 0 ? input : input.left(lineEnd));
    TReplyDocument reply;
    try {
        reply.Load(lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1));
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const QString& step : {path, path + QStringLiteral("/[1]"), QStringLiteral("/response")}) {
        try {
            reply.Text(step);
            const int count = reply.ChildCount(step);
            if (count > 0)
                reply.Text(step + QStringLiteral("/[%1]").arg(count));
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
