// The rank calculator's elimination against the one update at a time that it replaced: every
// numerator and denominator of the grid the same, so the shown text is the same byte for byte,
// on matrices of every shape from fixed seeds: signs and unreduced members, zero pivots that
// take a repair, steps without a pivot, dependent rows, and members of twenty digits.
#include "elimination.h"
#include "fraction_literals.h"
#include "matrix_writer.h"
#include "rank_elimination_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace {

using Random = std::mt19937_64;

long between(Random& random, long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(random);
}

// `digits` random decimal digits, the first not 0.
mpz_class digits_long(Random& random, int digits) {
    std::string text(1, static_cast<char>('0' + between(random, 1, 9)));
    for (int i = 1; i < digits; ++i)
        text += static_cast<char>('0' + between(random, 0, 9));
    return mpz_class(text);
}

struct EntryKind {
    const char* name;
    std::function<Fraction(Random&)> entry;
    // The reference slows down fast with long members.
    std::size_t largest_size = max_order;
};

const EntryKind kinds[] = {
    {"small integers, many zeros", [](Random& r) { return fr(between(r, -2, 2)); }},
    // Negative denominators come only from direct calls, never from the reader; the sign
    // rules must hold for them all the same.
    {"unreduced members of either sign",
     [](Random& r) {
         const long scale = between(r, 1, 6);
         return fr(between(r, -9, 9) * scale, (r() % 4 ? 1 : -1) * between(r, 1, 9) * scale);
     }},
    {"mostly zeros, with zero-valued entries over other denominators",
     [](Random& r) {
         return r() % 5 ? fr(0, between(r, 1, 4)) : fr(between(r, -5, 5), between(r, 1, 5));
     }},
    {"ten-digit members",
     [](Random& r) {
         const mpz_class n = digits_long(r, 10);
         return Fraction{r() % 2 ? n : mpz_class(-n), digits_long(r, 10)};
     },
     14},
    {"twenty-digit members",
     [](Random& r) {
         const mpz_class n = digits_long(r, 20);
         return Fraction{r() % 2 ? n : mpz_class(-n), digits_long(r, 20)};
     },
     9},
};

// Some rows become sums of rows above them (the matrix loses rank, and later steps find no
// pivot), or a column becomes zero (a step without a pivot in the middle).
void make_degenerate(Random& random, FractionMatrix& m, std::size_t rows, std::size_t columns) {
    const long shape = between(random, 0, 3);
    if (shape == 1 && columns > 1) {
        const auto column = static_cast<std::size_t>(between(random, 1, long(columns)));
        for (std::size_t i = 1; i <= rows; ++i)
            m.at(i, column) = fr(0);
    }
    if (shape >= 2)
        for (std::size_t i = 3; i <= rows; i += static_cast<std::size_t>(shape))
            for (std::size_t j = 1; j <= columns; ++j)
                m.at(i, j) = add_fraction_unreduced(m.at(i - 1, j), m.at(i - 2, j));
}

void expect_same_members(const FractionMatrix& typed, std::size_t rows, std::size_t columns) {
    FractionMatrix ours = typed, reference = typed;
    eliminate_matrix(ours, rows, columns);
    eliminate_matrix_by_updates(reference, rows, columns);
    for (std::size_t i = 1; i <= max_order; ++i)
        for (std::size_t j = 1; j <= max_order; ++j)
            ASSERT_EQ(ours.at(i, j), reference.at(i, j)) << "at " << i << ", " << j << " of\n"
                                                         << write_matrix_text(typed, rows, columns);
}

class RankEliminationAgreement : public testing::TestWithParam<std::size_t> {};

TEST_P(RankEliminationAgreement, LeavesTheReferencesMembersInEveryEntry) {
    const EntryKind& kind = kinds[GetParam()];
    SCOPED_TRACE(kind.name);
    Random random(20261217 + GetParam());
    const std::size_t sizes[] = {1, 2, 3, 4, 6, 9, 14, 20};
    for (std::size_t rows : sizes)
        for (std::size_t columns : sizes)
            for (int trial = 0; trial < 2 && std::max(rows, columns) <= kind.largest_size;
                 ++trial) {
                FractionMatrix m;
                for (std::size_t i = 1; i <= rows; ++i)
                    for (std::size_t j = 1; j <= columns; ++j)
                        m.at(i, j) = kind.entry(random);
                if (trial == 1)
                    make_degenerate(random, m, rows, columns);
                expect_same_members(m, rows, columns);
            }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RankEliminationAgreement,
                         testing::Range<std::size_t>(0, std::size(kinds)));

TEST(RankEliminationAgreement, HandPickedRepairsAndSigns) {
    const std::vector<std::vector<Fraction>> cases[] = {
        {{fr(0), fr(1)}, {fr(1), fr(0)}},
        {{fr(0), fr(2)}, {fr(-2, 4), fr(2)}},
        {{fr(0), fr(0), fr(1)}, {fr(0), fr(0), fr(2)}, {fr(3), fr(4), fr(5)}},
        {{fr(-4), fr(3), fr(0), fr(2)},
         {fr(0), fr(4), fr(0), fr(0)},
         {fr(-1), fr(-2), fr(0), fr(-4, 4)},
         {fr(0), fr(0), fr(3), fr(1, 2)}},
        // A repair's sum over a negative denominator, then a pivot with a negative numerator.
        {{fr(0, -3), fr(1, -2), fr(2)}, {fr(5, -7), fr(0, 9), fr(-1, 3)}, {fr(1), fr(2), fr(3)}},
        {{fr(1), fr(1), fr(1)}, {fr(2), fr(2), fr(2)}, {fr(3), fr(3), fr(4)}},
        {{fr(0), fr(1), fr(1)}, {fr(0), fr(1), fr(1)}},
        {{fr(1), fr(0)}, {fr(0), fr(-4, 8)}},
    };
    for (const auto& rows : cases)
        expect_same_members(matrix_of(rows), rows.size(), rows[0].size());
}

TEST(RankEliminationReference, EndsTheStepWhenTheRepairedPivotIsStillZero) {
    // 0/0 plus anything stays 0/0: clearing row 2 with it would wipe that row out.
    FractionMatrix m = matrix_of({{fr(0, 0), fr(1)}, {fr(2), fr(3)}});
    eliminate_matrix_by_updates(m, 2, 2);
    EXPECT_EQ(m.at(1, 1), fr(0, 0));
    EXPECT_EQ(m.at(1, 2), fr(4));
    EXPECT_EQ(m.at(2, 1), fr(2));
    EXPECT_EQ(m.at(2, 2), fr(3));
}

} // namespace
