#!/usr/bin/env bash
# The long fuzz run: RUNS executions of each of the seven fuzz targets (default 2,000,000,
# fourteen million in all), going on from the corpus kept in build/fuzz-long. A failing input is left in
# build/fuzz-long/artifacts, to become a regression case of the ordinary tests.
# usage: scripts/fuzz-long.sh [RUNS [libFuzzer options...]]
# For example, the three calculation targets whose inputs cost the most, on shorter inputs:
#   FUZZ_TARGETS="fuzz_invcalc fuzz_matops fuzz_rankcalc" scripts/fuzz-long.sh 1500000 -max_len=1024
set -euo pipefail
cd "$(dirname "$0")/.."
exec fuzz/run.sh "${1:-2000000}" build/fuzz-long "${@:2}"
