#!/usr/bin/env bash
# Builds the whole suite with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# a tree of its own (build-asan) and runs it there. scripts/test.sh ends with it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup-deps.sh --checked-builds
# -O1 keeps the reports' stacks whole; line tables are all a report needs to name the line.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DDIALNOOK_SANITIZE=ON \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
# The leak check at exit reads each thread's dynamic TLS as tracked through __tls_get_addr;
# after the Firebird engine unloads its plugins that record can point at freed memory and
# crash the check itself ("Tracer caught signal 11"), so it is not tracked.
export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1:intercept_tls_get_addr=0
ctest --output-on-failure -j"$(($(nproc) * 2))"
