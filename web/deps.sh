#!/usr/bin/env bash
# Builds GMP with its C++ interface for WebAssembly into a prefix, from Debian's own source
# package (Debian ships no WebAssembly build of GMP): GMP's generic C code, no assembly,
# static, compiled by Emscripten, with 64-bit limbs; then MPFR, FLINT and Arb from Debian's
# sources likewise (tools/number-libraries.sh). A prefix that is already complete, and built
# that way, is kept.
#
#   web/deps.sh <prefix>
# Expects the Emscripten environment of web/build.sh (NODE_PATH).
set -Eeuo pipefail
prefix=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FRACMAT_JOBS:-2}

# How the prefix is built; a prefix built otherwise (as 32-bit limbs were) is built again.
recipe="64-bit limbs; MPFR, FLINT and Arb's eigen modules with fmpz_factor, aprcl, fmpz_mod and qsieve; FLINT's Karatsuba scratch sized by coefficients"
[[ -f "$prefix/.complete" && "$(cat "$prefix/.complete")" == "$recipe" ]] && exit 0
work="$prefix.work"
rm -rf "$prefix" "$work"
mkdir -p "$work"
trap 'echo "Libraries for WebAssembly failed; logs in $work" >&2' ERR

echo "GMP for WebAssembly into $prefix"
source=$("$here/../tools/fetch-debian-source.sh" "$work" gmp)
libraries="SUBDIRS=mpn mpz mpq mpf printf scanf rand cxx"
mkdir -p "$work/gmp-build"
# The host "none" selects the portable C code; configure then finds no CPU to tune for, so
# the compiler flags are given here. CC_FOR_BUILD compiles the table generators that run
# during the build.
# Limbs are C's long by default, 32 bits in WebAssembly, where 64-bit integers are native:
# with limbs of long long (configure's limb=longlong, as for 64-bit Windows) a 20 x 20 inverse
# of fractions takes half the time, and the core's word fast paths cover 63 bits as on the
# desktop.
(cd "$work/gmp-build" &&
  limb=longlong timeout 3600 emconfigure "$source/configure" --host=none \
    --build="$(gcc -dumpmachine)" \
    --prefix="$prefix" --disable-assembly --enable-cxx --enable-static --disable-shared \
    CFLAGS="-O3" CXXFLAGS="-O3" CC_FOR_BUILD=gcc >configure.log 2>&1 &&
  timeout 3600 emmake make -j "$jobs" "$libraries" >make.log 2>&1 &&
  timeout 600 make install "$libraries" >install.log 2>&1)
grep -Eq '^#define GMP_LIMB_BITS +64$' "$prefix/include/gmp.h" # configure took the limb size

# shellcheck source=tools/number-libraries.sh
source "$here/../tools/number-libraries.sh"
tools=$here/../tools wrap=(emmake) host=wasm32-unknown-emscripten flint_build=wasm32-Emscripten
cc=emcc ar=emar
build_number_libraries
echo "$recipe" >"$prefix/.complete"
rm -rf "$work"
