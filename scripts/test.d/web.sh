#!/usr/bin/env bash
# The calculators as web pages: their GBK codec, dialog units and phone layout on their own in
# Node.js, then the pages built with Emscripten (web/build.sh) and tried out in Debian's
# Chromium, headless, driven by puppeteer-core; every result box is compared byte for byte with
# what fracmat (from the release build) prints for the same matrices; and fracmat's LaTeX
# working, and the eigen analysis' (the eigen tests' eigen_latex_working), rendered by KaTeX.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh core web
timeout 120 node --test --test-reporter=tap tests/web/gbk_codec.test.mjs tests/web/phone_layout.test.mjs \
  tests/web/dialog_units.test.mjs
timeout 7200 web/build.sh
if [[ ! -x build/release/bin/fracmat || ! -x build/release/tests/eigen/eigen_latex_working ]]; then
  cmake -S . -B build/release -G Ninja -DFRACMAT_WERROR=ON >/dev/null
  cmake --build build/release --target fracmat eigen_latex_working
fi
(cd tests/web && timeout 600 npm ci --no-audit --no-fund)
timeout 120 node --test --test-reporter=tap tests/web/working_latex.test.mjs
timeout 1200 node --test --test-reporter=tap tests/web/calculators.test.mjs

# The core's tests (the word arithmetic on its portable paths too), the engine's agreement
# with the reference, the eigen libraries' test and the eigen analysis' tests, compiled to
# WebAssembly in a build of their own (GMP, MPFR, FLINT and Arb from the pages' build,
# GoogleTest from Debian's sources) and run under Node (plain: the flag emcmake would add is
# gone from Node 20). Every test program of that build is built: one left out would
# stand in CTest as a test that fails.
export NODE_PATH=/usr/share/nodejs
web=build/web
if [[ ! -f $web/googletest/.complete ]]; then
  rm -rf "$web/googletest" "$web/googletest-build"
  timeout 600 emcmake cmake -S /usr/src/googletest -B "$web/googletest-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/$web/googletest" \
    -Dgtest_disable_pthreads=ON >/dev/null
  timeout 1200 cmake --build "$web/googletest-build" >/dev/null
  timeout 300 cmake --install "$web/googletest-build" >/dev/null
  touch "$web/googletest/.complete"
fi
PKG_CONFIG_LIBDIR="$PWD/$web/gmp/lib/pkgconfig" PKG_CONFIG_PATH="" timeout 600 emcmake cmake \
  -S . -B "$web/tests" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFRACMAT_WERROR=ON \
  -DFRACMAT_QT=OFF -DFRACMAT_BENCHMARKS=OFF \
  -DCMAKE_FIND_ROOT_PATH="$PWD/$web/gmp;$PWD/$web/googletest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
timeout 3600 cmake --build "$web/tests" --target core_tests portable_word_tests reference_tests \
  eigen_library_tests eigen_tests
# The code page tests stay on Linux and Windows: the pages convert GBK in the browser.
timeout 1800 ctest --test-dir "$web/tests" --output-on-failure -j 2 -E "^CodePage\\."
