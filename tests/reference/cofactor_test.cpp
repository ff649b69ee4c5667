// compute_cofactor on its own: the struck-out row and column, the repair of a zero pivot by
// row addition, and the transposed place of the result.
#include "cofactor.h"
#include "fraction_literals.h"

#include <gtest/gtest.h>

namespace {

// Every cofactor of the matrix, each from a fresh copy, as the inverse calculator takes them.
FractionMatrix all_cofactors(const FractionMatrix& matrix, std::size_t order) {
    FractionMatrix result;
    for (std::size_t a = 1; a <= order; ++a)
        for (std::size_t b = 1; b <= order; ++b) {
            FractionMatrix working = matrix;
            compute_cofactor(working, order, a, b, result);
        }
    return result;
}

TEST(Cofactor, OfAOneByOneMatrixIsOne) {
    FractionMatrix working = matrix_of({{fr(7, 3)}});
    FractionMatrix result;
    compute_cofactor(working, 1, 1, 1, result);
    EXPECT_EQ(result.at(1, 1), fr(1, 1));
}

TEST(Cofactor, TwoByTwoGivesTheTransposedSignedEntries) {
    const FractionMatrix adjugate = all_cofactors(matrix_of({{fr(2), fr(3)}, {fr(5), fr(7)}}), 2);
    EXPECT_EQ(adjugate.at(1, 1), fr(7));
    EXPECT_EQ(adjugate.at(1, 2), fr(-3));
    EXPECT_EQ(adjugate.at(2, 1), fr(-5));
    EXPECT_EQ(adjugate.at(2, 2), fr(2));
}

TEST(Cofactor, StoresEachCofactorTransposed) {
    // Striking row 1 and column 2 of (1 2 3; 4 5 6; 7 8 10) leaves (4 6; 7 10), determinant -2,
    // sign -1: the cofactor 2 belongs at (2, 1).
    const FractionMatrix matrix =
        matrix_of({{fr(1), fr(2), fr(3)}, {fr(4), fr(5), fr(6)}, {fr(7), fr(8), fr(10)}});
    FractionMatrix working = matrix;
    FractionMatrix result;
    compute_cofactor(working, 3, 1, 2, result);
    EXPECT_EQ(result.at(2, 1), fr(2));
    EXPECT_EQ(result.at(1, 2), fr(0)) << "no other entry is written";
}

struct MinorCase {
    const char* what;
    FractionMatrix matrix;
    std::size_t order, a, b;
    Fraction cofactor;
};

TEST(Cofactor, MinorsWithZeroPivots) {
    const MinorCase cases[] = {
        // Striking row 3 and column 3 leaves (0 1; 1 0): the zero pivot is repaired by adding
        // row 2, which keeps the determinant -1 (an exchange would have needed a sign).
        {"repaired pivot",
         matrix_of({{fr(0), fr(1), fr(5)}, {fr(1), fr(0), fr(6)}, {fr(8), fr(9), fr(4)}}), 3, 3, 3,
         fr(-1)},
        // A repair through unreduced sums of fractions: (0 1/2; 1/3 1/4) has determinant -1/6.
        {"repaired pivot with fractions",
         matrix_of({{fr(0), fr(1, 2), fr(9)}, {fr(1, 3), fr(1, 4), fr(9)}, {fr(9), fr(9), fr(9)}}),
         3, 3, 3, fr(-1, 6)},
        // (0 2; 0 3): nothing below the zero pivot, the minor is singular.
        {"zero column",
         matrix_of({{fr(0), fr(2), fr(1)}, {fr(0), fr(3), fr(1)}, {fr(1), fr(1), fr(1)}}), 3, 3, 3,
         fr(0)},
        // Striking row 1 and column 1 moves every entry; the minor (5 6; 8 10) gives 2.
        {"first row and column",
         matrix_of({{fr(1), fr(2), fr(3)}, {fr(4), fr(5), fr(6)}, {fr(7), fr(8), fr(10)}}), 3, 1, 1,
         fr(2)},
        // Striking the last row and column moves nothing; (1 2; 4 5) gives -3.
        {"last row and column",
         matrix_of({{fr(1), fr(2), fr(3)}, {fr(4), fr(5), fr(6)}, {fr(7), fr(8), fr(10)}}), 3, 3, 3,
         fr(-3)},
    };
    for (const MinorCase& c : cases) {
        FractionMatrix working = c.matrix;
        FractionMatrix result;
        compute_cofactor(working, c.order, c.a, c.b, result);
        const Fraction& got = result.at(c.b, c.a);
        if (c.cofactor.is_zero())
            EXPECT_TRUE(got.is_zero()) << c.what;
        else
            EXPECT_EQ(got, c.cofactor) << c.what;
    }
}

// Only a zero denominator can leave a pivot zero after the repair: 0/0 plus 1/1 is
// (1 * 0 + 0 * 1) / 0. Such a pivot counts as none, and the cofactor ends with numerator 0
// instead of repeating the repair for ever.
TEST(Cofactor, APivotThatStaysZeroEndsTheStep) {
    FractionMatrix working =
        matrix_of({{fr(0, 0), fr(1), fr(1)}, {fr(1), fr(1), fr(1)}, {fr(1), fr(1), fr(1)}});
    FractionMatrix result;
    compute_cofactor(working, 3, 3, 3, result);
    EXPECT_TRUE(result.at(3, 3).is_zero());
}

} // namespace
