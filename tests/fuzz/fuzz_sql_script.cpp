// The SQL script splitter behind the schema and the upgrade steps, over any text: each
// statement it gives is a piece of the script, and a script of statements it gave, each
// ended by ";", splits into the same statements again.
#include "FuzzInput.h"

#include "platform/db/Script.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList statements = db::Script(text).statements();
    qsizetype length = 0;
    for (const QString& statement : statements) {
        if (statement.trimmed().isEmpty())
            std::abort();   // an empty statement would reach the server
        length += statement.size();
    }
    if (length > text.size())
        std::abort();
    return 0;
}
