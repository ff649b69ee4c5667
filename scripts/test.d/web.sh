#!/usr/bin/env bash
# The calculators as web pages: their GBK codec on its own in Node.js, then the pages built with
# Emscripten (web/build.sh) and tried out in Debian's Chromium, headless, driven by
# puppeteer-core; every result box is compared byte for byte with what fracmat (from the
# release build) prints for the same matrices.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh core web
timeout 120 node --test --test-reporter=tap tests/web/gbk_codec.test.mjs
timeout 7200 web/build.sh
if [[ ! -x build/release/bin/fracmat ]]; then
  cmake -S . -B build/release -G Ninja -DFRACMAT_WERROR=ON >/dev/null
  cmake --build build/release --target fracmat
fi
(cd tests/web && timeout 600 npm ci --no-audit --no-fund)
timeout 1200 node --test --test-reporter=tap tests/web/calculators.test.mjs
