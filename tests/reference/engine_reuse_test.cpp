// A caller may keep one result matrix for every call of the engine: each result written into
// it must read as the one a fresh matrix gets, whatever an earlier result of another shape,
// another length of members or no inverse at all left in it.
#include "engine_families.h"
#include "engine_methods.h"
#include "matrix_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Press {
    std::size_t family;
    std::size_t rows, inner, columns;
    bool singular;
};

// Long members before short ones, larger shapes before smaller and smaller before larger, dense
// before sparse and a singular matrix between: what an entry or a shape left behind would show.
constexpr std::size_t small_integers = 0, small_fractions = 1, mostly_zeros = 2, forty_digits = 5;
constexpr Press presses[] = {
    {forty_digits, 4, 4, 4, false},      {mostly_zeros, 2, 2, 2, false},
    {small_integers, 20, 20, 20, false}, {mostly_zeros, 3, 3, 3, false},
    {forty_digits, 1, 1, 1, false},      {small_fractions, 6, 6, 6, true},
    {small_fractions, 5, 5, 5, false},   {mostly_zeros, 20, 20, 20, false},
    {forty_digits, 3, 7, 5, false},      {mostly_zeros, 5, 2, 20, false},
    {small_integers, 1, 20, 1, false},   {mostly_zeros, 4, 4, 4, false},
};

struct Operands {
    FractionMatrix left;
    FractionMatrix right;
};

Operands operands_of(const Press& press, Random& random) {
    const Family& family = families[press.family];
    Operands o{matrix_from(family, random, press.rows, press.inner),
               matrix_from(family, random, press.inner, press.columns)};
    if (press.singular)
        make_last_row_dependent(o.left, press.rows);
    return o;
}

std::string trace_of(const Press& press) {
    return std::string(families[press.family].name) + ", " + std::to_string(press.rows) + " x " +
           std::to_string(press.inner) + " times " + std::to_string(press.inner) + " x " +
           std::to_string(press.columns);
}

template <typename Method> void expect_reused_as_fresh(const char* name, Method method) {
    SCOPED_TRACE(name);
    Random random(20270103);
    WordMatrix kept;
    for (const Press& press : presses) {
        SCOPED_TRACE(trace_of(press));
        const Operands o = operands_of(press, random);
        WordMatrix fresh;
        const bool found = method(o, press, fresh);
        ASSERT_EQ(method(o, press, kept), found);
        if (found) {
            EXPECT_EQ(write_matrix_text(kept), write_matrix_text(fresh));
        }
    }
}

TEST(EngineReuse, ADeterminantInAKeptFractionIsTheFreshOne) {
    // The fraction as a matrix's one entry, for the same comparison.
    const auto alone = [](auto determinant, std::size_t largest_order) {
        return [=](const Operands& o, const Press& press, WordMatrix& out) {
            if (press.rows > largest_order)
                return false;
            out.reshape(1, 1);
            determinant(o.left, press.rows, out.at(1, 1));
            return true;
        };
    };
    expect_reused_as_fresh("as chosen", alone(exact_determinant, max_order));
    for (const DeterminantMethod& method : determinant_methods)
        expect_reused_as_fresh(method.name, alone(method.determinant, method.largest_order));
}

TEST(EngineReuse, AnInverseInAKeptMatrixIsTheFreshOne) {
    const auto square = [](auto inverse) {
        return [inverse](const Operands& o, const Press& press, WordMatrix& out) {
            return inverse(o.left, press.rows, out);
        };
    };
    expect_reused_as_fresh("as chosen", square(exact_inverse));
    for (const InverseMethod& method : inverse_methods) {
        const auto within_reach = [&](const Operands& o, const Press& press, WordMatrix& out) {
            return press.rows <= method.largest_order && method.inverse(o.left, press.rows, out);
        };
        expect_reused_as_fresh(method.name, within_reach);
    }
}

TEST(EngineReuse, AProductInAKeptMatrixIsTheFreshOne) {
    expect_reused_as_fresh("as chosen", [](const Operands& o, const Press& p, WordMatrix& out) {
        exact_product(o.left, p.rows, p.inner, o.right, p.columns, out);
        return true;
    });
    for (const ProductMethod& method : product_methods)
        expect_reused_as_fresh(
            method.name, [&](const Operands& o, const Press& p, WordMatrix& out) {
                return method.product(o.left, p.rows, p.inner, o.right, p.columns, out);
            });
}

} // namespace
