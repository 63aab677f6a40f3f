/*
 * Checks names that are written straight into SQL text, and builds the generator query from such a
 * name.
 */
#include "platform/db/detail/Identifier.h"

#include "platform/db/DatabaseError.h"

namespace db::detail {

QString checkedIdentifier(const QString& name)
{
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'_' || c == u'$';
    };
    // "GEN_A$1" passes; "1A", "A B", an empty name and one longer than 63 characters throw. Only
    // ASCII letters count.
    const bool ok = !name.isEmpty() && name.size() <= 63 && !name.front().isDigit()
        && std::all_of(name.begin(), name.end(), plain);
    if (!ok)
        throw DatabaseError(QStringLiteral("Invalid identifier \"%1\"").arg(name));
    return name;
}

QString generatorSql(const QString& generator, int step)
{
    return QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(checkedIdentifier(generator)).arg(step);
}

} // namespace db::detail
