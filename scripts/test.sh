#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the fuzz corpora are
# replayed as tests too): first with g++ in build/, then under AddressSanitizer and
# UndefinedBehaviorSanitizer with clang in build-asan/ (scripts/test-sanitized.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --checked-builds
# A unity build and no debug information: a fresh 2-core machine builds both trees in a
# third of the time one tree took file by file.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build -j"$(nproc)"
# The tests mostly wait on the database's disk writes and on the simulator, not on the processor.
(cd build && ctest --output-on-failure -j"$(($(nproc) * 2))")
scripts/test-sanitized.sh
