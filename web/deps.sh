#!/usr/bin/env bash
# Builds GMP with its C++ interface for WebAssembly into a prefix, from Debian's own source
# package (Debian ships no WebAssembly build of GMP): GMP's generic C code, no assembly,
# static, compiled by Emscripten. A prefix that is already complete is kept.
#
#   web/deps.sh <prefix>
# Expects the Emscripten environment of web/build.sh (NODE_PATH).
set -Eeuo pipefail
prefix=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FRACMAT_JOBS:-2}

[[ -f "$prefix/.complete" ]] && exit 0
work="$prefix.work"
rm -rf "$prefix" "$work"
mkdir -p "$work"
trap 'echo "GMP for WebAssembly failed; logs in $work" >&2' ERR

echo "GMP for WebAssembly into $prefix"
source=$("$here/../tools/fetch-gmp-source.sh" "$work")
libraries="SUBDIRS=mpn mpz mpq mpf printf scanf rand cxx"
mkdir -p "$work/gmp-build"
# The host "none" selects the portable C code; configure then finds no CPU to tune for, so
# the compiler flags are given here. CC_FOR_BUILD compiles the table generators that run
# during the build.
(cd "$work/gmp-build" &&
  timeout 3600 emconfigure "$source/configure" --host=none --build="$(gcc -dumpmachine)" \
    --prefix="$prefix" --disable-assembly --enable-cxx --enable-static --disable-shared \
    CFLAGS="-O3" CXXFLAGS="-O3" CC_FOR_BUILD=gcc >configure.log 2>&1 &&
  timeout 3600 emmake make -j "$jobs" "$libraries" >make.log 2>&1 &&
  timeout 600 make install "$libraries" >install.log 2>&1)
touch "$prefix/.complete"
rm -rf "$work"
