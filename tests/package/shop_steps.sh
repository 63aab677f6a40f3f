#!/usr/bin/env bash
# The shop owner's steps with the unpacked package, run by package_test.sh as a normal
# user: make a shop, open it, back it up and restore it, upgrade a first-release shop
# from the command line and at start, and meet the bad inputs. Exits with the number of
# failed checks.
set -uo pipefail
root=$1 address=$2
usr=$root/usr
failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}
mode() { stat -c %a -- "$1"; }

# Runs the installed program through the launcher or on a folder, driven offscreen:
# signs in as boss, answers every box with its escape button, ends once idle.
drive() {
    local log=$1; shift
    rm -f -- "$log"
    QT_PLUGIN_PATH=$root/plugins QT_QPA_GENERIC_PLUGINS=dialnookdriver \
        DIALNOOK_DRIVER_USER=boss DIALNOOK_DRIVER_PASSWORD='c0unter pass' DIALNOOK_DRIVER_LOG=$log \
        timeout 120 "$@"
}
# A shop of the first release: its schema, an administrator, the service's address.
first_release_shop() {
    mkdir -m 700 "$1"
    DIALNOOK_SCHEMA=$root/schema-1.sql "$usr/lib/dialnook/create-database.sh" "$1/dialnook.fdb" \
        --admin boss --password 'c0unter pass' >/dev/null
    printf '[config]\nrpcurl=%s\n' "$address" >"$1/dialnook.ini"
}

echo "as $(id -un), umask $(umask)"
check "a mistyped second password makes no shop" \
    bash -c '! printf "one\ntwo\n" | "$1" "$2" --admin boss --service "$3" 2>/dev/null && test ! -e "$2"' \
    _ "$usr/bin/dialnook-new-shop" "$HOME/typo-shop" "$address"
check "the launcher explains that there is no shop yet" \
    bash -c '"$1" 2>&1 | grep -q dialnook-new-shop' _ "$usr/bin/dialnook"
# From the desktop's menu (a display, no terminal) it says so in a window as well.
mkdir -p "$HOME/tools"
printf '#!/bin/sh\necho "$@" >"%s"\n' "$HOME/zenity.args" >"$HOME/tools/zenity"
chmod +x "$HOME/tools/zenity"
check "the launcher shows it in a window when started from the menu" \
    bash -c 'PATH="$2:$PATH" DISPLAY=:0 "$1" 2>/dev/null; grep -q "no shop yet" "$3"' \
    _ "$usr/bin/dialnook" "$HOME/tools" "$HOME/zenity.args"

shop=$HOME/shop
check "dialnook-new-shop makes a shop" \
    bash -c 'printf "c0unter pass\nc0unter pass\n" | "$1" "$2" --admin boss --service "$3"' \
    _ "$usr/bin/dialnook-new-shop" "$shop" "$address"
for file in dialnook.fdb dialnook.ini invoice-euro.rtf invoice-local.rtf receipt-80mm-euro.rtf receipt-58mm-local.rtf; do
    check "the shop has $file" test -e "$shop/$file"
done
check "the shop holds no copy of the program" test ! -e "$shop/dialnook"
check "the settings file names the service" grep -qx "rpcurl=$address" "$shop/dialnook.ini"
check "the invoices of a new shop carry the euro sign" grep -qx "CurrencySign=€" "$shop/dialnook.ini"
check "the shop has a database password of its own" \
    bash -c '! grep -qx "dbpassword=tulipfarm" "$1" && grep -q "^dbpassword=.\{16,\}" "$1"' _ "$shop/dialnook.ini"
check "only its user reads the shop: folder, database, settings" \
    test "$(mode "$shop") $(mode "$shop/dialnook.fdb") $(mode "$shop/dialnook.ini")" = "700 600 600"
check "a second shop is never made over the first" \
    bash -c '! printf "x\nx\n" | "$1" "$2" 2>/dev/null' _ "$usr/bin/dialnook-new-shop" "$shop"

drive "$HOME/start.log" "$usr/bin/dialnook"
status=$?
echo "--- driver log"; cat "$HOME/start.log" 2>/dev/null
check "the installed program ended cleanly (exit status $status)" test "$status" = 0
check "the administrator logged in and the main window became idle" \
    bash -c 'grep -qx login "$1" && grep -qx idle "$1"' _ "$HOME/start.log"

