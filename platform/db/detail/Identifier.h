#pragma once

#include <QString>

namespace db::detail {

// A plain SQL identifier (letters, digits, "_" and "$", not starting with a
// digit), checked before a name is written into a statement; throws
// DatabaseError otherwise.
QString checkedIdentifier(const QString& name);

// "select gen_id(NAME, STEP) from rdb$database" for a checked generator name.
QString generatorSql(const QString& generator, int step);

} // namespace db::detail
