// The working ends where the exact engine does, on every family the engine is held to its
// references on: the determinant's last line at the engine's value, the inverse's last
// matrix at (E|A^-1) or, for a singular matrix, at a row of zeros, the rank's last matrix at
// the values of the matrix the rank calculator shows, and each entry of a product at the
// engine's.
#include "elimination.h"
#include "engine_families.h"
#include "exact_engine.h"
#include "operation_working.h"
#include "rank_working.h"
#include "textbook_elimination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

mpq_class value(const Fraction& f) {
    mpq_class x(f.numerator, f.denominator);
    x.canonicalize();
    return x;
}

mpq_class value(const WordFraction& f) {
    return mpq_class(f.numerator().to_mpz(), f.denominator().to_mpz());
}

void expect_determinant_reached(const FractionMatrix& m, std::size_t order) {
    WordFraction determinant;
    exact_determinant(m, order, determinant);
    EXPECT_EQ(working_determinant(determinant_elimination(m, order)), value(determinant));
}

void expect_inverse_reached(const FractionMatrix& m, std::size_t order) {
    const RationalMatrix last = inverse_elimination(m, order).steps.back().matrix;
    WordMatrix inverse;
    if (!exact_inverse(m, order, inverse)) {
        EXPECT_TRUE(std::any_of(last.begin(), last.end(), [&](const RationalRow& row) {
            return std::all_of(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(order),
                               [](const mpq_class& x) { return sgn(x) == 0; });
        })) << "a singular matrix's working ends at a row of zeros";
        return;
    }
    for (std::size_t i = 1; i <= order; ++i)
        for (std::size_t j = 1; j <= order; ++j) {
            ASSERT_EQ(last[i - 1][j - 1], i == j ? 1 : 0) << "E at " << i << ", " << j;
            ASSERT_EQ(last[i - 1][order + j - 1], value(inverse.at(i, j)))
                << "A^-1 at " << i << ", " << j;
        }
}

void expect_rank_path_reached(const FractionMatrix& m, std::size_t order) {
    const RationalMatrix last = rank_elimination(m, order, order).steps.back().matrix;
    FractionMatrix shown = m;
    eliminate_matrix(shown, order, order);
    for (std::size_t i = 1; i <= order; ++i)
        for (std::size_t j = 1; j <= order; ++j)
            ASSERT_EQ(last[i - 1][j - 1], value(shown.at(i, j))) << "at " << i << ", " << j;
}

// Each line of the product's working ends in " = " and the entry's value.
void expect_product_reached(const FractionMatrix& left, const FractionMatrix& right,
                            std::size_t order) {
    MatrixOperands operands{left, order, order, right, order, order};
    std::istringstream lines(operation_working(operands, Operation::multiply, Working::shown));
    WordMatrix product;
    exact_product(left, order, order, right, order, product);
    std::string line;
    for (std::size_t i = 1; i <= order; ++i)
        for (std::size_t j = 1; j <= order; ++j) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(line.substr(line.rfind(" = ") + 3), value(product.at(i, j)).get_str())
                << "at " << i << ", " << j;
        }
}

class WorkingAgreement : public testing::TestWithParam<std::size_t> {};

TEST_P(WorkingAgreement, EndsAtTheEnginesValues) {
    const Family& family = families[GetParam()];
    Random random(20270103 + GetParam());
    const std::size_t orders[] = {1, 2, 3, 4, 5, 7, 10, 13, 20};
    for_each_case(family, random, orders,
                  [&](const FractionMatrix& m, std::size_t order, int trial) {
                      SCOPED_TRACE(family.name + (" at order " + std::to_string(order)) +
                                   ", trial " + std::to_string(trial));
                      expect_determinant_reached(m, order);
                      expect_inverse_reached(m, order);
                      expect_rank_path_reached(m, order);
                      expect_product_reached(m, matrix_from(family, random, order, order), order);
                  });
}

INSTANTIATE_TEST_SUITE_P(Families, WorkingAgreement,
                         testing::Range<std::size_t>(0, families.size()));

} // namespace
