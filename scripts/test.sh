#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the fuzz corpora are
# replayed as tests too). The same suite under the sanitizers is scripts/test-sanitized.sh:
# it takes longer than a CI run may.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# Without debug information the build takes a quarter less time, which a CI run needs.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake --build build -j"$(nproc)"
# The tests mostly wait on the database's disk writes and on the simulator, not on the processor.
(cd build && ctest --output-on-failure -j"$(($(nproc) * 2))")

