/*
 * Gives access to the Firebird client's root interfaces and turns a failed call's status into a
 * DatabaseError. guarded() sends the exceptions it catches through toDatabaseError(), which takes
 * the text, code and SQL state from the status and has causeOf() search it for causes callers can
 * act on.
 */
#include "platform/db/detail/Fb.h"

#include <ibase.h>
#include <array>
#include <cerrno>
#include <cstring>

namespace db::detail {

Firebird::IMaster* master()
{
    static Firebird::IMaster* const instance = Firebird::fb_get_master_interface();
    return instance;
}

Firebird::IUtil* util()
{
    return master()->getUtilInterface();
}

namespace {

// The status vector's codes and their arguments: the system's error number of a failed
// write, the access a missing permission was for.
DatabaseError::Cause causeOf(const ISC_STATUS* vector)
{
    ISC_STATUS code = 0;
    int stringArgument = 0;
    bool readWrite = false;
    // The vector is a run of tagged items closed by isc_arg_end, and the arguments of a code
    // follow it.
    for (const ISC_STATUS* item = vector; *item != isc_arg_end;) {
        const ISC_STATUS kind = item[0];
        if (kind == isc_arg_gds) {
            code = item[1];
            stringArgument = 0;
            if (code == isc_read_only_database)
                return DatabaseError::Cause::ReadOnly;
        } else if (kind == isc_arg_unix && (item[1] == ENOSPC || item[1] == EDQUOT)) {
            return DatabaseError::Cause::DiskFull;
        } else if (kind == isc_arg_string && code == isc_no_priv) {
            // "no permission for read-write access to database …"
            const char* text = reinterpret_cast<const char*>(item[1]);
            // Counts strings since the last code: "read-write" then "database" means read-only,
            // while "read-write" on another kind of object does not.
            ++stringArgument;
            if (stringArgument == 1)
                readWrite = std::strcmp(text, "read-write") == 0;
            else if (stringArgument == 2 && readWrite && std::strcmp(text, "database") == 0)
                return DatabaseError::Cause::ReadOnly;
        }
        // A counted string takes three slots, its tag, length and pointer; the other items take
        // two.
        item += kind == isc_arg_cstring ? 3 : 2;
    }
    return DatabaseError::Cause::Other;
}

} // namespace

DatabaseError toDatabaseError(Firebird::IStatus* status)
{
    std::array<char, 2048> text{};
    util()->formatStatus(text.data(), text.size(), status);
    const ISC_STATUS* vector = status->getErrors();
    // The first code becomes the error's code, or 0 if the vector starts with something else. The
    // cause may come from a later item.
    const int code = vector[0] == isc_arg_gds ? int(vector[1]) : 0;
    // Five characters of SQL state and the closing null.
    std::array<char, 6> state{};
    fb_sqlstate(state.data(), vector);
    return DatabaseError(QString::fromUtf8(text.data()).trimmed(), code, QString::fromLatin1(state.data()),
                         causeOf(vector));
}

} // namespace db::detail
