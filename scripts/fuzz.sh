#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds each (60 by default), starting from its seed corpus
# in fuzz/corpus/<target>, with the dictionary fuzz/<target>.dict when there is one. New inputs it
# finds go to build-asan/fuzz-corpus/<target>; an input that makes a target fail is kept in
# build-asan/fuzz-findings/ and the script fails.
# Builds the targets first (scripts/sanitize.sh builds them together with the sanitized suites).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/asan-comum.sh"
build="${MVF_ASAN_BUILD_DIR:-$root/build-asan}"
seconds="${1:-60}"

asan_configurar "$build"
mapfile -t fuzzers < <(grep -v '^$' "$build/fuzzers.txt")
cmake --build "$build" -j"${MVF_JOBS:-$(nproc)}" --target "${fuzzers[@]}"

findings="$build/fuzz-findings"
mkdir -p "$findings"
failed=()
for f in "${fuzzers[@]}"; do
  corpus="$build/fuzz-corpus/$f"
  mkdir -p "$corpus"
  seeds=()
  if [ -d "$root/fuzz/corpus/$f" ]; then seeds=("$root/fuzz/corpus/$f"); fi
  dict=()
  if [ -f "$root/fuzz/$f.dict" ]; then dict=(-dict="$root/fuzz/$f.dict"); fi
  echo "fuzz: $f por ${seconds} s"
  if ! "$build/fuzz/$f" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$f-" "${dict[@]}" "$corpus" "${seeds[@]}" >"$build/fuzz-$f.log" 2>&1; then
    tail -n 60 "$build/fuzz-$f.log"
    failed+=("$f")
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz-$f.log" | sed "s/^/  /" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: falharam: ${failed[*]} (entradas em $findings)"
  exit 1
fi
echo "fuzz: ${#fuzzers[@]} alvos sem achados"
