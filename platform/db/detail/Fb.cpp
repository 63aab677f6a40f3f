/*
 * Gives access to the Firebird API's entry points and turns a failed status into a DatabaseError
 * carrying text, code and SQLSTATE.
 */
#include "platform/db/detail/Fb.h"

#include <ibase.h>
#include <array>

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

DatabaseError toDatabaseError(Firebird::IStatus* status)
{
    std::array<char, 2048> text{};
    util()->formatStatus(text.data(), text.size(), status);
    const ISC_STATUS* vector = status->getErrors();
    // The vector holds tag and value pairs; without a leading isc_arg_gds the code is 0.
    const int code = vector[0] == isc_arg_gds ? int(vector[1]) : 0;
    std::array<char, 6> state{};
    fb_sqlstate(state.data(), vector);
    return DatabaseError(QString::fromUtf8(text.data()).trimmed(), code, QString::fromLatin1(state.data()));
}

} // namespace db::detail
