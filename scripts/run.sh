#!/usr/bin/env bash
# Builds one calculator and starts it in a window:
#   scripts/run.sh [detcalc|invcalc|matops|rankcalc]    (default detcalc)
# Missing Debian packages are installed first: only what building and running a calculator
# needs (scripts/packages/core.txt and qt.txt), not the test or screenshot tools.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-detcalc}
case "$program" in
detcalc | invcalc | matops | rankcalc) ;;
*)
  echo "usage: $0 [detcalc|invcalc|matops|rankcalc]" >&2
  exit 2
  ;;
esac

scripts/install-deps.sh core qt
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRACMAT_TESTS=OFF \
  -DFRACMAT_BENCHMARKS=OFF
cmake --build build/release --target "$program"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "On a machine without one: xvfb-run -s '-screen 0 1024x768x24' $0 $program" >&2
  exit 1
fi
exec build/release/bin/"$program"
