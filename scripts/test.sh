#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the fuzz corpora are
# replayed as tests too). The same suite under the sanitizers is scripts/test-sanitized.sh:
# it takes longer than a CI run may.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")

