// What the word-size arithmetic assumes of the compiler and of GMP's unsigned long. The word
// tests build the core a second time with FRACMAT_PORTABLE_WORDS defined, so that the paths of
// compilers without 128-bit integers and of a 32-bit unsigned long (Windows, WebAssembly) run
// on every machine, against the same tables.
#pragma once

#if defined(__SIZEOF_INT128__) && !defined(FRACMAT_PORTABLE_WORDS)
#define FRACMAT_INT128 1
#else
#define FRACMAT_INT128 0
#endif

#if defined(FRACMAT_PORTABLE_WORDS)
inline constexpr bool unsigned_long_holds_a_word = false;
#else
inline constexpr bool unsigned_long_holds_a_word = sizeof(unsigned long) >= 8;
#endif
