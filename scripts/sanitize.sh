#!/usr/bin/env bash
# Builds the std C++ layers (no Qt) with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/, runs their suites there (the scale end-to-end tests included) and then every
# fuzz target for MVF_FUZZ_SECONDS seconds (30 by default). Any finding fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
build="${MVF_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="${MVF_JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=Debug -DMVF_QT=OFF -DMVF_BENCH=OFF -DMVF_SANITIZE=ON -DMVF_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs"

# A finding stops the program with an error; leaks count as findings too.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300) || status=$?
MVF_ASAN_BUILD_DIR="$build" "$root/scripts/fuzz.sh" "${MVF_FUZZ_SECONDS:-30}" || status=$?
exit "$status"
