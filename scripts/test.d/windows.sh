#!/usr/bin/env bash
# The Windows programs: cross-built with MinGW-w64 for x86-64, their resources and imports
# checked, the core tests and the engine's agreement with the reference run under Wine and
# each program tried out under Wine on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/../.."
tests/windows/tryout.sh
