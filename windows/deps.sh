#!/usr/bin/env bash
# Builds the libraries the Windows programs and tests link against, for one target
# architecture, into a prefix: GMP with its C++ interface, from Debian's own source package
# (Debian ships no MinGW build of GMP), MPFR, FLINT and Arb from theirs likewise
# (tools/number-libraries.sh), and GoogleTest from Debian's googletest sources.
# A prefix that is already complete, and built that way, is kept.
#
#   windows/deps.sh x86_64 <prefix>
set -Eeuo pipefail
arch=$1
prefix=$(realpath -m "$2")
host=$arch-w64-mingw32
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FRACMAT_JOBS:-2}

# How the prefix is built; a prefix built otherwise (as GMP alone was) is built again.
recipe="GMP; MPFR, FLINT and Arb's eigen modules with fmpz_factor, aprcl, fmpz_mod and qsieve; GoogleTest"
[[ -f "$prefix/.complete" && "$(cat "$prefix/.complete")" == "$recipe" ]] && exit 0
work="$prefix.work"
rm -rf "$prefix" "$work"
mkdir -p "$work"
trap 'echo "Windows libraries for $arch failed; logs in $work" >&2' ERR

# Debian's source package of GMP (Debian ships no MinGW build of it), with its C++ interface;
# only the library folders are built.
build_gmp() {
  local source
  source=$("$here/../tools/fetch-debian-source.sh" "$work" gmp)
  local libraries="SUBDIRS=mpn mpz mpq mpf printf scanf rand cxx"
  mkdir -p "$work/gmp-build"
  (cd "$work/gmp-build" &&
    timeout 900 "$source/configure" --host="$host" --prefix="$prefix" --enable-cxx \
      --enable-static --disable-shared CC="$host-gcc-posix" CXX="$host-g++-posix" \
      >configure.log 2>&1 &&
    timeout 1800 make -j "$jobs" "$libraries" >make.log 2>&1 &&
    timeout 600 make install "$libraries" >install.log 2>&1)
}

build_googletest() {
  timeout 300 cmake -S /usr/src/googletest -B "$work/googletest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON \
    >"$work/googletest-configure.log"
  timeout 1200 cmake --build "$work/googletest-build" -j "$jobs" >"$work/googletest-build.log"
  timeout 300 cmake --install "$work/googletest-build" >"$work/googletest-install.log"
}

# shellcheck source=tools/number-libraries.sh
source "$here/../tools/number-libraries.sh"
tools=$here/../tools wrap=() flint_build=$arch-MINGW64 cc=$host-gcc-posix ar=$host-ar

echo "Windows libraries for $arch into $prefix"
build_gmp
build_number_libraries
build_googletest
echo "$recipe" >"$prefix/.complete"
rm -rf "$work"
