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

// The share of a dense matrix's Bareiss updates left to do on an order x order matrix with
// `zeros` zero entries, from 0 (all zero) to 1 (none), counting the zeros the steps fill in.
double bareiss_share_left_by(std::size_t zeros, std::size_t order);

// True when Bareiss costs less than the primes for the determinant of an order x order matrix
// of integers bounded by `bits`, `zeros` of its entries zero; `in_words` when every entry and
// multiplier is a word, so that the primes' path starts with steps in words.
bool determinant_bareiss_is_cheaper(std::size_t bits, std::size_t order, std::size_t zeros,
                                    bool in_words);

// True when Bareiss's Gauss-Jordan costs less than the primes for the adjugate of an order x
// order matrix whose determinant is bounded by `bits` (order^2 values rebuilt).
bool inverse_bareiss_is_cheaper(std::size_t bits, std::size_t order);
