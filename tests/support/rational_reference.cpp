/*
 * Determinant and rank both come from one forward elimination, which works on a by-value copy and
 * so leaves the caller's matrix alone. Nothing is rounded, so testing a pivot against zero is
 * exact. The functions take rows of equal length for granted.
 */
#include "rational_reference.h"

#include <utility>

RationalMatrix random_rational_matrix(std::mt19937& random, std::size_t rows, std::size_t columns,
                                      bool fractions) {
    std::uniform_int_distribution<int> digit(-9, 9), numerator(-99, 99), denominator(1, 99);
    RationalMatrix m(rows, std::vector<mpq_class>(columns));
    for (auto& row : m)
        for (auto& x : row) {
            x = fractions ? mpq_class(numerator(random), denominator(random))
                          : mpq_class(digit(random));
            // The two-number constructor keeps 6/4 as it stands, while GMP's arithmetic and
            // comparisons need 3/2.
            x.canonicalize();
        }
    return m;
}

std::string typed_rows(const RationalMatrix& m) {
    std::string text;
    for (std::size_t r = 0; r < m.size(); ++r) {
        if (r > 0)
            text += "\n";
        for (const mpq_class& x : m[r])
            text += x.get_str() + " ";
    }
    return text;
}

std::string written_rows(const RationalMatrix& m) {
    std::string text;
    for (const auto& row : m) {
        for (const mpq_class& x : row)
            text += x.get_str() + ' ';
        text += '\n';
    }
    return text;
}

namespace {

// Row echelon form by exchanges; returns the number of pivots and the exchange parity.
std::pair<std::size_t, bool> echelon(RationalMatrix& m, mpq_class* diagonal_product) {
    const std::size_t rows = m.size(), columns = rows ? m[0].size() : 0;
    std::size_t pivot_row = 0;
    bool odd = false;
    for (std::size_t c = 0; c < columns && pivot_row < rows; ++c) {
        std::size_t p = pivot_row;
        while (p < rows && m[p][c] == 0)
            ++p;
        // No pivot in this column: pivot_row stays, and the next column is tried for the same row.
        if (p == rows)
            continue;
        if (p != pivot_row) {
            std::swap(m[p], m[pivot_row]);
            odd = !odd;
        }
        if (diagonal_product)
            *diagonal_product *= m[pivot_row][c];
        for (std::size_t i = pivot_row + 1; i < rows; ++i) {
            // Held by value, because the first step of the loop below turns m[i][c] into 0. Rows
            // (2, 1) and (1, 1) give factor 1/2 and leave (0, 1/2).
            const mpq_class factor = m[i][c] / m[pivot_row][c];
            for (std::size_t j = c; j < columns; ++j)
                m[i][j] -= factor * m[pivot_row][j];
        }
        ++pivot_row;
    }
    return {pivot_row, odd};
}

} // namespace

mpq_class reference_determinant(RationalMatrix m) {
    mpq_class product = 1;
    const auto [pivots, odd] = echelon(m, &product);
    // The product then covers only the pivots found: rows (1, 2) and (2, 4) leave it at 1, though
    // the determinant is 0.
    if (pivots < m.size())
        return 0;
    // Each row exchange flips the sign.
    return odd ? mpq_class(-product) : product;
}

std::size_t reference_rank(RationalMatrix m) {
    return echelon(m, nullptr).first;
}

// Needs as many columns in a as b has rows; the sums start from mpq_class's default of 0.
RationalMatrix reference_product(const RationalMatrix& a, const RationalMatrix& b) {
    const std::size_t columns = b.empty() ? 0 : b[0].size();
    RationalMatrix p(a.size(), std::vector<mpq_class>(columns));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < columns; ++j)
            for (std::size_t k = 0; k < b.size(); ++k)
                p[i][j] += a[i][k] * b[k][j];
    return p;
}
