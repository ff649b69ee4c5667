// The solver's answers against what makes them answers, on random and hostile systems up to
// 20 x 20 from fixed seeds, of full rank and of ranks built in: R(A) and each R(A|b) as an
// independent elimination finds them, A x = b exactly for each particular solution, its free
// unknowns 0, and n - R(A) basis vectors, primitive integers, each with A ξ = 0, 1 in its own
// free unknown's place (up to its scale) and 0 in the others'.
#include "rational_reference.h"
#include "solve_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace {

using Random = std::mt19937_64;

mpz_class any_in(Random& random, long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(random);
}

// A number of exactly `digits` decimal digits, either sign.
mpz_class digits_long(Random& random, int digits) {
    mpz_class x = any_in(random, 1, 9);
    for (int i = 1; i < digits; ++i)
        x = x * 10 + any_in(random, 0, 9);
    return random() % 2 ? x : mpz_class(-x);
}

struct Family {
    const char* name;
    std::function<mpq_class(Random&, std::size_t row, std::size_t column)> entry;
    // The reference's elimination on rationals slows down fast with long members.
    std::size_t largest_order = max_order;
};

mpq_class fraction(mpz_class numerator, mpz_class denominator) {
    mpq_class q(numerator, denominator);
    q.canonicalize();
    return q;
}

const Family families[] = {
    {"small integers",
     [](Random& r, std::size_t, std::size_t) { return mpq_class(any_in(r, -9, 9)); }},
    {"small fractions", [](Random& r, std::size_t,
                           std::size_t) { return fraction(any_in(r, -99, 99), any_in(r, 1, 99)); }},
    {"mostly zeros",
     [](Random& r, std::size_t, std::size_t) {
         return r() % 4 ? mpq_class(0) : fraction(any_in(r, -3, 3), any_in(r, 1, 3));
     }},
    {"zeros, ones and minus ones",
     [](Random& r, std::size_t, std::size_t) { return mpq_class(any_in(r, -1, 1)); }},
    {"twenty-digit fractions",
     [](Random& r, std::size_t, std::size_t) {
         return fraction(digits_long(r, 20), abs(digits_long(r, 20)));
     },
     13},
    {"Hilbert's matrix, scaled by row",
     [](Random&, std::size_t row, std::size_t column) {
         return fraction(static_cast<long>(row % 5 + 1), static_cast<long>(row + column + 1));
     }},
};

RationalMatrix random_matrix(const Family& family, Random& random, std::size_t rows,
                             std::size_t columns) {
    RationalMatrix m(rows, std::vector<mpq_class>(columns));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            m[r][c] = family.entry(random, r, c);
    return m;
}

// Rank at most `rank`: a rows x rank factor times a rank x columns one.
RationalMatrix of_rank(const Family& family, Random& random, std::size_t rows, std::size_t columns,
                       std::size_t rank) {
    if (rank == 0)
        return RationalMatrix(rows, std::vector<mpq_class>(columns, 0));
    return reference_product(random_matrix(family, random, rows, rank),
                             random_matrix(family, random, rank, columns));
}

FractionMatrix grid_of(const RationalMatrix& m, std::size_t columns_from = 0) {
    FractionMatrix grid;
    for (std::size_t r = 0; r < m.size(); ++r)
        for (std::size_t c = columns_from; c < m[r].size(); ++c)
            grid.at(r + 1, c - columns_from + 1) = Fraction{m[r][c].get_num(), m[r][c].get_den()};
    return grid;
}

std::vector<mpq_class> times(const RationalMatrix& a, const std::vector<mpq_class>& x) {
    std::vector<mpq_class> y(a.size(), 0);
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < x.size(); ++c)
            y[r] += a[r][c] * x[c];
    return y;
}

RationalMatrix columns_upto(const RationalMatrix& m, std::size_t count) {
    RationalMatrix prefix;
    for (const auto& row : m)
        prefix.emplace_back(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(count));
    return prefix;
}

// The free unknowns: the columns that add nothing to the rank of those before them.
std::vector<std::size_t> free_unknowns(const RationalMatrix& a, std::size_t unknowns) {
    std::vector<std::size_t> free;
    std::size_t rank_before = 0;
    for (std::size_t c = 1; c <= unknowns; ++c) {
        const std::size_t rank = reference_rank(columns_upto(a, c));
        if (rank == rank_before)
            free.push_back(c - 1);
        rank_before = rank;
    }
    return free;
}

