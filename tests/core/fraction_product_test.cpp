// The product of fractions whose members are words, where the lines' multipliers pass a word:
// cleared into entries of two limbs with a sign and summed in four. At the edges of what the
// multipliers and the entries may reach and just beyond them, and where a line's multiplier is
// unlike the first line's, every method and the engine's choice give GMP's rational sums in
// lowest terms.
#include "product_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const mpz_class two_62 = mpz_class(1) << 62;
const mpz_class int64_top("9223372036854775807");   // 2^63 - 1, the largest word read
const mpz_class odd_below("9223372036854775805");   // 2^63 - 3, prime to 2^63 - 1
const mpz_class odd_further("9223372036854775783"); // prime, so the three pass 128 bits

struct Member {
    mpz_class numerator, denominator;
};

Fraction as_fraction(const Member& x) {
    mpq_class reduced(x.numerator, x.denominator);
    reduced.canonicalize();
    return {reduced.get_num(), reduced.get_den()};
}

using Case = ProductCase<Member>;

TEST(FractionProduct, SumsOfWordMembersPastAWordAreGmpsSums) {
    const Case cases[] = {
        {"multipliers just past a word, 3 2^62",
         2,
         2,
         2,
         {{int64_top, two_62}, {-int64_top, 3}},
         {{-1, two_62}, {int64_top, 3}}},
        {"multipliers near 2^126, entries near 2^126",
         2,
         2,
         2,
         {{int64_top - 1, int64_top}, {-(int64_top - 2), odd_below}},
         {{odd_below - 2, odd_below}, {3, int64_top}}},
        {"long entries on both sides, 2^126 and more",
         2,
         2,
         1,
         {{int64_top, odd_below}, {1, int64_top}},
         {{int64_top, 2}, {int64_top, odd_below}}},
        {"an entry of 128 bits, 3 (2^63 - 1)^2",
         1,
         3,
         1,
         {{int64_top, odd_below}, {1, int64_top}, {-1, 3}},
         {{int64_top, 2}, {-5, odd_below}, {1, 1}}},
        {"entries of 127 bits, sums past 2^255",
         1,
         3,
         1,
         {{two_62, int64_top}, {two_62, odd_below}, {1, 4}},
         {{two_62, int64_top}, {two_62, odd_below}, {1, 4}}},
        {"multipliers beyond 128 bits",
         1,
         3,
         1,
         {{1, int64_top}, {-1, odd_below}, {1, odd_further}},
         {{int64_top, 5}, {odd_below, 7}, {-odd_further, 11}}},
        {"terms cancelling to zero",
         1,
         2,
         2,
         {{5, int64_top}, {5, odd_below}},
         {{odd_below, 3}, {1, 1}, {-int64_top, 3}, {-1, 1}}},
        {"sums sharing factors with both multipliers",
         2,
         4,
         2,
         {{1, 6 * 99991}, {1, 10 * 99989}, {1, 15 * 99971}, {7, 77 * 99961}},
         {{6 * 99991, 35}, {10 * 99989, 21}, {15 * 99971, 11}, {77 * 99961, 13}}},
        {"the first row within a word, the last beyond it",
         3,
         3,
         2,
         {{1, 2},
          {-1, 3},
          {1, 5},
          {3, 7},
          {5, 9},
          {7, 11},
          {1, int64_top},
          {-1, odd_below},
          {2, 3}},
         {{1, 97}, {-2, 89}, {3, 83}, {4, 79}, {5, 73}, {6, 71}}},
        {"the first column beyond a word, the others within it",
         2,
         3,
         3,
         {{1, 3}, {2, 5}, {-3, 7}},
         {{5, int64_top}, {1, 2}, {1, 3}, {-7, odd_below}, {1, 4}, {1, 5}, {9, 2}, {1, 6}, {1, 7}}},
        {"zero entries among 5-digit fractions, twenty terms",
         20,
         20,
         20,
         {{-54321, 98765}, {0, 1}, {12345, 67891}, {99999, 10007}, {-31415, 92653}},
         {{27182, 81829}, {-16180, 33989}, {0, 1}, {11111, 99991}}},
        {"5-digit fractions, rectangular",
         3,
         6,
         5,
         {{-54321, 98765},
          {12345, 67891},
          {99999, 10007},
          {-31415, 92653},
          {10000, 99989},
          {1, 65536},
          {-77777, 88883}},
         {{27182, 81829}, {-16180, 33989}, {11111, 99991}, {-1, 65521}, {42, 99961}}},
    };
    expect_gmp_sums_in_every_case(cases);
}

} // namespace
