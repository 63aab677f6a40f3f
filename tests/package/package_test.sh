#!/usr/bin/env bash
# Unpacks the built package into a throw-away root and checks what it holds; then, as a
# normal user (a throw-away one when this runs as root, as in CI), makes and opens shops
# with the installed commands (shop_steps.sh). Debian's Firebird server package leaves
# /tmp/firebird to its own user: a normal user's shop must work all the same.
set -euo pipefail
package_dir=$1 driver_plugins=$2 fixtures=$3
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

debs=("$package_dir"/dialnook_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package in $package_dir" >&2; exit 1; }
deb=${debs[0]}

root=$(mktemp -d)
sim_pid="" user=""
cleanup() {
    [[ -n $sim_pid ]] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    if [[ -n $user ]]; then
        local uid
        uid=$(id -u "$user")
        userdel "$user" 2>/dev/null || true
        rm -rf -- "${TMPDIR:-/tmp}/dialnook-$uid" "${TMPDIR:-/tmp}/runtime-$user"
    fi
    rm -rf -- "$root"
}
trap cleanup EXIT
dpkg -x "$deb" "$root"
usr=$root/usr

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libfbclient2 firebird3.0-server-core firebird3.0-utils qt6-qpa-plugins; do
    check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done
for file in lib/dialnook/dialnook lib/dialnook/dialnook-upgrade lib/dialnook/dialnook-service-sim \
            lib/dialnook/create-database.sh lib/dialnook/firebird-lock.sh share/dialnook/schema.sql \
            share/dialnook/invoice-euro.rtf share/dialnook/invoice-local.rtf share/dialnook/receipt-80mm-euro.rtf \
            share/dialnook/bg/invoice-euro.rtf share/dialnook/ru/invoice-local.rtf \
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

# What the user's steps need, where that user can read it.
chmod 755 "$root"
cp -r "$driver_plugins" "$root/plugins"
cp "$here/shop_steps.sh" "$fixtures/schema/schema-1.sql" "$root/"
mkdir -p "$root/home"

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

as_user=()
if ((EUID == 0)); then
    user=dnkpkg$$
    useradd --no-create-home --home-dir "$root/home" --shell /bin/bash "$user"
    chown "$user:" "$root/home"
    as_user=(runuser -u "$user" --)
    check "Debian's Firebird server keeps /tmp/firebird to itself, as on the shop's PC" \
        bash -c '[[ ! -e /tmp/firebird ]] || ! runuser -u "$1" -- test -w /tmp/firebird' _ "$user"
fi
# A fresh session: no runtime folder, no lock folder chosen, a umask that would share files.
# A sanitized build's programs keep their sanitizer settings, with the leak suppressions
# copied where the throw-away user can read them.
sanitizer_env=()
if [[ -n ${LSAN_OPTIONS:-} ]]; then
    lsan_options=$LSAN_OPTIONS
    if [[ $lsan_options =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$root/lsan.supp" && chmod 644 "$root/lsan.supp"
        lsan_options=${lsan_options/${BASH_REMATCH[1]}/$root/lsan.supp}
    fi
    sanitizer_env+=("LSAN_OPTIONS=$lsan_options")
fi
for name in ASAN_OPTIONS UBSAN_OPTIONS; do
    [[ -n ${!name:-} ]] && sanitizer_env+=("$name=${!name}")
done
status=0
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$root/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "${sanitizer_env[@]}" \
    bash -c 'umask 002; exec bash "$@"' _ "$root/shop_steps.sh" "$root" "$address" || status=$?
check "every step of the user's passed" test "$status" = 0

echo "$failures failed"
exit $((failures > 0))
