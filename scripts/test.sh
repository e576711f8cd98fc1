#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the native suite first,
# then the Windows build of the std C++ layers under Wine (MVF_WINDOWS=0 leaves it out), then the
# std C++ layers built with clang and AddressSanitizer/UndefinedBehaviorSanitizer, their suites and
# every fuzz target for 30 s (MVF_SANITIZE_STAGE=0 leaves it out). Prints how long each stage took.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stages=()
logs="$(mktemp -d "${TMPDIR:-/tmp}/mvf-test.XXXXXX")"
trap 'rm -rf "$logs"' EXIT
stage() { # name, command...
  local name="$1" start=$SECONDS rc=0
  shift
  set +e
  "$@" 2>&1 | tee "$logs/${#stages[@]}.log"
  rc=${PIPESTATUS[0]}
  set -e
  stages+=("$(printf '%-22s %4d s  %s' "$name" $((SECONDS - start)) "$([ $rc -eq 0 ] && echo ok || echo "falhou ($rc)")")")
  return $rc
}
stage "dependências" "$root/scripts/install-deps.sh"
stage "compilação" "$root/scripts/build.sh"
build="${MVF_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
native=0
stage "suíte nativa" bash -c "cd '$build' && ctest --output-on-failure -j$(nproc) --timeout 300" || native=$?
windows=0
if [ "${MVF_WINDOWS:-1}" = "1" ]; then
  stage "Windows (Wine)" env MVF_BUILD_DIR="$build" "$root/scripts/test-windows.sh" || windows=$?
fi
sanitized=0
if [ "${MVF_SANITIZE_STAGE:-1}" = "1" ]; then
  stage "sanitizers e fuzzing" "$root/scripts/sanitize.sh" || sanitized=$?
fi
echo "Tempo de cada etapa:"
printf '  %s\n' "${stages[@]}"
# One closing line for the whole run: every CTest case of every stage and every fuzz target.
passed=0
failed=0
while read -r total bad; do
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done < <(sed -nE 's/.*tests passed, ([0-9]+) tests failed out of ([0-9]+).*/\2 \1/p' "$logs"/*.log)
while read -r n; do passed=$((passed + n)); done < <(sed -nE 's/^fuzz: ([0-9]+) alvos sem achados$/\1/p' "$logs"/*.log)
while read -r names; do failed=$((failed + $(wc -w <<<"$names"))); done < \
  <(sed -nE 's/^fuzz: falharam: (.*) \(entradas em .*/\1/p' "$logs"/*.log)
if [ "$native" -ne 0 ] || [ "$windows" -ne 0 ] || [ "$sanitized" -ne 0 ]; then
  [ "$failed" -gt 0 ] || failed=1
fi
echo "total: $passed passed, $failed failed"
[ "$native" -eq 0 ] && [ "$windows" -eq 0 ] && [ "$sanitized" -eq 0 ]
