#!/usr/bin/env bash
# Configures and builds into build/ (or MVF_BUILD_DIR). With target names as arguments only those
# are built (and what they need); without, everything: the program, the tools, tests and benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Paths under the checkout are hashed relative to it, so every checkout shares the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
build="${MVF_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${MVF_BUILD_TYPE:-Debug}" -DMVF_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j"$(nproc)" --target "$@"
else
  cmake --build "$build" -j"$(nproc)"
fi
