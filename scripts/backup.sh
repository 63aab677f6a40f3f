#!/usr/bin/env bash
# Backs up a shop's database for a nightly job, while its program is not running (the
# embedded engine locks the file to the running program: then use the program's own
# "Back up database..." command). The backup is a gbak file that --restore restores.
set -euo pipefail
# Beside this script in the source tree; in the installed package this is
# /usr/bin/dialnook-backup and the helper sits with the programs.
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
for helper in "$here/firebird-lock.sh" "$here/../lib/dialnook/firebird-lock.sh"; do
    [[ -r $helper ]] && { source "$helper"; break; }
done

usage() {
    cat <<'USAGE'
Usage: backup.sh SHOPFOLDER [--to DIR]
       backup.sh SHOPFOLDER --restore BACKUP.fbk

Writes SHOPFOLDER's database (dialnook.fdb, or the "dbname" line of the settings
file for a shop on a Firebird server) to DIR/dialnook-YYYYMMDD-HHMMSS.fbk
(default DIR: SHOPFOLDER/backups), with the database user and password of the
settings file ("dbuser", "dbpassword"). Prints the backup's path.

With --restore, makes SHOPFOLDER/dialnook.fdb from the backup; there must be no
dialnook.fdb there (move a damaged one away first). A shop on a Firebird server
is restored on the server with gbak -c.

Backups and restored databases are the user's alone (mode 600).
USAGE
}

fail() {
    echo "backup.sh: $*" >&2
    exit 1
}

shop="" to="" restore=""
while (($#)); do
    case $1 in
        -h | --help) usage; exit 0 ;;
        --to) (($# >= 2)) || fail "--to needs a folder (see --help)."; to=$2; shift 2 ;;
        --restore) (($# >= 2)) || fail "--restore needs a backup file (see --help)."; restore=$2; shift 2 ;;
        -*) fail "unknown option $1 (see --help)." ;;
        *) [[ -z $shop ]] || fail "only one shop folder may be given (see --help)."; shop=$1; shift ;;
    esac
done
[[ -n $shop ]] || fail "no shop folder given (see --help)."
[[ -d $shop ]] || fail "$shop is not a folder."
shop=$(cd -- "$shop" && pwd)
ini=$shop/dialnook.ini

# A value of section "config", as the program reads it: the first "key=value" line,
# spaces around the name and the value ignored.
setting() {
    [[ -r $ini ]] || return 0
    awk -v want="$1" '
        /^[ \t]*\[/ { section = tolower($0); gsub(/[ \t\[\]\r]/, "", section); next }
        section == "config" && index($0, "=") {
            key = substr($0, 1, index($0, "=") - 1); value = substr($0, index($0, "=") + 1)
            gsub(/^[ \t]+|[ \t\r]+$/, "", key); gsub(/^[ \t]+|[ \t\r]+$/, "", value)
            if (tolower(key) == want) { print value; exit }
        }' "$ini"
}

database=$(setting dbname)
database=${database:-$shop/dialnook.fdb}
user=$(setting dbuser)
password=$(setting dbpassword)
if [[ -z $restore && $database != *:* ]]; then
    [[ -f $database ]] || fail "there is no database $database."
fi

gbak=$(command -v gbak || command -v gbak-fb || true)
[[ -n $gbak ]] || fail "gbak not found; install firebird3.0-utils."
use_own_firebird_lock
umask 077

if [[ -n $restore ]]; then
    [[ $database != *:* ]] || fail "this shop's database is on a Firebird server: restore it there with gbak -c."
    [[ -f $restore ]] || fail "there is no backup $restore."
    [[ ! -e $database ]] || fail "$database exists; move it away first, a database is never restored over another."
    partial=$database.partial
    if ! output=$(ISC_USER=${user:-SYSDBA} ISC_PASSWORD=${password:-tulipfarm} \
                  "$gbak" -c "$restore" "$partial" 2>&1); then
        rm -f -- "$partial"
        fail "the restore failed, no database was made."$'\n'"$output"
    fi
    # The engine makes every new database readable by its group.
    chmod 600 -- "$partial"
    mv -- "$partial" "$database"
    echo "$database"
    exit 0
fi

to=${to:-$shop/backups}
mkdir -p -- "$to" || fail "cannot make the folder $to."
target=$to/dialnook-$(date +%Y%m%d-%H%M%S).fbk
partial=$target.partial
# The password goes through the client's environment, never the command line that
# every user of the machine can read.
if ! output=$(ISC_USER=${user:-SYSDBA} ISC_PASSWORD=${password:-tulipfarm} \
              "$gbak" -b -g "$database" "$partial" 2>&1); then
    rm -f -- "$partial"
    fail "the backup failed, nothing was written. If Dialnook is running on this shop, use its command" \
         "Dialnook > Back up database... instead."$'\n'"$output"
fi
mv -- "$partial" "$target"
echo "$target"
