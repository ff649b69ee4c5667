// The product of integer matrices at the edges of its short paths: 64-bit sums read straight
// from the numerators, and sums in four limbs of entries up to 127 bits. At the edge of what
// each bound lets in and just beyond it, where the sums must be taken wider, every method and
// the engine's choice give GMP's own sums.
#include "product_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const mpz_class two_62 = mpz_class(1) << 62;
const mpz_class int64_top("9223372036854775807"); // 2^63 - 1, the largest word read
const mpz_class limb_top("18446744073709551615"); // 2^64 - 1: one limb, not a word
const mpz_class two_126_less = (mpz_class(1) << 126) - 1;
const mpz_class two_127_less = (mpz_class(1) << 127) - 1; // the longest entry in two limbs
// The largest a with 20 a^2 at most 2^63 - 1, so that twenty terms a x a fit in a word.
const mpz_class edge_of_twenty = 679093956;

using Case = ProductCase<mpz_class>;

TEST(IntegerProduct, SumsAtTheEdgesOfTheShortPathsAreGmpsSums) {
    const Case cases[] = {
        {"2^62 times one", 1, 1, 1, {two_62}, {1}},
        {"2^63 - 1 times minus one", 1, 1, 1, {int64_top}, {-1}},
        {"-(2^63 - 1) squared", 1, 1, 1, {-int64_top}, {-int64_top}},
        {"-2^63, beyond the word", 1, 1, 1, {-int64_top - 1}, {1}},
        {"2^64 - 1, a limb beyond the word", 1, 1, 1, {limb_top}, {-1}},
        {"two 2^62 terms adding to 2^63", 1, 2, 1, {two_62, two_62}, {1, 1}},
        {"two 2^62 terms cancelling", 1, 2, 1, {two_62, -two_62}, {1, 1}},
        {"twenty terms at the edge", 20, 20, 20, {edge_of_twenty}, {-edge_of_twenty}},
        {"twenty terms one past it", 20, 20, 20, {edge_of_twenty + 1}, {edge_of_twenty + 1}},
        {"2^64 - 1 squared, in two limbs", 1, 1, 1, {limb_top}, {limb_top}},
        {"(2^127 - 1) squared, at the four limbs' edge", 1, 1, 1, {two_127_less}, {-two_127_less}},
        {"three terms of (2^127 - 1) squared, beyond it", 1, 3, 1, {two_127_less}, {two_127_less}},
        {"2^127, beyond two limbs", 1, 1, 1, {two_127_less + 1}, {1}},
        {"-2^64 and -2^128, the complement carried across limbs",
         1,
         1,
         2,
         {limb_top + 1},
         {-1, -(limb_top + 1)}},
        {"carries and borrows across the limbs",
         1,
         3,
         2,
         {two_126_less, two_126_less, -two_126_less},
         {two_126_less, 1, 1, two_126_less, two_126_less, -two_126_less}},
        {"long terms cancelling to zero", 1, 2, 1, {limb_top, limb_top}, {limb_top, -limb_top}},
        {"long and short entries, twenty terms",
         20,
         20,
         20,
         {limb_top * 5 + 1, -3, 7, -(limb_top << 40)},
         {-(limb_top + 2)}},
        {"a zero row and a zero column", 3, 2, 3, {0, 0, 5, -7, 1, 2}, {3, 0, 1, -4, 0, 6}},
        {"rectangular, negative entries",
         2,
         3,
         4,
         {-1, 2, -3, 4, -5, 6},
         {1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11, -12}},
    };
    expect_gmp_sums_in_every_case(cases);
}

} // namespace
