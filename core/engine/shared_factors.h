// The divisor of a denominator that holds every factor it shares with any of many numerators,
// found with one gcd for all of them: the inverse's n^2 entries over one determinant are mostly
// prime to it, and a long gcd an entry is what their lowest terms would otherwise cost.
#pragma once

#include <gmpxx.h>

#include <cstddef>

// A divisor of d that every one of `count` values, `stride` apart from `first`, has its whole
// gcd with d in: a value's gcd with d is its gcd with this divisor, which is 1 or short where
// the values are mostly prime to d. Zero values are passed over, as their lowest terms need no
// gcd.
mpz_class shared_part(const mpz_class& d, const mpz_class* first, std::size_t count,
                      std::size_t stride);
