#!/usr/bin/env bash
# Builds the calculators as web pages into one folder of static files, default
# build/web/site: an index, one page per calculator (its program as JavaScript with the
# WebAssembly inside), a style sheet and the icons. Any static web server, or the file system,
# serves the folder; nothing is fetched from elsewhere.
#   web/build.sh [folder]
# GMP, MPFR, FLINT and Arb are built for WebAssembly once (web/deps.sh) and kept in
# build/web/gmp.
# Every step has a time limit, so that a hang fails the step.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
work=${FRACMAT_WEB_WORK:-$PWD/build/web}
dist=$(realpath -m "${1:-$work/site}")
jobs=${FRACMAT_JOBS:-$(nproc)}

# shellcheck source=scripts/lib/step.sh
source scripts/lib/step.sh

step 1800 scripts/install-deps.sh core web
# Debian's Node.js does not look where Debian installs the modules Emscripten's JavaScript
# optimizer needs.
export NODE_PATH=/usr/share/nodejs

echo "== GMP, MPFR, FLINT and Arb for WebAssembly"
step 7200 web/deps.sh "$work/gmp"

echo "== calculators for WebAssembly"
# Only the prefix's own pkg-config files (GMP's, MPFR's) describe WebAssembly libraries.
export PKG_CONFIG_LIBDIR="$work/gmp/lib/pkgconfig" PKG_CONFIG_PATH=""
step 600 emcmake cmake -S . -B "$work/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFRACMAT_WERROR=ON -DFRACMAT_QT=OFF -DFRACMAT_TESTS=OFF -DFRACMAT_BENCHMARKS=OFF \
  -DCMAKE_FIND_ROOT_PATH="$work/gmp" >/dev/null
step 3600 cmake --build "$work/wasm" -j "$jobs"

if [[ "$dist" != "$work/wasm/site" ]]; then
  mkdir -p "$dist"
  cp -r "$work/wasm/site/." "$dist/"
fi
echo "Pages in $dist:"
ls "$dist"
