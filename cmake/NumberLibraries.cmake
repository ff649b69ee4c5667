# FLINT and Arb with MPFR beneath them, as the imported target NumberLibraries::arb: Debian's
# packages on Linux (which ship neither pkg-config nor CMake files for them), and on Windows and
# in WebAssembly the static libraries that windows/deps.sh and web/deps.sh build into GMP's
# prefix, found there through CMAKE_FIND_ROOT_PATH. Arb's library has Debian's name,
# libflint-arb, on all three. Each library is a target that links the one beneath it, so that
# CMake puts GMP after MPFR on every link line, as static libraries need, however many other
# targets link GMP before it.
find_path(ARB_INCLUDE_DIR arb_fmpz_poly.h REQUIRED)
find_path(FLINT_INCLUDE_DIR flint/fmpz_poly_factor.h REQUIRED)
find_library(ARB_LIBRARY flint-arb REQUIRED)
find_library(FLINT_LIBRARY flint REQUIRED)
find_library(MPFR_LIBRARY mpfr REQUIRED)
# number_library(<name> <file> <library beneath it>)
function(number_library name file beneath)
  add_library(NumberLibraries::${name} UNKNOWN IMPORTED)
  set_target_properties(NumberLibraries::${name} PROPERTIES IMPORTED_LOCATION ${file}
                                                            INTERFACE_LINK_LIBRARIES ${beneath})
endfunction()
number_library(mpfr ${MPFR_LIBRARY} PkgConfig::GMPXX)
number_library(flint ${FLINT_LIBRARY} NumberLibraries::mpfr)
number_library(arb ${ARB_LIBRARY} NumberLibraries::flint)
target_include_directories(NumberLibraries::arb SYSTEM INTERFACE ${ARB_INCLUDE_DIR}
                                                                 ${FLINT_INCLUDE_DIR})
