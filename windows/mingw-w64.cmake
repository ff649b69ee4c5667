# Cross compiling for Windows with Debian's MinGW-w64 compilers. Included by the
# toolchain-<arch>.cmake files, which set MINGW_ARCH. The POSIX thread model gives the whole
# C++ thread library; everything is linked statically so no compiler run-time DLL is needed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_ARCH})
set(MINGW_TRIPLET ${MINGW_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# Libraries built for Windows (windows/deps.sh) come in through -DCMAKE_FIND_ROOT_PATH=<prefix>;
# their pkg-config files are the only ones that describe Windows libraries.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
list(TRANSFORM CMAKE_FIND_ROOT_PATH APPEND /lib/pkgconfig OUTPUT_VARIABLE MINGW_PKG_CONFIG_DIRS)
string(JOIN : MINGW_PKG_CONFIG_LIBDIR ${MINGW_PKG_CONFIG_DIRS})
set(ENV{PKG_CONFIG_LIBDIR} ${MINGW_PKG_CONFIG_LIBDIR})
set(ENV{PKG_CONFIG_PATH} "")
# Compile checks read this file again; they must see the same libraries.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under Wine, in the environment the calculators need.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run.sh)