backup=$("$usr/bin/dialnook-backup" "$shop")
check "the nightly backup is written into the shop's backups, for the user alone" \
    bash -c '[[ $1 == "$2"/backups/dialnook-*.fbk && $(stat -c %a "$1") == 600 ]]' _ "$backup" "$shop"
restored=$HOME/restored
mkdir -m 700 "$restored"
cp "$shop/dialnook.ini" "$restored/"
check "the backup restores into a shop folder, for the user alone" \
    bash -c '[[ $("$1" "$2" --restore "$3") == "$2/dialnook.fdb" && $(stat -c %a "$2/dialnook.fdb") == 600 ]]' \
    _ "$usr/bin/dialnook-backup" "$restored" "$backup"
drive "$HOME/restored.log" "$usr/lib/dialnook/dialnook" --shop "$restored"
check "the program opens the restored shop" grep -qx idle "$HOME/restored.log"

# The version a shop is upgraded to: the one the installed schema records.
version=$(sed -n 's/.*SCHEMA_VERSION (VERSION) AS SELECT \([0-9]*\) .*/\1/p' "$usr/share/dialnook/schema.sql")
check "the installed schema says its version" test -n "$version"
old=$HOME/old-by-command
first_release_shop "$old"
output=$("$usr/bin/dialnook-new-shop" --upgrade "$old" 2>&1)
echo "$output"
check "dialnook-new-shop --upgrade backs up and upgrades a first-release shop" \
    bash -c 'grep -q "^Backed the database up to $2/backups/dialnook-.*-before-version-$3.fbk.$" <<<"$1" &&
             grep -qx "Upgraded the database of $2 from version 1 to version $3." <<<"$1"' _ "$output" "$old" "$version"
check "a second --upgrade has nothing to do" \
    bash -c '"$1" --upgrade "$2" | grep -q "at version $3 already"' _ "$usr/bin/dialnook-new-shop" "$old" "$version"

old=$HOME/old-at-start
first_release_shop "$old"
drive "$HOME/upgrade.log" "$usr/lib/dialnook/dialnook" --shop "$old"
echo "--- driver log"; cat "$HOME/upgrade.log" 2>/dev/null
check "the program upgrades a first-release shop at an administrator's start, then runs" \
    bash -c 'grep -q "^box: The database was upgraded to version $3. The backup taken before the upgrade is $2/backups/" "$1" &&
             grep -qx idle "$1"' _ "$HOME/upgrade.log" "$old" "$version"

drive "$HOME/others.log" "$usr/lib/dialnook/dialnook" --shop /
check "a shop folder of another user is refused" \
    grep -q "^box: The shop folder / belongs to another user." "$HOME/others.log"
junk=$HOME/junk
mkdir -m 700 "$junk"
echo "not a database" >"$junk/dialnook.fdb"
printf '[config]\nrpcurl=%s\n' "$address" >"$junk/dialnook.ini"
drive "$HOME/junk.log" "$usr/lib/dialnook/dialnook" --shop "$junk"
check "a database that is not a Firebird file is refused plainly, and named in the details" \
    bash -c 'grep -q "^box: The shop.s database could not be opened, so Dialnook closes." "$1" &&
             grep -q "^details: Oops! dbDialnook.Open .*$2/dialnook.fdb" "$1"' _ "$HOME/junk.log" "$junk"

# Last: a new shop is the one the launcher starts.
check "a shop in Bulgarian gets the Bulgarian sample invoices, the receipts as they are" \
    bash -c 'printf "pw\npw\n" | LC_ALL= LC_MESSAGES= LANG=bg_BG.UTF-8 "$1" "$2" >/dev/null &&
             cmp -s "$2/invoice-euro.rtf" "$3/share/dialnook/bg/invoice-euro.rtf" &&
             cmp -s "$2/invoice-local.rtf" "$3/share/dialnook/bg/invoice-local.rtf" &&
             cmp -s "$2/receipt-80mm-euro.rtf" "$3/share/dialnook/receipt-80mm-euro.rtf"' \
    _ "$usr/bin/dialnook-new-shop" "$HOME/shop-bg" "$usr"
check "--language ru overrides the system's language" \
    bash -c 'printf "pw\npw\n" | LC_ALL= LC_MESSAGES= LANG=bg_BG.UTF-8 "$1" "$2" --language ru >/dev/null &&
             cmp -s "$2/invoice-euro.rtf" "$3/share/dialnook/ru/invoice-euro.rtf"' \
    _ "$usr/bin/dialnook-new-shop" "$HOME/shop-ru" "$usr"

echo "$failures of the user's steps failed"
exit "$failures"
