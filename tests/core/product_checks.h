// The engine's product through every method and as the engine chooses, each entry against
// GMP's own rational sum of the row times the column, over a table of cases.
#pragma once

#include "engine_methods.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// Values are integers, or whatever a test gives an as_fraction of its own.
template <typename Value> struct ProductCase {
    const char* name;
    std::size_t rows, inner, columns;
    std::vector<Value> left, right; // row-major, repeated to fill the matrix
};

// filled finds a test's own as_fraction by argument-dependent lookup when it is instantiated, so
// that overload may come after this header but must share its type's namespace.
inline Fraction as_fraction(const mpz_class& integer) {
    return {integer, 1};
}

template <typename Value>
FractionMatrix filled(const std::vector<Value>& values, std::size_t rows, std::size_t columns) {
    FractionMatrix m;
    // The index runs on across rows: with 7 values and 6 columns, the second row starts at the
    // seventh value and then wraps to the first. The list must not be empty, and at() counts from
    // 1.
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            m.at(r + 1, c + 1) = as_fraction(values[(r * columns + c) % values.size()]);
    return m;
}

inline std::string gmp_sum(const FractionMatrix& left, const FractionMatrix& right, std::size_t r,
                           std::size_t c, std::size_t inner) {
    // The mpq_class constructor does not reduce, and GMP's arithmetic expects canonical operands,
    // so entries must come in lowest terms with positive denominators. The sum is then canonical
    // too, and comparing texts also catches a product left unreduced.
    mpq_class sum = 0;
    for (std::size_t k = 1; k <= inner; ++k)
        sum += mpq_class(left.at(r, k).numerator, left.at(r, k).denominator) *
               mpq_class(right.at(k, c).numerator, right.at(k, c).denominator);
    return sum.get_str();
}

inline void expect_gmp_sums_by_every_method(const FractionMatrix& left, std::size_t rows,
                                            std::size_t inner, const FractionMatrix& right,
                                            std::size_t columns) {
    WordMatrix product;
    // Reads whatever product holds at the time of the call. A failed ASSERT leaves only this
    // lambda, so the remaining methods are still tried.
    const auto expect_gmp_sums = [&](const std::string& method) {
        ASSERT_EQ(product.rows(), rows) << method;
        ASSERT_EQ(product.columns(), columns) << method;
        for (std::size_t r = 1; r <= rows; ++r)
            for (std::size_t j = 1; j <= columns; ++j)
                ASSERT_EQ(fraction_text(product.at(r, j)), gmp_sum(left, right, r, j, inner))
                    << method << " at " << r << ", " << j;
    };
    exact_product(left, rows, inner, right, columns, product);
    expect_gmp_sums("as chosen");
    // A method that returns false has not taken the case, which is no failure; its product is not
    // looked at.
    for (const ProductMethod& method : product_methods)
        if (method.product(left, rows, inner, right, columns, product))
            expect_gmp_sums(method.name);
}

template <typename Value, std::size_t count>
void expect_gmp_sums_in_every_case(const ProductCase<Value> (&cases)[count]) {
    for (const ProductCase<Value>& c : cases) {
        SCOPED_TRACE(c.name);
        expect_gmp_sums_by_every_method(filled(c.left, c.rows, c.inner), c.rows, c.inner,
                                        filled(c.right, c.inner, c.columns), c.columns);
    }
}
