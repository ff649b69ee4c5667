#include "lowest_terms.h"
#include "solve_methods.h"

#include <algorithm>

namespace {

struct EchelonForm {
    std::vector<std::size_t> pivot_columns; // 0-based, one per pivot row in order
    mpz_class scale = 1;                    // every pivot; the form is the matrix over it
};

// Fraction-free Gauss-Jordan elimination (Bareiss) that takes its pivots in the first
// `unknowns` columns only: every entry stays the minor it is, so each division is exact and
// every pivot row ends with the last pivot in its pivot column and zeros in the others. The
// rows below the rank then hold zeros in A's part and, in B's, what makes a column
// inconsistent.
EchelonForm eliminate(std::vector<mpz_class>& m, std::size_t rows, std::size_t unknowns,
                      std::size_t width) {
    EchelonForm form;
    mpz_class previous = 1, product, other;
    std::size_t r = 0;
    for (std::size_t c = 0; c < unknowns && r < rows; ++c) {
        std::size_t found = r;
        while (found < rows && m[found * width + c] == 0)
            ++found;
        if (found == rows)
            continue;
        if (found != r)
            std::swap_ranges(m.begin() + static_cast<std::ptrdiff_t>(r * width),
                             m.begin() + static_cast<std::ptrdiff_t>((r + 1) * width),
                             m.begin() + static_cast<std::ptrdiff_t>(found * width));
        const mpz_class& pivot = m[r * width + c];
        for (std::size_t i = 0; i < rows; ++i) {
            if (i == r)
                continue;
            const mpz_class& entry = m[i * width + c];
            for (std::size_t j = 0; j < width; ++j) {
                if (j == c)
                    continue;
                mpz_class& x = m[i * width + j];
                mpz_mul(product.get_mpz_t(), pivot.get_mpz_t(), x.get_mpz_t());
                mpz_mul(other.get_mpz_t(), entry.get_mpz_t(), m[r * width + j].get_mpz_t());
                mpz_sub(product.get_mpz_t(), product.get_mpz_t(), other.get_mpz_t());
                mpz_divexact(x.get_mpz_t(), product.get_mpz_t(), previous.get_mpz_t());
            }
        }
        for (std::size_t i = 0; i < rows; ++i)
            if (i != r)
                m[i * width + c] = 0;
        previous = pivot;
        form.pivot_columns.push_back(c);
        ++r;
    }
    form.scale = previous;
    return form;
}

std::optional<std::vector<Fraction>> particular_solution(const std::vector<mpz_class>& m,
                                                         const EchelonForm& form, std::size_t rows,
                                                         std::size_t width, std::size_t unknowns,
                                                         std::size_t column) {
    const std::size_t rank = form.pivot_columns.size();
    for (std::size_t i = rank; i < rows; ++i)
        if (m[i * width + column] != 0)
            return std::nullopt;
    std::vector<Fraction> x(unknowns, Fraction{0, 1});
    for (std::size_t i = 0; i < rank; ++i)
        x[form.pivot_columns[i]] = lowest_terms(m[i * width + column], form.scale);
    return x;
}

// The free unknown f at scale, each pivot unknown at minus its row's entry in column f: a
// solution over the integers, then divided by its content. The scale's sign goes with it so
// that the free unknown stays positive.
std::vector<mpz_class> basis_vector(const std::vector<mpz_class>& m, const EchelonForm& form,
                                    std::size_t width, std::size_t unknowns, std::size_t free) {
    std::vector<mpz_class> v(unknowns, 0);
    const int sign = sgn(form.scale);
    v[free] = abs(form.scale);
    for (std::size_t i = 0; i < form.pivot_columns.size(); ++i)
        v[form.pivot_columns[i]] = -sign * m[i * width + free];
    divide_by_content(v);
    return v;
}

} // namespace

SystemSolution solve_by_bareiss(const ClearedMatrix& system, std::size_t unknowns) {
    const std::size_t rows = system.rows, width = system.columns;
    std::vector<mpz_class> m(system.entries.size());
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = system.entries[i].value();
    const EchelonForm form = eliminate(m, rows, unknowns, width);

    SystemSolution solution;
    solution.rank = form.pivot_columns.size();
    for (std::size_t j = unknowns; j < width; ++j)
        solution.particular.push_back(particular_solution(m, form, rows, width, unknowns, j));
    std::vector<bool> is_pivot(unknowns, false);
    for (std::size_t c : form.pivot_columns)
        is_pivot[c] = true;
    for (std::size_t f = 0; f < unknowns; ++f)
        if (!is_pivot[f])
            solution.basis.push_back(basis_vector(m, form, width, unknowns, f));
    return solution;
}
