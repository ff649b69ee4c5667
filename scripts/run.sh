#!/usr/bin/env bash
# Builds one calculator and starts it in a window:
#   scripts/run.sh [calculator]    (default detcalc; the build's calculators.txt lists them)
# Missing Debian packages are installed first: only what building and running a calculator
# needs (scripts/packages/core.txt and qt.txt), not the test or screenshot tools.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-detcalc}

scripts/install-deps.sh core qt
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRACMAT_TESTS=OFF \
  -DFRACMAT_BENCHMARKS=OFF
if ! grep -qxF -- "$program" build/release/calculators.txt; then
  echo "usage: $0 [$(paste -sd '|' build/release/calculators.txt)]" >&2
  exit 2
fi
cmake --build build/release --target "$program"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "On a machine without one: xvfb-run -s '-screen 0 1024x768x24' $0 $program" >&2
  exit 1
fi
exec build/release/bin/"$program"
