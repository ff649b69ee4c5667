#!/usr/bin/env bash
# Builds the libraries the Windows programs and tests link against, for one target
# architecture, into a prefix: GMP with its C++ interface, from Debian's own source package
# (Debian ships no MinGW build of GMP), and GoogleTest from Debian's googletest sources.
# A prefix that is already complete is kept.
#
#   windows/deps.sh <x86_64|i686> <prefix>
set -Eeuo pipefail
arch=$1
prefix=$(realpath -m "$2")
host=$arch-w64-mingw32
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FRACMAT_JOBS:-2}

[[ -f "$prefix/.complete" ]] && exit 0
work="$prefix.work"
rm -rf "$prefix" "$work"
mkdir -p "$work"
trap 'echo "Windows libraries for $arch failed; logs in $work" >&2' ERR

# Debian's source package of GMP, fetched with apt through a private copy of the system's
# Debian package sources turned into source entries, so the system's configuration stays
# untouched. Other repositories are left out: they may publish no sources.
fetch_gmp_source() {
  local apt="$work/apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  grep -hs '^deb .*/debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
    sed 's/^deb /deb-src /' >"$apt/sources.list.d/debian.list" || true
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    if grep -qs '^URIs:.*/debian' "$file"; then
      sed 's/^Types:.*$/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
    fi
  done
  local options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -q)
  timeout 600 apt-get "${options[@]}" update >"$work/apt-update.log"
  (cd "$work" && timeout 600 apt-get "${options[@]}" source gmp >"$work/apt-source.log" 2>&1)
}

# Debian's source leaves the manual out and regenerates the build files; the libraries need
# neither, so the manual's makefile is dropped and only the library folders are built.
build_gmp() {
  local source
  source=$(find "$work" -maxdepth 1 -type d -name 'gmp-*' | head -n 1)
  sed -i 's| doc/Makefile||' "$source/configure"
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

echo "Windows libraries for $arch into $prefix"
fetch_gmp_source
build_gmp
build_googletest
touch "$prefix/.complete"
rm -rf "$work"
