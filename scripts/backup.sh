#!/usr/bin/env bash
# Backs up a shop's database for a nightly job, while its program is not running (the
# embedded engine locks the file to the running program: then use the program's own
# "Back up database..." command). The backup is a gbak file that `gbak -c` restores.
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: backup.sh SHOPFOLDER [--to DIR]

Writes SHOPFOLDER's database (dialnook.fdb, or the "dbname" line of the settings
file for a shop on a Firebird server) to DIR/dialnook-YYYYMMDD-HHMMSS.fbk
(default DIR: SHOPFOLDER/backups), with the database user and password of the
settings file ("dbuser", "dbpassword"). Prints the backup's path.
USAGE
}

fail() {
    echo "backup.sh: $*" >&2
    exit 1
}

shop="" to=""
while (($#)); do
    case $1 in
        -h | --help) usage; exit 0 ;;
        --to) (($# >= 2)) || fail "--to needs a folder (see --help)."; to=$2; shift 2 ;;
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
if [[ $database != *:* ]]; then
    [[ -f $database ]] || fail "there is no database $database."
fi

gbak=$(command -v gbak || command -v gbak-fb || true)
[[ -n $gbak ]] || fail "gbak not found; install firebird3.0-utils."
to=${to:-$shop/backups}
umask 077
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
