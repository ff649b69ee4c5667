/*
 * Compares the text of hand-filled matrices with exact strings: a numerator, then a slash and the
 * denominator unless that is 1 or the numerator is zero ({0, 5} gives "0").
 */
#include "matrix_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteMatrixText, WritesEveryEntryWithABlankAndEveryRowWithALineFeed) {
    FractionMatrix m;
    m.at(1, 1) = {-2, 1};
    m.at(1, 2) = {1, 1};
    m.at(2, 1) = {3, 2};
    m.at(2, 2) = {-1, 2};
    EXPECT_EQ(write_matrix_text(m, 2, 2), "-2 1 \n3/2 -1/2 \n");
}

TEST(WriteMatrixText, NeitherReducesNorMovesSigns) {
    FractionMatrix m;
    m.at(1, 1) = {0, 5};
    m.at(1, 2) = {-2, 4};
    m.at(1, 3) = {3, -4};
    m.at(1, 4) = {-7, 1};
    EXPECT_EQ(write_matrix_text(m, 1, 4), "0 -2/4 3/-4 -7 \n");
}

TEST(WriteMatrixText, EmptySizes) {
    const FractionMatrix m;
    EXPECT_EQ(write_matrix_text(m, 0, 3), "");
    EXPECT_EQ(write_matrix_text(m, 2, 0), "\n\n");
}

TEST(WriteMatrixText, GrowsWithItsEntries) {
    FractionMatrix m;
    const mpz_class big("-123456789012345678901234567890");
    for (std::size_t r = 1; r <= max_order; ++r)
        for (std::size_t c = 1; c <= max_order; ++c)
            m.at(r, c) = {big, 7};
    const std::string text = write_matrix_text(m, max_order, max_order);
    // An entry takes the numerator's 31 characters plus "/7 ", 34 in all, and a row one more for
    // its line feed.
    EXPECT_EQ(text.size(), max_order * (max_order * (big.get_str().size() + 3) + 1));
    EXPECT_TRUE(text.ends_with(" " + big.get_str() + "/7 \n"));
}

} // namespace
