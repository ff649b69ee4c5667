// The sums of a product whose cleared entries are a little longer than a word, as fractions of
// two digits at the larger orders and 5-digit ones at the smaller clear to: each term two limbs
// by two into four, added up in four limbs, no GMP call until each sum is written. Primes would
// take a residue of every entry for each, GMP's sums a call a term.
#pragma once

#include "cleared_matrix.h"
#include "word_size.h"

#include <gmpxx.h>

#include <cstddef>
#include <vector>

// The sums of rows of `left` times columns of `right`, row-major into `sums`; false, and `sums`
// of no use, when an entry is longer than 127 bits, a sum's bound is beyond 255, or this
// machine has no 64 x 64-bit products in one instruction.
bool sums_in_limbs(const ClearedMatrix& left, const ClearedMatrix& right,
                   std::vector<mpz_class>& sums);

#if FRACMAT_WIDE_PRODUCTS && GMP_NUMB_BITS == 64

__extension__ using Unsigned128 = unsigned __int128;

// An entry as a sign and a magnitude below 2^127.
struct LimbEntry {
    Unsigned128 magnitude = 0;
    bool negative = false;
};

// The sums of rows of x (rows x inner) times columns of y (inner x columns), both row-major,
// row-major into `sums`; the caller has checked that each sum's bound is within 255 bits.
void limb_sums(const LimbEntry* x, const LimbEntry* y, std::size_t rows, std::size_t inner,
               std::size_t columns, std::vector<mpz_class>& sums);

#endif
