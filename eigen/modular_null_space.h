// The null space of λE-A over the rationals with a root λ of an irreducible factor f
// adjoined, found modulo word-sized primes and put together by the Chinese remainder theorem
// and rational reconstruction: over the rationals the elimination's fractions grow at every
// step (seconds for order 20 with 10-digit entries), modulo a prime they stay one word each.
#pragma once

// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <vector>

#include "eigen_analysis.h"

#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

namespace eigen {

// A lower bound on the rank of λE-A over Q[λ]/f from one prime, exact but for the rare prime
// where the rank drops; f monic and irreducible.
slong rank_lower_bound(const fmpq_mat_t a, const fmpq_poly_t f);

// The basis that Gauss-Jordan elimination over Q[λ]/f gives: a vector for each free column of
// the reduced echelon form, 1 there and 0 at the other free columns, each cleared of
// denominators and common factors. Every vector is checked exactly before it is returned;
// f is a monic irreducible factor of |λE-A|.
std::vector<std::vector<IntegerPolynomial>> modular_null_space(const fmpq_mat_t a,
                                                               const fmpq_poly_t f);

} // namespace eigen
