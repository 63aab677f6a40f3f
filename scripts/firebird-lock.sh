# Sourced by the scripts that start the embedded Firebird engine (isql-fb, gbak).
# The engine keeps its lock files in FIREBIRD_LOCK, by default /tmp/firebird, which
# Debian's Firebird server leaves to its own user: any other user's engine then fails
# with "operating system directive access failed". Each user gets a folder of the
# user's own, the same one the program takes: "firebird" in the user's runtime folder,
# else in a folder of the user's alone under the temporary folder. A FIREBIRD_LOCK set
# by the user is kept. Two engines with different lock folders never share a database:
# each opens its file exclusively.

# A folder of this user's alone: no link, no other owner, nothing open to others.
private_folder() {
    [[ -d $1 && ! -L $1 && -O $1 ]] && [[ $(stat -c %a -- "$1") =~ ^[0-7]00$ ]]
}

use_own_firebird_lock() {
    [[ -n ${FIREBIRD_LOCK:-} ]] && return 0
    local base=${XDG_RUNTIME_DIR:-}
    if [[ -z $base ]] || ! private_folder "$base"; then
        base=${TMPDIR:-/tmp}
        base=${base%/}/dialnook-$(id -u)
        mkdir -m 700 -- "$base" 2>/dev/null || true
    fi
    mkdir -m 700 -- "$base/firebird" 2>/dev/null || true
    if ! private_folder "$base" || ! private_folder "$base/firebird"; then
        echo "${0##*/}: the database engine keeps its locks in a folder of its user's own, and $base/firebird" \
             "is not one: remove it, or make it a folder of yours alone (chmod 700)." >&2
        exit 1
    fi
    export FIREBIRD_LOCK=$base/firebird
}
