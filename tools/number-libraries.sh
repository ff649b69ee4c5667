# shellcheck shell=bash disable=SC2154 # the callers set the variables named below
# The libraries of the exact eigen analysis, MPFR, FLINT and Arb, built from Debian's source
# packages into a prefix that already holds GMP, static only. Sourced by windows/deps.sh and
# web/deps.sh, which set:
#   prefix, work, jobs    the prefix, a scratch folder, parallel jobs
#   tools                 this folder
#   wrap                  the command that runs configure and make for the target (emconfigure,
#                         emmake), or nothing
#   host                  configure's --host for MPFR's autotools
#   flint_build           FLINT's and Arb's --build, architecture-OS (their configure knows
#                         MINGW64 by name; any other OS is taken as a Unix)
#   cc, ar                the target's C compiler and archiver
# Each library's logs stay in "$work/<library>-build" when a step fails.

build_mpfr() {
  local source
  source=$("$tools/fetch-debian-source.sh" "$work" mpfr4)
  mkdir -p "$work/mpfr-build"
  # Only the library and its pkg-config file: the tests, tuning and manual are not needed.
  (cd "$work/mpfr-build" &&
    timeout 900 "${wrap[@]}" "$source/configure" --host="$host" --prefix="$prefix" \
      --with-gmp="$prefix" --enable-static --disable-shared CC="$cc" >configure.log 2>&1 &&
    timeout 1800 "${wrap[@]}" make -C src -j "$jobs" >make.log 2>&1 &&
    timeout 600 make -C src install >install.log 2>&1 &&
    timeout 600 make install-pkgconfigDATA >>install.log 2>&1)
}

# Only the modules that the eigen analysis's functions reach are built, about a third of each
# library: fmpq_mat and fmpz_mat (charpoly, rref, nullspace), fmpq_poly and fmpz_poly
# (arithmetic, gcd, xgcd, fmpz_poly_factor), fmpz_factor (fmpz_factor_smooth, which takes the
# small primes out of a quadratic's radicand, with aprcl, fmpz_mod and qsieve beneath it), and
# arb_fmpz_poly_complex_roots with acb, arb and acb_poly beneath it. tools/library-modules.py finds them from a full build's objects; a
# function beyond them fails to link (eigen_library_tests links the ones above), it never
# computes wrong. Every header is installed, since the headers include each other's.
flint_modules="aprcl d_mat d_vec double_extras fft fmpq fmpq_mat fmpq_poly fmpq_vec fmpz
  fmpz_factor fmpz_lll fmpz_mat fmpz_mod fmpz_mod_poly fmpz_poly fmpz_poly_factor fmpz_vec
  long_extras mpf_mat mpf_vec mpfr_mat mpfr_vec mpn_extras nmod_mat nmod_poly nmod_poly_factor
  nmod_vec perm qsieve thread_pool thread_support ulong_extras"
arb_modules="acb acb_poly arb arb_fmpz_poly arb_poly arf fmpz_extras fmpzi hypgeom mag"

# FLINT's and Arb's own configure scripts (not autotools) write a Makefile in their source
# folder; the static library of the given modules alone is built. $1 is the source, $2 the
# modules, the rest configure's options; the headers go where make install puts its own.
build_flint_style() {
  local source=$1 modules
  modules=${2//$'\n'/ }
  shift 2
  local headers=$prefix/include
  [[ -f "$source/flint.h" ]] && headers=$prefix/include/flint
  (cd "$source" &&
    timeout 900 "${wrap[@]}" ./configure --build="$flint_build" --prefix="$prefix" \
      --with-gmp="$prefix" --with-mpfr="$prefix" --disable-shared --enable-static \
      --disable-pthread CC="$cc" AR="$ar" "$@" >configure.log 2>&1 &&
    timeout 3600 "${wrap[@]}" make -j "$jobs" library BUILD_DIRS="$modules" >make.log 2>&1 &&
    timeout 600 make install LIBDIR=lib BUILD_DIRS="$modules" >install.log 2>&1 &&
    cp ./*.h "$headers/")
}

# FLINT takes its word (ulong, slong) to be GMP's limb, and long to be as wide, except where
# _WIN64 or __mips64 tell it that long is narrower. GMP's limbs are long long on both targets
# (gmp.h then defines _LONG_LONG_LIMB), and long has 32 bits on both; in WebAssembly no _WIN64
# says so, and FLINT's WORD() constants, word formats and its fmpz helpers would cut words to
# 32 bits. So the limb's own mark joins those two (a no-op on Windows, where _WIN64 holds).
# fmpz/get_mpfr.c asks before it includes gmp.h; stdint.h, which it wants then, is harmless.
# configure tells the byte order by the marker its test program holds, read from the file it
# names; a cross compiler adds its own ending (.exe) or puts the data beside it (.wasm).
# The patches in patches/flint-*.patch mend FLINT where it takes a pointer to be as wide as its
# word, which WebAssembly's 32-bit pointers beside 64-bit words are not; each says why.
patch_flint() {
  local source=$1 mend
  for mend in "$tools"/patches/flint-*.patch; do
    patch -d "$source" -p1 --quiet <"$mend"
  done
  sed -i 's/defined(_WIN64) || defined(__mips64)/& || defined(_LONG_LONG_LIMB)/' \
    "$source/flint.h" "$source/fmpz/popcnt.c" "$source/fmpz/fits_si.c" \
    "$source/fmpz/get_mpfr.c"
  sed -i '1i #include <stdint.h>' "$source/fmpz/get_mpfr.c"
  sed -i 's|build/test-endian >/dev/null|build/test-endian* >/dev/null|' "$source/configure"
}

build_flint() {
  local source
  source=$("$tools/fetch-debian-source.sh" "$work" flint)
  patch_flint "$source"
  build_flint_style "$source" "$flint_modules"
}

# Installed as Debian names it, libflint-arb, so that one name finds it on every target.
build_arb() {
  local source
  source=$("$tools/fetch-debian-source.sh" "$work" flint-arb)
  build_flint_style "$source" "$arb_modules" --with-flint="$prefix"
  mv "$prefix/lib/libarb.a" "$prefix/lib/libflint-arb.a"
}

build_number_libraries() {
  local library start
  for library in mpfr flint arb; do
    start=$SECONDS
    "build_$library"
    echo "$library built in $((SECONDS - start)) s"
  done
}
