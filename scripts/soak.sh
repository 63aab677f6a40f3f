#!/usr/bin/env bash
# Runs the booths' fault-injection soak test for SECONDS (default 600) with SEED (default
# random): random faults on every booth request, refused stores, windows closed and the
# program ended at random points, then the billing invariant against the simulator's
# record of every call; then the money soak for as long: two counters through a private
# Firebird server clicking the same prepaid booths, against the money invariants. Each
# prints its seed; the same seed repeats the run's choices.
#   scripts/soak.sh SECONDS [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DIALNOOK_BUILD_DIR:-build}
cmake --build "$build" --target booths_test server_test dialnook-service-sim -j2 >/dev/null
export QT_QPA_PLATFORM=offscreen
export DIALNOOK_SOAK_SECONDS=${1:-600}
if [ -n "${2:-}" ]; then
    export DIALNOOK_SOAK_SEED=$2
fi
"$build/tests/booths/booths_test" --gtest_filter='Soak.*'
exec "$build/tests/server/server_test" --gtest_filter='MoneySoak.*'