// The solution of A X = B, where A is the first `unknowns` columns of ab and B the rest.
void expect_answers(const SystemSolution& solution, const RationalMatrix& ab,
                    std::size_t unknowns) {
    const std::size_t rows = ab.size();
    const std::size_t right_columns = ab[0].size() - unknowns;
    const RationalMatrix a = columns_upto(ab, unknowns);
    const std::size_t rank = reference_rank(a);
    ASSERT_EQ(solution.rank, rank);
    const std::vector<std::size_t> free = free_unknowns(a, unknowns);
    ASSERT_EQ(solution.particular.size(), right_columns);
    for (std::size_t j = 0; j < right_columns; ++j) {
        RationalMatrix augmented = a;
        std::vector<mpq_class> b;
        for (std::size_t r = 0; r < rows; ++r) {
            augmented[r].push_back(ab[r][unknowns + j]);
            b.push_back(ab[r][unknowns + j]);
        }
        const auto& x = solution.particular[j];
        ASSERT_EQ(x.has_value(), reference_rank(augmented) == rank) << "column " << j;
        if (!x)
            continue;
        std::vector<mpq_class> values;
        for (const Fraction& f : *x) {
            EXPECT_GT(f.denominator, 0);
            EXPECT_EQ(gcd(f.numerator, f.denominator), 1);
            values.emplace_back(f.numerator, f.denominator);
        }
        EXPECT_EQ(times(a, values), b) << "column " << j;
        for (std::size_t f : free)
            EXPECT_EQ(values[f], 0) << "free unknown " << f + 1;
    }

    ASSERT_EQ(solution.basis.size(), unknowns - rank);
    for (std::size_t i = 0; i < solution.basis.size(); ++i) {
        const std::vector<mpz_class>& xi = solution.basis[i];
        ASSERT_EQ(xi.size(), unknowns);
        mpz_class content = 0;
        std::vector<mpq_class> values;
        for (const mpz_class& v : xi) {
            content = gcd(content, v);
            values.emplace_back(v);
        }
        EXPECT_EQ(content, 1) << "basis vector " << i + 1;
        EXPECT_EQ(times(a, values), std::vector<mpq_class>(rows, 0)) << "basis vector " << i + 1;
        for (std::size_t k = 0; k < free.size(); ++k)
            if (k == i)
                EXPECT_GT(xi[free[k]], 0) << "basis vector " << i + 1;
            else
                EXPECT_EQ(xi[free[k]], 0) << "basis vector " << i + 1;
    }
}

// As exact_solve chooses, and by each method where it reaches the system.
void expect_answers(const RationalMatrix& ab, std::size_t unknowns) {
    const std::size_t rows = ab.size(), right_columns = ab[0].size() - unknowns;
    const FractionMatrix a = grid_of(columns_upto(ab, unknowns)), b = grid_of(ab, unknowns);
    {
        SCOPED_TRACE("as chosen");
        expect_answers(exact_solve(a, rows, unknowns, b, right_columns), ab, unknowns);
    }
    const ClearedMatrix system = cleared_system(a, rows, unknowns, b, right_columns);
    {
        SCOPED_TRACE("Bareiss");
        expect_answers(solve_by_bareiss(system, unknowns), ab, unknowns);
    }
    if (const auto solution = solve_by_primes(system, unknowns)) {
        SCOPED_TRACE("primes");
        expect_answers(*solution, ab, unknowns);
    }
    if (const auto solution = solve_by_regular_minor(system, unknowns)) {
        SCOPED_TRACE("regular minor");
        expect_answers(*solution, ab, unknowns);
    }
}

struct Shape {
    std::size_t rows, unknowns, rank;
};

class SolutionProperties : public testing::TestWithParam<std::size_t> {};

TEST_P(SolutionProperties, HoldOnFullAndBuiltInRanks) {
    const Family& family = families[GetParam()];
    Random random(20270103 + GetParam());
    const Shape shapes[] = {{1, 1, 1},    {1, 1, 0},    {2, 3, 2},    {3, 2, 2},    {3, 3, 1},
                            {5, 5, 5},    {5, 5, 3},    {7, 4, 4},    {4, 7, 2},    {10, 10, 9},
                            {20, 20, 20}, {20, 20, 17}, {20, 13, 13}, {13, 20, 13}, {20, 20, 1}};
    for (const Shape& shape : shapes) {
        if (std::max(shape.rows, shape.unknowns) > family.largest_order)
            continue;
        SCOPED_TRACE(std::string(family.name) + ", " + std::to_string(shape.rows) + " x " +
                     std::to_string(shape.unknowns) + " of rank " + std::to_string(shape.rank));
        const RationalMatrix a = of_rank(family, random, shape.rows, shape.unknowns, shape.rank);
        // B: a consistent column, A times a random x, then a random one (inconsistent but
        // where A's rank is full in its rows), then zeros.
        const RationalMatrix x = random_matrix(family, random, shape.unknowns, 1);
        const RationalMatrix ax = reference_product(a, x);
        const RationalMatrix other = random_matrix(family, random, shape.rows, 1);
        RationalMatrix ab = a;
        for (std::size_t r = 0; r < shape.rows; ++r)
            ab[r].insert(ab[r].end(), {ax[r][0], other[r][0], mpq_class(0)});
        expect_answers(ab, shape.unknowns);
        expect_answers(a, shape.unknowns); // the homogeneous system alone
        if (testing::Test::HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SolutionProperties,
                         testing::Range<std::size_t>(0, std::size(families)));

} // namespace
