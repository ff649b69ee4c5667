// The elimination and the rank count on their own: the range they keep to, and the rank
// count's own cases. (A zero denominator, which the calculator refuses before, is the
// reference elimination's case: tests/reference.)
#include "elimination.h"
#include "fraction_literals.h"
#include "matrix_rank.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

TEST(EliminateMatrix, LeavesEveryEntryOutsideTheRangeAlone) {
    FractionMatrix m =
        matrix_of({{fr(1), fr(2), fr(7)}, {fr(3), fr(4), fr(8)}, {fr(5), fr(6), fr(9)}});
    eliminate_matrix(m, 2, 2);
    EXPECT_EQ(m.at(2, 1), fr(0));
    EXPECT_EQ(m.at(2, 2), fr(-2));
    const std::tuple<int, int, long> untouched[] = {{1, 3, 7}, {2, 3, 8}, {3, 1, 5}, {3, 3, 9}};
    for (const auto& [r, c, value] : untouched)
        EXPECT_EQ(m.at(r, c), fr(value)) << r << ", " << c;
}

TEST(CountRank, CountsIndependentRowsWhereverTheirPivotsStand) {
    const struct {
        std::vector<std::vector<Fraction>> rows;
        std::size_t rank;
    } cases[] = {
        {{{fr(0), fr(0), fr(0)}, {fr(0), fr(0), fr(5)}}, 1},
        {{{fr(0), fr(1), fr(1)}, {fr(0), fr(2), fr(2)}, {fr(1), fr(0), fr(0)}}, 2},
        {{{fr(0), fr(0), fr(1)}, {fr(0), fr(1), fr(0)}, {fr(1), fr(0), fr(0)}}, 3},
        {{{fr(1, 2), fr(1, 3)}, {fr(3, 2), fr(1)}}, 1},
        {{{fr(1, 2), fr(1, 3)}, {fr(3, 2), fr(2)}}, 2},
        {{{fr(-1, -2), fr(1)}, {fr(1, 2), fr(1)}}, 1}, // -1/-2 is 1/2 with its sign below
    };
    for (const auto& c : cases) {
        const std::size_t rows = c.rows.size(), columns = c.rows[0].size();
        EXPECT_EQ(count_rank(matrix_of(c.rows), rows, columns), c.rank);
    }
}

} // namespace
