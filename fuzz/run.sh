#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a fixed number of executions from the seed corpus in fuzz/corpus.
#
# usage: fuzz/run.sh RUNS_PER_TARGET WORK_DIR [libFuzzer options...]
#
# WORK_DIR/<target> keeps the inputs each run adds to the corpus, so a later run with the same
# WORK_DIR goes on from there. An input that fails a target is written to WORK_DIR/artifacts
# and the script exits 1; it belongs in the ordinary tests as a regression case.
# FUZZ_TARGETS picks some of the targets (default: all, the reader's, the engine's, the rank
# elimination's and one for each calculator of the build); FUZZ_BUILD_DIR (default build/fuzz)
# and FUZZ_JOBS (default: all cores) set the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=$1
work=$2
shift 2
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFRACMAT_WERROR=ON -DFRACMAT_SANITIZE=ON -DFRACMAT_FUZZ=ON -DFRACMAT_QT=OFF \
  -DFRACMAT_TESTS=OFF -DFRACMAT_BENCHMARKS=OFF >/dev/null
if [[ -n "${FUZZ_TARGETS:-}" ]]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=(fuzz_matrix_reader fuzz_engine fuzz_rank_elimination)
  while read -r program; do targets+=("fuzz_$program"); done <"$build/calculators.txt"
fi
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null

# Allocation stacks are left out of reports: recording one per allocation would halve the
# speed, and a failing input is rerun by hand for the full report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$work/artifacts"
total=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  log=$work/$target.log
  if ! "$build/fuzz/$target" -runs="$runs" -seed=1 -timeout=60 -dict="$root/fuzz/matrix.dict" \
    -artifact_prefix="$work/artifacts/$target-" "$@" \
    "$work/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: failed; the input is in $work/artifacts, the log in $log" >&2
    exit 1
  fi
  executions=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1/p' "$log")
  seconds=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\2/p' "$log")
  echo "$target: $executions executions in $seconds s"
  total=$((total + executions))
done
echo "fuzz: $total executions in total, nothing found"
