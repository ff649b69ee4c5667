// The inverse by fraction-free Gauss-Jordan on words: where it finishes in words, where it finds
// the matrix singular, and where a value leaves the words and it hands over, each inverse
// against Bareiss on GMP integers.
#include "engine/cleared_matrix.h"
#include "engine/engine_methods.h"
#include "engine/word_gauss_jordan.h"
#include "fraction_matrix.h"
#include "matrix_writer.h"
#include "word_matrices.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace {

// Mostly zeros off the diagonal, the rest small fractions, none on it.
Entry random_sparse(unsigned seed) {
    auto random = std::make_shared<std::mt19937_64>(seed);
    return [random](std::size_t r, std::size_t c) {
        if (r != c && (*random)() % 3 != 0)
            return Fraction{};
        const auto numerator = static_cast<std::int64_t>((*random)() % 9) + 1;
        const auto denominator = static_cast<std::int64_t>((*random)() % 9) + 1;
        return Fraction{number((*random)() % 2 ? numerator : -numerator), number(denominator)};
    };
}

// Column `dependent` the sum of those before it (zero for the first): the elimination finds no
// pivot at that step.
Entry singular_at(std::size_t dependent, unsigned seed) {
    std::mt19937_64 random(seed);
    auto digits = std::make_shared<std::array<std::array<std::int64_t, max_order>, max_order>>();
    for (auto& row : *digits) {
        for (std::int64_t& x : row)
            x = static_cast<std::int64_t>(random() % 19) - 9;
        row[dependent] = 0;
        for (std::size_t c = 0; c < dependent; ++c)
            row[dependent] += row[c];
    }
    return [digits](std::size_t r, std::size_t c) { return integer((*digits)[r - 1][c - 1]); };
}

// The entries given row by row, zero beyond them.
Entry rows_of(std::initializer_list<std::initializer_list<std::int64_t>> rows) {
    const auto m = std::make_shared<FractionMatrix>();
    std::size_t row_number = 1;
    for (const auto& row : rows) {
        std::size_t column_number = 1;
        for (std::int64_t x : row)
            m->at(row_number, column_number++) = integer(x);
        ++row_number;
    }
    return [m](std::size_t r, std::size_t c) { return m->at(r, c); };
}

std::string inverse_text(bool (*method)(const FractionMatrix&, std::size_t, WordMatrix&),
                         const FractionMatrix& m, std::size_t order) {
    WordMatrix inverse;
    return method(m, order, inverse) ? write_matrix_text(inverse) : "singular";
}

