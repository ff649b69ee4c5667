// What the choice among the engine's methods weighs: whether one prime covers a bound, how many
// primes it takes, and a cost model of elimination modulo primes against fraction-free
// elimination on GMP integers.
#pragma once

#include <cstddef>

// True when the first prime alone covers integers of `bits` bits: no reconstruction then.
bool fits_one_prime(std::size_t bits);

// How many primes cover integers of `bits` bits, at most: the engine's primes lie between 2^61
// and 2^62, so k of them make a modulus of at least 61 k + 1 bits, which covers 61 k - 1.
std::size_t primes_for(std::size_t bits);

// True when Bareiss costs less than the primes for an order x order matrix whose determinant
// is bounded by `bits`, when `values` integers of that size are rebuilt from the residues
// (1 for the determinant, order^2 for the adjugate).
bool bareiss_is_cheaper(std::size_t bits, std::size_t order, std::size_t values);
