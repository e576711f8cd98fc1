#!/usr/bin/env bash
# Builds the std C++ layers and the label engine (not the Widgets program) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/, runs their suites there (the
# scale end-to-end tests included) and then every fuzz target for MVF_FUZZ_SECONDS seconds (30 by
# default). Any finding fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/asan-comum.sh"
build="${MVF_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="${MVF_JOBS:-$(nproc)}"

asan_configurar "$build"
cmake --build "$build" -j"$jobs"

status=0
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300) || status=$?
MVF_ASAN_BUILD_DIR="$build" "$root/scripts/fuzz.sh" "${MVF_FUZZ_SECONDS:-30}" || status=$?
exit "$status"
