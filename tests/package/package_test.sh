#!/usr/bin/env bash
# Unpacks the built package into a throw-away root, makes a shop with its
# dialnook-new-shop against its own service simulator, and starts the installed program
# offscreen through the desktop entry's command until its main window is idle.
set -euo pipefail
package_dir=$1 driver_plugins=$2

failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

debs=("$package_dir"/dialnook_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package in $package_dir" >&2; exit 1; }
deb=${debs[0]}

root=$(mktemp -d)
sim_pid=""
cleanup() {
    [[ -n $sim_pid ]] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    rm -rf -- "$root"
}
trap cleanup EXIT
dpkg -x "$deb" "$root"
usr=$root/usr

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libfbclient2 firebird3.0-server-core firebird3.0-utils qt6-qpa-plugins; do
    check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done
for file in lib/dialnook/dialnook lib/dialnook/dialnook-service-sim share/dialnook/schema.sql \
            share/dialnook/invoice-euro.rtf share/dialnook/invoice-local.rtf \
            share/applications/dialnook.desktop share/icons/hicolor/scalable/apps/dialnook.svg \
            bin/dialnook bin/dialnook-new-shop bin/dialnook-backup; do
    check "$file is installed" test -e "$usr/$file"
done
check "nothing is bundled beside the programs" \
    test -z "$(find "$root" -name '*.so*' -print -quit)"
check "the desktop entry starts the launcher and shows the icon" \
    grep -qx -e 'Exec=dialnook' "$usr/share/applications/dialnook.desktop"
check "the installed program cannot answer boxes by itself" \
    bash -c '! grep -q -a -e DIALNOOK_BOX_LOG -e DIALNOOK_EXIT_WHEN_IDLE "$1"' _ "$usr/lib/dialnook/dialnook"

export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config
mkdir -p "$HOME"
address_file=$root/sim-address
"$usr/lib/dialnook/dialnook-service-sim" --port 0 --login shop --password secret --booths 2 \
    >"$address_file" 2>"$root/sim.log" &
sim_pid=$!
address=""
for _ in $(seq 100); do
    address=$(head -n 1 "$address_file")
    [[ -n $address ]] && break
    sleep 0.1
done
[[ -n $address ]] || { echo "the simulator did not start:" >&2; cat "$root/sim.log" >&2; exit 1; }

check "a mistyped second password makes no shop" \
    bash -c '! printf "one\ntwo\n" | "$1" "$2" --admin boss --service "$3" 2>/dev/null && test ! -e "$2"' \
    _ "$usr/bin/dialnook-new-shop" "$HOME/typo-shop" "$address"
check "the launcher explains that there is no shop yet" \
    bash -c 'env -u DISPLAY -u WAYLAND_DISPLAY "$1" 2>&1 | grep -q dialnook-new-shop' _ "$usr/bin/dialnook"
# From the desktop's menu (a display, no terminal) it says so in a window as well.
mkdir -p "$root/tools"
printf '#!/bin/sh\necho "$@" >"%s"\n' "$root/zenity.args" >"$root/tools/zenity"
chmod +x "$root/tools/zenity"
check "the launcher shows it in a window when started from the menu" \
    bash -c 'PATH="$2:$PATH" DISPLAY=:0 "$1" 2>/dev/null; grep -q "no shop yet" "$3"' \
    _ "$usr/bin/dialnook" "$root/tools" "$root/zenity.args"

shop=$HOME/shop
printf 'c0unter pass\nc0unter pass\n' | "$usr/bin/dialnook-new-shop" "$shop" --admin boss --service "$address"
for file in dialnook dialnook.fdb dialnook.ini invoice-euro.rtf invoice-local.rtf receipt-80mm-euro.rtf receipt-58mm-local.rtf; do
    check "the shop has $file" test -e "$shop/$file"
done
check "the settings file names the service" grep -qx "rpcurl=$address" "$shop/dialnook.ini"
check "the shop has a database password of its own" \
    bash -c '! grep -qx "dbpassword=tulipfarm" "$1" && grep -q "^dbpassword=.\{16,\}" "$1"' _ "$shop/dialnook.ini"
check "only its user reads the shop" test "$(stat -c %a "$shop/dialnook.ini")" = 600
check "a second shop is never made over the first" \
    bash -c '! printf "x\nx\n" | "$1" "$2" 2>/dev/null' _ "$usr/bin/dialnook-new-shop" "$shop"

log=$root/driver.log
status=0
QT_PLUGIN_PATH=$driver_plugins QT_QPA_GENERIC_PLUGINS=dialnookdriver \
    DIALNOOK_DRIVER_USER=boss DIALNOOK_DRIVER_PASSWORD='c0unter pass' DIALNOOK_DRIVER_LOG=$log \
    timeout 120 "$usr/bin/dialnook" || status=$?
echo "--- driver log"; cat "$log" 2>/dev/null || true
check "the installed program ended cleanly (exit status $status)" test "$status" = 0
check "the administrator logged in" grep -qx login "$log"
check "the main window became idle" grep -qx idle "$log"

echo "$failures failed"
exit $((failures > 0))
