#!/usr/bin/env bash
# Configures and builds the native program and its tests into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Paths under the checkout are hashed relative to it, so every checkout shares the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
build="${MVF_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${MVF_BUILD_TYPE:-Debug}" -DMVF_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
