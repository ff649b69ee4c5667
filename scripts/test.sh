#!/usr/bin/env bash
# Builds everything and runs every test: a warnings-as-errors build, then the same tests
# under AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer, then the extra
# suites in scripts/test.d (each a script that exits non-zero on failure).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_suite() { # build-dir, cmake options...
  local dir=$1
  shift
  local started=$SECONDS
  cmake -S . -B "$dir" -G Ninja -DFRACMAT_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "-- $dir: $((SECONDS - started)) s"
}

echo "== build and tests"
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRACMAT_TESTS=ON -DFRACMAT_BENCHMARKS=ON
echo "== tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFRACMAT_SANITIZE=ON -DFRACMAT_TESTS=ON \
  -DFRACMAT_BENCHMARKS=OFF

for suite in scripts/test.d/*.sh; do
  [[ -e "$suite" ]] || continue
  echo "== $(basename "$suite" .sh)"
  started=$SECONDS
  bash "$suite"
  echo "-- $(basename "$suite" .sh): $((SECONDS - started)) s"
done
echo "== all tests passed"
