# FRACMAT_FUZZ: the libFuzzer targets in fuzz/. Everything is compiled with libFuzzer's
# coverage instrumentation so that the fuzzer sees into the core and the calculations.
option(FRACMAT_FUZZ "Build the libFuzzer targets (clang, with FRACMAT_SANITIZE)" OFF)
if(FRACMAT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FRACMAT_FUZZ needs clang (libFuzzer)")
  endif()
  if(NOT FRACMAT_SANITIZE)
    message(FATAL_ERROR "FRACMAT_FUZZ needs FRACMAT_SANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
