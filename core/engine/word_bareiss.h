// Fraction-free elimination (Bareiss) on words, for as many steps as the minors it makes stay
// within a word: for matrices of small integers that is most of the work of a determinant,
// done once instead of once for each prime.
#pragma once

#include <cstddef>
#include <cstdint>

struct WordSteps {
    std::size_t steps = 0;       // the order of the leading minor eliminated
    std::int64_t last_pivot = 1; // that minor: the divisor of the steps that would follow
    bool odd_exchanges = false;
    bool singular = false; // a column had no pivot: the determinant is zero
};

// How many steps of Bareiss on the row-major order x order matrix a to take in words: those
// whose minors Hadamard's bound, from the largest rows, keeps to 62 bits, when they are all
// the steps or, on a matrix of few zeros, at least half of them; none otherwise.
std::size_t steps_in_words(const std::int64_t* a, std::size_t order);

// Takes that many steps on a. By Sylvester's identity the trailing block of order
// m = order - steps then has determinant det(a) * last_pivot^(m - 1), the rows exchanged; after
// order - 1 steps, the last entry is the determinant itself.
WordSteps bareiss_in_words(std::int64_t* a, std::size_t order, std::size_t steps);
