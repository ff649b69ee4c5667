#include "modular_elimination.h"

#include "fraction_matrix.h"
#include "pivot.h"

#include <array>
#include <utility>

std::uint64_t determinant_modulo(const PrimeField& prime_field, std::uint64_t* a, std::size_t order,
                                 std::uint64_t divisor) {
    // A copy of its own, which no store into the matrix can alias, stays in registers.
    const PrimeField field = prime_field;
    // Each lower row is replaced by pivot * row - entry * pivot row, which needs no inverse in
    // the loop; the determinant is then the diagonal's product divided, once, by the pivots the
    // rows were multiplied with.
    std::uint64_t diagonal = field.one();
    std::uint64_t scale = divisor;
    bool odd_exchanges = false;
    for (std::size_t k = 0; k < order; ++k) {
        if (take_pivot(a, order, k, order, k, odd_exchanges) == order)
            return 0;
        const std::uint64_t pivot = a[k * order + k];
        diagonal = field.multiply(diagonal, pivot);
        // The update's two multipliers stay the same along a row: as factors, each product
        // takes one high half where those are slow.
        const PrimeField::Factor by_pivot = field.factor(pivot);
        const std::uint64_t* pivot_entries = &a[k * order];
        for (std::size_t i = k + 1; i < order; ++i) {
            std::uint64_t* row = &a[i * order];
            const std::uint64_t below = row[k];
            if (below == 0)
                continue;
            scale = field.multiply(scale, pivot);
            const PrimeField::Factor by_minus_below = field.factor(field.negate(below));
            for (std::size_t j = k + 1; j < order; ++j)
                row[j] = field.multiply_add(by_pivot, row[j], by_minus_below, pivot_entries[j]);
        }
    }
    if (odd_exchanges)
        diagonal = field.negate(diagonal);
    return scale == field.one() ? diagonal : field.multiply(diagonal, field.inverse(scale));
}

std::uint64_t invert_modulo(const PrimeField& prime_field, std::uint64_t* a, std::size_t order) {
    const PrimeField field = prime_field; // in registers, as in determinant_modulo
    std::array<std::size_t, max_order> pivot_rows{};
    std::uint64_t determinant = field.one();
    bool odd_exchanges = false;
    for (std::size_t k = 0; k < order; ++k) {
        pivot_rows[k] = take_pivot(a, order, k, order, 0, odd_exchanges);
        if (pivot_rows[k] == order)
            return 0;
        std::uint64_t* pivot_entries = &a[k * order];
        const std::uint64_t pivot = pivot_entries[k];
        determinant = field.multiply(determinant, pivot);
        const std::uint64_t inverse = field.inverse(pivot);
        pivot_entries[k] = field.one();
        // Each multiplier the same along a row, as a factor: one high half a product where
        // those are slow.
        const PrimeField::Factor by_inverse = field.factor(inverse);
        for (std::size_t j = 0; j < order; ++j)
            pivot_entries[j] = field.multiply(by_inverse, pivot_entries[j]);
        for (std::size_t i = 0; i < order; ++i) {
            std::uint64_t* row = &a[i * order];
            const std::uint64_t factor = row[k];
            if (i == k || factor == 0)
                continue;
            row[k] = 0;
            const PrimeField::Factor by_minus_factor = field.factor(field.negate(factor));
            for (std::size_t j = 0; j < order; ++j)
                row[j] = field.multiply_add(by_minus_factor, pivot_entries[j], row[j]);
        }
    }
    // An exchange of rows of the matrix is an exchange of columns of its inverse.
    for (std::size_t k = order; k-- > 0;)
        if (pivot_rows[k] != k)
            for (std::size_t i = 0; i < order; ++i)
                std::swap(a[i * order + k], a[i * order + pivot_rows[k]]);
    return odd_exchanges ? field.negate(determinant) : determinant;
}
