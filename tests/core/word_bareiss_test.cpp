// The determinant's fraction-free steps on words: where they stop (the minors' bound at 62
// bits), the trailing block they leave to the primes, and the determinants they finish alone,
// each against Bareiss on GMP integers.
#include "engine/engine_methods.h"
#include "engine/word_bareiss.h"
#include "fraction_matrix.h"
#include "word_matrices.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The determinant a method writes, as its text.
std::string determinant_text(void (*method)(const FractionMatrix&, std::size_t, WordFraction&),
                             const FractionMatrix& m, std::size_t order) {
    WordFraction determinant;
    method(m, order, determinant);
    return determinant.text();
}

// diagonal on the diagonal, ones elsewhere.
Entry diagonal_of(std::int64_t diagonal) {
    return [diagonal](std::size_t r, std::size_t c) { return integer(r == c ? diagonal : 1); };
}

std::size_t steps_taken(const FractionMatrix& m, std::size_t order) {
    std::vector<std::int64_t> words(order * order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            words[r * order + c] = std::stoll(m.at(r + 1, c + 1).numerator.get_str());
    return steps_in_words(words.data(), order);
}

TEST(WordBareiss, StepsAsFarAsTheMinorsFitThenTheBlockByPrimes) {
    struct Case {
        const char* name;
        std::size_t order;
        Entry entry;
        std::size_t fewest_steps, most_steps;
    };
    const Case cases[] = {
        // Digits: a dozen steps of twenty, the block of eight by two primes.
        {"20 x 20 digits", 20, random_integers(9, 1), 10, 14},
        {"20 x 20 digits again", 20, random_integers(9, 2), 10, 14},
        {"12 x 12 digits, all in words", 12, random_integers(9, 3), 11, 11},
        // Rows of length about 2^32: two make 64 bits, too many for one step.
        {"3 x 3 near 2^32", 3, random_integers(std::int64_t{1} << 32, 4), 0, 0},
        // Nearly orthogonal rows, where Hadamard's bound is nearly the determinant: 2^60 fits
        // in words, 2^63 does not.
        {"3 x 3 of 2^20 on the diagonal", 3, diagonal_of(std::int64_t{1} << 20), 2, 2},
        {"3 x 3 of 2^21 on the diagonal", 3, diagonal_of(std::int64_t{1} << 21), 0, 0},
        // Powers of two down the diagonal: even pivots, the divisor's shift.
        {"powers of two", 10,
         [](std::size_t r, std::size_t c) {
             return integer(r == c ? std::int64_t{1} << r
                                   : static_cast<std::int64_t>((r * 3 + c) % 5) - 2);
         },
         9, 9},
        // Equal rows: singular within the steps.
        {"two equal rows", 8,
         [](std::size_t r, std::size_t c) {
             return integer(static_cast<std::int64_t>((r == 5 ? 2 : r) * 7 + c * c) % 11 - 5);
         },
         7, 7},
    };
    for (const Case& c : cases) {
        const FractionMatrix m = matrix_of(c.order, c.entry);
        const std::size_t steps = steps_taken(m, c.order);
        EXPECT_GE(steps, c.fewest_steps) << c.name;
        EXPECT_LE(steps, c.most_steps) << c.name;
        EXPECT_EQ(determinant_text(determinant_by_primes, m, c.order),
                  determinant_text(determinant_by_bareiss, m, c.order))
            << c.name;
    }
}

TEST(WordBareiss, TakesStepsInNarrowProductsOnlyBelow2To30) {
    // A pivot of 2^20 (a divisor's shift for the next step), then a block whose minors of
    // order 2 are 2^20 t: just below 2^30 for t = 1000, where 64-bit products suffice, and
    // about 2^31.5 for t = 2896, where the next step's products sum to 2^64: only 128 bits
    // hold them, though the determinant, 2^21 t^2 plus a little, fits in a word.
    for (const std::int64_t t : {1000, 1023, 1025, 2896, 4000}) {
        const FractionMatrix m = matrix_of(3, [t](std::size_t r, std::size_t c) {
            const std::int64_t entries[3][3] = {{1 << 20, 1, -1}, {1, t, -t}, {-1, t, t}};
            return integer(entries[r - 1][c - 1]);
        });
        EXPECT_EQ(steps_taken(m, 3), 2u) << t;
        EXPECT_EQ(determinant_text(determinant_by_primes, m, 3),
                  determinant_text(determinant_by_bareiss, m, 3))
            << t;
    }
}

TEST(WordBareiss, FinishesInWordsOverAMultiplierBeyondAWord) {
    // Each row over a prime near 2^40: the cleared entries are digits, the multipliers'
    // product is far beyond a word, and the determinant comes whole from the steps.
    const std::int64_t primes[] = {1099511627791, 1099511627803, 1099511627831, 1099511627839};
    const FractionMatrix m = matrix_of(4, [&](std::size_t r, std::size_t c) {
        const auto numerator =
            static_cast<std::int64_t>((r * 5 + c * 3) % 7) - 3 + (r == c ? 9 : 0);
        return Fraction{number(numerator), number(primes[r - 1])};
    });
    EXPECT_EQ(determinant_text(determinant_by_primes, m, 4),
              determinant_text(determinant_by_bareiss, m, 4));
}

} // namespace
