/*
 * Generates the matrices that the reference tests run on. A table pairs each kind of entry with
 * the largest orders it is used at, `matrix_from` fills a matrix by calling a family's entry maker
 * row by row, and `for_each_case` passes such matrices to a test's check. The caller's random
 * engine is the shared state, so adding, dropping or reordering a draw changes every random matrix
 * that follows under the same seed.
 */
#include "engine_families.h"

#include <gtest/gtest.h>

namespace {

mpz_class any_in(Random& random, long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(random);
}

// A number of about `digits` decimal digits, either sign.
mpz_class big(Random& random, int digits) {
    mpz_class x = 0;
    // The leading digit is drawn from 1 to 9, so for a positive `digits` the result is never zero
    // and can serve as a denominator.
    for (int i = 0; i < digits; ++i)
        x = x * 10 + any_in(random, i == 0 ? 1 : 0, 9);
    return random() % 2 ? x : mpz_class(-x);
}

// 2^bits plus or minus a little: where words and limbs change hands.
mpz_class near_power_of_two(Random& random) {
    const int bits[] = {31, 32, 61, 62, 63, 64, 65, 127, 128};
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 2, static_cast<unsigned long>(bits[random() % std::size(bits)]));
    x += any_in(random, -2, 2);
    return random() % 2 ? x : mpz_class(-x);
}

const Family all_families[] = {
    {"small integers",
     [](Random& r, std::size_t, std::size_t) {
         return Fraction{any_in(r, -9, 9), 1};
     },
     20, 20},
    {"small fractions",
     [](Random& r, std::size_t, std::size_t) {
         return Fraction{any_in(r, -99, 99), any_in(r, 1, 99)};
     },
     20, 9},
    {"mostly zeros, so pivots are exchanged and repaired",
     [](Random& r, std::size_t, std::size_t) {
         return r() % 4 ? Fraction{} : Fraction{any_in(r, -3, 3), any_in(r, 1, 3)};
     },
     20, 20},
    {"zeros, ones and minus ones, often singular",
     [](Random& r, std::size_t, std::size_t) {
         return Fraction{any_in(r, -1, 1), 1};
     },
     20, 20},
    {"unreduced, negative and zero-valued members",
     [](Random& r, std::size_t, std::size_t) {
         // The common factor leaves members unreduced: scale 6 with -2 and 4 gives -12/24, or
         // -12/-24 when the sign flips, and a zero numerator keeps its denominator, as in 0/24.
         const mpz_class scale = any_in(r, 1, 12);
         mpz_class denominator = any_in(r, 1, 9) * scale;
         if (r() % 3 == 0)
             denominator = -denominator;
         return Fraction{any_in(r, -9, 9) * scale, denominator};
     },
     20, 9},
    {"forty-digit members",
     [](Random& r, std::size_t, std::size_t) {
         mpz_class denominator = big(r, 40);
         return Fraction{big(r, 40), abs(denominator)};
     },
     10, 6},
    {"members next to powers of two",
     [](Random& r, std::size_t, std::size_t) {
         return Fraction{near_power_of_two(r), abs(near_power_of_two(r))};
     },
     13, 6},
    {"integers next to powers of two",
     [](Random& r, std::size_t, std::size_t) {
         return Fraction{near_power_of_two(r), 1};
     },
     13, 6},
    {"Hilbert's matrix, scaled by row",
     [](Random&, std::size_t row, std::size_t column) {
         // Rows and columns count from 1, so the denominator is at least 1: row 6, column 2 gives
         // 2/7.
         return Fraction{static_cast<long>(row % 5 + 1), static_cast<long>(row + column - 1)};
     },
     20, 9},
};

} // namespace

const std::span<const Family> families = all_families;

FractionMatrix matrix_from(const Family& family, Random& random, std::size_t rows,
                           std::size_t columns) {
    FractionMatrix m;
    for (std::size_t r = 1; r <= rows; ++r)
        for (std::size_t c = 1; c <= columns; ++c)
            m.at(r, c) = family.entry(random, r, c);
    return m;
}

void make_last_row_dependent(FractionMatrix& m, std::size_t order) {
    // The sum needs two other rows: at order 2 it would add row 1 to row 2, which leaves the
    // determinant unchanged.
    if (order < 3)
        return;
    for (std::size_t c = 1; c <= order; ++c)
        m.at(order, c) = add_fraction_unreduced(m.at(1, c), m.at(2, c));
}

void for_each_case(
    const Family& family, Random& random, std::span<const std::size_t> orders,
    const std::function<void(const FractionMatrix& m, std::size_t order, int trial)>& check) {
    for (std::size_t order : orders) {
        // Leaving the loop here relies on ascending orders; a smaller order listed after one too
        // large would be skipped.
        if (order > family.largest_order)
            break;
        for (int trial = 0; trial < 3; ++trial) {
            FractionMatrix m = matrix_from(family, random, order, order);
            if (trial == 2)
                make_last_row_dependent(m, order);
            check(m, order, trial);
            if (testing::Test::HasFailure())
                return;
        }
    }
}
