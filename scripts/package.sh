#!/usr/bin/env bash
# Builds the Debian package of Dialnook from the build tree (default: build) and prints
# its path. The shipped program is the one linked without the scripted-run hook, so the
# package never answers a message box by itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${DIALNOOK_JOBS:-$(nproc)}

scripts/setup-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target dialnook dialnook-upgrade dialnook-service-sim
rm -f "$build"/package/dialnook_*.deb
cpack -G DEB -B "$build/package" --config "$build/CPackConfig.cmake" >/dev/null
ls "$build"/package/dialnook_*.deb
