#!/usr/bin/env bash
# Runs one fuzz program (tests/fuzz) with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer for a while, starting from its corpus in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() {
    cat <<'USAGE'
Usage: fuzz.sh TARGET SECONDS

TARGET is one of: rtf_reader template_filler service_reply disclaimer settings_file
sql_params booth_poll booth_stop sql_script sealed_password xlsx_workbook xls_workbook. Builds it in build-fuzz/ (clang) and runs it for SECONDS. New inputs go to
build-fuzz/fuzz-corpus/TARGET; an input that crashed, hung or used too much memory is
written to build-fuzz/fuzz-artifacts/TARGET/: once the fault is fixed, add it to
tests/fuzz/corpus/TARGET so every test run replays it.
USAGE
}

(($# == 2)) || { usage >&2; exit 2; }
target=$1 seconds=$2
[[ -d tests/fuzz/corpus/$target ]] || { echo "fuzz.sh: no fuzz target $target (see --help)." >&2; exit 2; }
[[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz.sh: SECONDS must be a whole number." >&2; exit 2; }

build=build-fuzz
jobs=${DIALNOOK_JOBS:-$(nproc)}
scripts/setup-deps.sh --checked-builds
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIALNOOK_SANITIZE=ON \
    -DDIALNOOK_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs" --target "fuzz_$target"

work=$build/fuzz-corpus/$target
artifacts=$build/fuzz-artifacts/$target
mkdir -p "$work" "$artifacts"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
# As in scripts/test-sanitized.sh: once the Firebird engine has unloaded its plugins, the
# leak check would read freed thread-local records through __tls_get_addr and crash.
export ASAN_OPTIONS=intercept_tls_get_addr=0
# The tree's corpus is only read: what libFuzzer learns stays in the build folder. A target
# with a dictionary of its format's words (tests/fuzz/TARGET.dict) gets it.
dict=()
[[ -f tests/fuzz/$target.dict ]] && dict=(-dict="tests/fuzz/$target.dict")
"$build/tests/fuzz/fuzz_$target" "$work" "tests/fuzz/corpus/$target" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$artifacts/" -print_final_stats=1
