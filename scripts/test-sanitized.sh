#!/usr/bin/env bash
# Builds the whole suite with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# a second tree (build-asan) and runs it there. The tree also carries libFuzzer's coverage, so
# scripts/fuzz.sh reuses it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup-deps.sh --checked-builds
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIALNOOK_SANITIZE=ON \
    -DDIALNOOK_FUZZ=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1
ctest --output-on-failure -j"$(nproc)"
