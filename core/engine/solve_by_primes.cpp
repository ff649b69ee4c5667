#include "chinese_remainder.h"
#include "lowest_terms.h"
#include "modular_elimination.h"
#include "solve_methods.h"

#include <array>

std::optional<SystemSolution> solve_by_primes(const ClearedMatrix& system, std::size_t unknowns) {
    const std::size_t n = system.rows, width = system.columns, right_columns = width - n;
    if (unknowns != n)
        return std::nullopt;
    // d x_i is the determinant of A with its column i replaced by b: the rows of [A | B]
    // bound every such minor as they bound det A.
    const std::size_t bits = determinant_bits(system);
    std::vector<std::uint64_t> all(n * width), numerators(n * right_columns);
    std::array<std::uint64_t, max_order * max_order> inverse;
    ChineseRemainder determinant(1), multiples(n * right_columns);
    std::optional<mpz_class> d;
    for (std::size_t i = 0; !d || !multiples.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        residues(field, system, all.data());
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t c = 0; c < n; ++c)
                inverse[r * n + c] = all[r * width + c];
        const std::uint64_t d_modulo = invert_modulo(field, inverse.data(), n);
        // A determinant the first prime divides is most likely zero: elimination finds out.
        if (i == 0 && d_modulo == 0)
            return std::nullopt;
        if (right_columns == 0) // regular: only the zero solution
            return SystemSolution{n, {}, {}};
        if (!d) {
            determinant.add(field, &d_modulo);
            if (determinant.covers(bits))
                d = std::move(determinant.take_values()[0]);
        }
        if (d_modulo == 0)
            continue;
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t j = 0; j < right_columns; ++j)
                numerators[r * right_columns + j] =
                    field.multiply(field.dot(&inverse[r * n], &all[n + j], width, n), d_modulo);
        multiples.add(field, numerators.data());
    }
    std::vector<mpz_class> values = multiples.take_values();
    SystemSolution solution{n, {}, {}};
    for (std::size_t j = 0; j < right_columns; ++j) {
        std::vector<Fraction> x(n);
        for (std::size_t r = 0; r < n; ++r)
            x[r] = lowest_terms(std::move(values[r * right_columns + j]), *d);
        solution.particular.emplace_back(std::move(x));
    }
    return solution;
}
