# FLINT and Arb with MPFR beneath them, as the imported target NumberLibraries::arb: Debian's
# packages on Linux (which ship neither pkg-config nor CMake files for them), and on Windows and
# in WebAssembly the static libraries that windows/deps.sh and web/deps.sh build into GMP's
# prefix, found there through CMAKE_FIND_ROOT_PATH. Arb's library has Debian's name,
# libflint-arb, on all three; the static libraries are listed in the order they link.
find_path(ARB_INCLUDE_DIR arb_fmpz_poly.h REQUIRED)
find_path(FLINT_INCLUDE_DIR flint/fmpz_poly_factor.h REQUIRED)
find_library(ARB_LIBRARY flint-arb REQUIRED)
find_library(FLINT_LIBRARY flint REQUIRED)
find_library(MPFR_LIBRARY mpfr REQUIRED)
add_library(NumberLibraries::arb INTERFACE IMPORTED)
target_include_directories(NumberLibraries::arb SYSTEM INTERFACE ${ARB_INCLUDE_DIR}
                                                                 ${FLINT_INCLUDE_DIR})
target_link_libraries(NumberLibraries::arb INTERFACE ${ARB_LIBRARY} ${FLINT_LIBRARY}
                                                     ${MPFR_LIBRARY} PkgConfig::GMPXX)
