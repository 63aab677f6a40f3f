#!/usr/bin/env bash
# Makes an empty Dialnook database from app/schema.sql with its first
# administrator, using isql-fb with the embedded engine (no server needed).
set -euo pipefail
# Beside this script, in the source tree and in the installed package alike.
source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/firebird-lock.sh"

usage() {
    cat <<'USAGE'
Usage: create-database.sh FILE --admin NAME [--password PW]
                          [--first-name FIRST] [--last-name LAST]

Creates the Firebird database FILE (it must not exist yet) from app/schema.sql
and adds the first administrator NAME. Without --password the password is
asked for twice without echo; prefer that, since a password on the command
line can be seen by other users of the machine.

Environment:
  DIALNOOK_DB_USER, DIALNOOK_DB_PASSWORD  database user and password
                                          (default SYSDBA / tulipfarm)
  DIALNOOK_ISQL                           path of isql-fb (default: PATH)
  DIALNOOK_SCHEMA                         the schema script (default: app/schema.sql
                                          of this source tree)
  DIALNOOK_ADMIN_PASSWORD                 the administrator's password, for
                                          callers that asked for it themselves
  FIREBIRD_LOCK                           the engine's lock folder (default: a
                                          folder of the user's own)

The database is the user's alone (mode 600), whatever the umask.
USAGE
}

fail() {
    echo "create-database.sh: $*" >&2
    exit 1
}

# Every value ends up inside a quoted SQL literal: a control character could
# break the statement, and a quote is doubled so it stays text.
checked() {
    local what=$1 value=$2
    [[ $value =~ [[:cntrl:]] ]] && fail "$what must not contain control characters."
    return 0
}

sql_text() {
    printf "'%s'" "${1//\'/\'\'}"
}

file="" admin="" password="" have_password=0 first_name="" last_name=""
while (($#)); do
    case $1 in
        -h | --help) usage; exit 0 ;;
        --admin | --password | --first-name | --last-name)
            (($# >= 2)) || fail "$1 needs a value (see --help)."
            case $1 in
                --admin) admin=$2 ;;
                --password) password=$2; have_password=1 ;;
                --first-name) first_name=$2 ;;
                --last-name) last_name=$2 ;;
            esac
            shift 2 ;;
        -*) fail "unknown option $1 (see --help)." ;;
        *)
            [[ -z $file ]] || fail "only one database file may be given (see --help)."
            file=$1; shift ;;
    esac
done

[[ -n $file ]] || fail "no database file given (see --help)."
[[ -n $admin ]] || fail "no administrator given: use --admin NAME (see --help)."
checked "the file name" "$file"
# A colon would turn the path into a server address; this script only
# creates local files.
[[ $file != *:* ]] || fail "the file name must not contain ':' (local files only)."
checked "the administrator's name" "$admin"
checked "the first name" "$first_name"
checked "the last name" "$last_name"
[[ -e $file ]] && fail "$file already exists; it is never overwritten."

db_user=${DIALNOOK_DB_USER:-SYSDBA}
db_password=${DIALNOOK_DB_PASSWORD:-tulipfarm}
checked "DIALNOOK_DB_USER" "$db_user"
checked "DIALNOOK_DB_PASSWORD" "$db_password"

isql=${DIALNOOK_ISQL:-$(command -v isql-fb || true)}
[[ -n $isql && -x $isql ]] || fail "isql-fb not found; install firebird3.0-utils (scripts/setup-deps.sh)."
schema=${DIALNOOK_SCHEMA:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/app/schema.sql"}
[[ -r $schema ]] || fail "cannot read $schema."

if ((!have_password)) && [[ -n ${DIALNOOK_ADMIN_PASSWORD:-} ]]; then
    password=$DIALNOOK_ADMIN_PASSWORD; have_password=1
fi
if ((!have_password)); then
    [[ -t 0 ]] || fail "no --password given and no terminal to ask for one."
    read -r -s -p "Password for $admin: " password; echo >&2
    read -r -s -p "Again: " again; echo >&2
    [[ $password == "$again" ]] || fail "the two passwords differ."
fi
[[ -n $password ]] || fail "the administrator's password must not be empty."
digest=$(printf '%s' "$password" | md5sum | cut -d' ' -f1)

dir=$(dirname -- "$file")
[[ -d $dir ]] || fail "folder $dir does not exist."
path="$(cd -- "$dir" && pwd)/$(basename -- "$file")"

nullable() { if [[ -n $1 ]]; then sql_text "$1"; else printf 'NULL'; fi; }

created=0
cleanup() {
    if ((created)) && [[ -e $path ]]; then rm -f -- "$path"; fi
}
trap cleanup EXIT

use_own_firebird_lock
created=1
if ! output=$({
    echo "SET NAMES UTF8;"
    echo "CREATE DATABASE $(sql_text "$path") USER $(sql_text "$db_user")" \
         "PASSWORD $(sql_text "$db_password") PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"
    cat -- "$schema"
    echo "INSERT INTO OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)" \
         "VALUES (NEXT VALUE FOR GEN_OPERATOR_ID, $(sql_text "$admin"), $(sql_text "$digest")," \
         "$(nullable "$first_name"), $(nullable "$last_name"), 1);"
    echo "COMMIT;"
} | "$isql" -q -bail 2>&1); then
    fail "isql-fb failed, nothing was created:"$'\n'"$output"
fi
# The engine makes every new database readable by its group.
chmod 600 -- "$path"
created=0
echo "Created $path with administrator $admin."
