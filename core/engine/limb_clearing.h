// Matrices of fractions whose members are words, cleared straight into entries of two limbs
// with a sign: no GMP number for an entry or a multiplier, where the general clearing makes
// one, an allocation apiece, for each entry beyond a word, as 5-digit fractions at orders 4 to
// 6 clear to.
#pragma once

#include "cleared_matrix.h"
#include "fraction_matrix.h"
#include "limb_sums.h"

#include <cstddef>

#if FRACMAT_WIDE_PRODUCTS && GMP_NUMB_BITS == 64

// Whether the clearing in limbs is worth trying, from the first row (or column), of that
// length, alone: a matrix's lines are mostly alike. A multiplier within a word leaves the
// product to the words' dot products; one beyond 128 bits, or entries beyond 127, to GMP's
// numbers. The denominators' bit lengths bound the multiplier from above, and for
// denominators without common factors they are within a bit each of its length: the
// multiple is formed only where they leave it in doubt.
bool worth_clearing_into_limbs(const FractionMatrix& m, std::size_t length, Clear along);

// The least common multiple of the denominators of each row (or column) of rows 1..rows and
// columns 1..columns, into `multipliers`; false, and they of no use, when a member is not a
// word or a multiplier is beyond 128 bits.
bool limb_multipliers(const FractionMatrix& m, std::size_t rows, std::size_t columns, Clear along,
                      Unsigned128* multipliers);

// Each entry times its line's share of the multiplier, row-major into `entries`, and the bit
// length of the longest into `longest`; false when an entry is beyond 127 bits. The members
// are words, as `limb_multipliers` found them.
bool clear_into_limbs(const FractionMatrix& m, std::size_t rows, std::size_t columns, Clear along,
                      const Unsigned128* multipliers, LimbEntry* entries, std::size_t& longest);

#endif
