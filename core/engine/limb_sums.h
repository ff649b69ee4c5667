// The sums of a product whose cleared entries are a little longer than a word, as fractions of
// two digits at the larger orders and 5-digit ones at the smaller clear to: each term two limbs
// by two into four, added up in four limbs, no GMP call until each sum is written. Primes would
// take a residue of every entry for each, GMP's sums a call a term.
#pragma once

#include "cleared_matrix.h"

#include <gmpxx.h>

#include <vector>

// The sums of rows of `left` times columns of `right`, row-major into `sums`; false, and `sums`
// of no use, when an entry is longer than 127 bits, a sum's bound is beyond 255, or this
// machine has no 64 x 64-bit products in one instruction.
bool sums_in_limbs(const ClearedMatrix& left, const ClearedMatrix& right,
                   std::vector<mpz_class>& sums);
