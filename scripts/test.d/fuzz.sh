#!/usr/bin/env bash
# The short fuzz run of the test command: 30,000 executions of each fuzz target from the seed
# corpus, about a minute in all. The long run is scripts/fuzz-long.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
rm -rf build/fuzz-short
fuzz/run.sh 30000 build/fuzz-short