TEST(WordGaussJordan, InvertsInWordsOrHandsOverAsTheBoundsSay) {
    constexpr std::int64_t two_to_31 = std::int64_t{1} << 31;
    struct Case {
        std::string name;
        std::size_t order;
        Entry entry;
        InWords expected;
    };
    std::vector<Case> cases = {
        {"1 x 1", 1, rows_of({{-7}}), InWords::written},
        {"1 x 1 zero", 1, rows_of({{0}}), InWords::singular},
        // The leading 2 x 2 minor is zero: the second pivot comes from the third row.
        {"zero pivot after a step", 3, rows_of({{1, 2, 3}, {2, 4, 5}, {3, 7, 1}}),
         InWords::written},
        {"anti-diagonal, a swap at every step", 5,
         [](std::size_t r, std::size_t c) {
             return integer(r + c == 6 ? -static_cast<std::int64_t>(r) : 0);
         },
         InWords::written},
        // Determinants on either side of 2^62, which the last pivot must hold; the bound of
        // the first is 61 bits, so its quotients go unchecked, the others' are checked.
        {"2^20 down the diagonal, 2^60", 3, rows_of({{1 << 20}, {0, 1 << 20}, {0, 0, 1 << 20}}),
         InWords::written},
        {"2^62 - 1", 2, rows_of({{two_to_31 - 1, 0}, {0, two_to_31 + 1}}), InWords::written},
        {"-(2^62 - 1)", 2, rows_of({{0, two_to_31 - 1}, {two_to_31 + 1, 0}}),
         InWords::written},
        {"2^62", 2, rows_of({{two_to_31, 0}, {0, two_to_31}}), InWords::overflowed},
        {"-2^62", 2, rows_of({{0, -two_to_31}, {two_to_31, 0}}), InWords::overflowed},
        // An entry of 2^62 cannot enter a difference.
        {"an entry of 2^62", 2, rows_of({{std::int64_t{1} << 62, 0}, {0, 1}}),
         InWords::overflowed},
        // Minors past 2^62 with entries far below: the quotients' check finds them.
        {"12 x 12 of six digits", 12, random_integers(999999, 5), InWords::overflowed},
        // Rows over primes near 2^40: the numerators' products with the multipliers leave the
        // word, the lowest terms go to GMP numbers.
        {"multipliers near 2^40", 2,
         [](std::size_t r, std::size_t c) {
             const std::int64_t denominators[] = {1099511627791, 1099511627803};
             return Fraction{number(r == c ? 987654321 : -123456789 * static_cast<int>(r)),
                             number(denominators[r - 1])};
         },
         InWords::written},
    };
    // Orders 1 to 12 of digits; sparse fractions to 8, beyond which their cleared minors pass
    // 62 bits.
    for (std::size_t order = 1; order <= 12; ++order) {
        const auto seed = static_cast<unsigned>(order);
        cases.push_back({"digits at order " + std::to_string(order), order,
                         random_integers(9, seed), InWords::written});
        if (order <= 8)
            cases.push_back({"sparse fractions at order " + std::to_string(order), order,
                             random_sparse(seed), InWords::written});
    }
    for (std::size_t step = 0; step < 6; ++step)
        cases.push_back({"singular at step " + std::to_string(step), 6,
                         singular_at(step, static_cast<unsigned>(step)),
                         InWords::singular});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FractionMatrix m = matrix_of(c.order, c.entry);
        const ClearedMatrix cleared = clear_denominators(m, c.order, c.order, Clear::rows);
        WordMatrix inverse;
        const InWords found = inverse_by_gauss_jordan_in_words(
            cleared, Clear::rows, determinant_bits(cleared), inverse);
        EXPECT_EQ(static_cast<int>(found), static_cast<int>(c.expected));
        const std::string expected = inverse_text(inverse_by_bareiss, m, c.order);
        if (found == InWords::written) {
            EXPECT_EQ(write_matrix_text(inverse), expected);
        }
        EXPECT_EQ(inverse_text(inverse_in_words, m, c.order), expected);
    }
}

TEST(WordGaussJordan, ClearsAMatrixOfManyZerosByColumnsWhereItsRowsLeaveTheWords) {
    // A first row over four primes near 2^20, whose least common multiple needs 80 bits, the
    // identity's rows below: by rows it cannot be cleared into words; by columns each column
    // takes its one prime, and the minors stay below 2^62.
    const std::int64_t primes[] = {1048573, 1048571, 1048559, 1048549};
    const FractionMatrix m = matrix_of(4, [&](std::size_t r, std::size_t c) {
        if (r == 1)
            return Fraction{number(c % 2 ? 1 : -1), number(primes[c - 1])};
        return integer(r == c ? 1 : 0);
    });
    const ClearedMatrix by_rows = clear_denominators(m, 4, 4, Clear::rows);
    const std::size_t bits = determinant_bits(by_rows);
    WordMatrix inverse;
    EXPECT_EQ(
        static_cast<int>(inverse_by_gauss_jordan_in_words(by_rows, Clear::rows, bits, inverse)),
        static_cast<int>(InWords::overflowed));
    EXPECT_EQ(static_cast<int>(inverse_in_words_by_either_clearing(m, by_rows, bits, 4, inverse)),
              static_cast<int>(InWords::written));
    const std::string expected = inverse_text(inverse_by_bareiss, m, 4);
    EXPECT_EQ(write_matrix_text(inverse), expected);
    EXPECT_EQ(inverse_text(inverse_in_words, m, 4), expected);
    EXPECT_EQ(inverse_text(exact_inverse, m, 4), expected);
}

} // namespace
