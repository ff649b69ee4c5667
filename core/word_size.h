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

// The high half of a 64 x 64-bit product from 128-bit integers where they are one instruction
// away. WebAssembly has the type but multiplies it by a library call, which measured slower
// there than the four 32-bit products of the portable path (half the time of a 20 x 20
// determinant of small integers under Node).
#if FRACMAT_INT128 && !defined(__wasm__)
#define FRACMAT_WIDE_PRODUCTS 1
#else
#define FRACMAT_WIDE_PRODUCTS 0
#endif

#if defined(FRACMAT_PORTABLE_WORDS)
inline constexpr bool unsigned_long_holds_a_word = false;
#else
inline constexpr bool unsigned_long_holds_a_word = sizeof(unsigned long) >= 8;
#endif
