#include "solution_reading.h"

#include "solve_methods.h"
#include "working_texts.h"

#include <algorithm>
#include <optional>

namespace {

std::string unknown(std::size_t column) {
    return "x" + std::to_string(column + 1);
}

// The reduced form's shape: each non-zero row's pivot column in A, and the columns without one.
struct Pivots {
    std::vector<std::size_t> columns; // one per non-zero row of A's part, in order
    std::vector<std::size_t> free;
};

Pivots pivots_of(const RationalMatrix& reduced, std::size_t unknowns) {
    Pivots pivots;
    std::size_t next = 0;
    for (const RationalRow& row : reduced) {
        std::size_t c = 0;
        while (c < unknowns && sgn(row[c]) == 0)
            ++c;
        if (c == unknowns)
            break;
        for (; next < c; ++next)
            pivots.free.push_back(next);
        pivots.columns.push_back(c);
        next = c + 1;
    }
    for (; next < unknowns; ++next)
        pivots.free.push_back(next);
    return pivots;
}

// The multiple of a free unknown in an equation, after its sign: nothing for 1, the whole
// number, or the fraction in parentheses.
std::string multiple(const mpq_class& magnitude) {
    if (magnitude == 1)
        return "";
    return magnitude.get_den() == 1 ? magnitude.get_str() : "(" + magnitude.get_str() + ")";
}

// Row i solved for its pivot's unknown: the constant (none for A x = 0), then the free
// unknowns moved to the right-hand side.
std::string equation(const RationalRow& row, std::size_t pivot, const Pivots& pivots,
                     const std::optional<mpq_class>& constant) {
    std::string right = constant && sgn(*constant) != 0 ? constant->get_str() : "";
    for (std::size_t f : pivots.free) {
        const mpq_class coefficient = -row[f];
        if (sgn(coefficient) == 0)
            continue;
        const std::string term = multiple(abs(coefficient)) + unknown(f);
        const bool negative = sgn(coefficient) < 0;
        right += right.empty() ? (negative ? "-" : "") + term : (negative ? " - " : " + ") + term;
    }
    return unknown(pivot) + " = " + (right.empty() ? "0" : right) + "\n";
}

// The first zero row of A's part whose entry in the column is not 0: 0 = that entry.
std::optional<std::size_t> contradiction(const RationalMatrix& reduced, const Pivots& pivots,
                                         std::size_t column) {
    for (std::size_t i = pivots.columns.size(); i < reduced.size(); ++i)
        if (sgn(reduced[i][column]) != 0)
            return i;
    return std::nullopt;
}

// The equations of one column of B (none: A x = 0).
std::string equations(const RationalMatrix& reduced, const Pivots& pivots,
                      std::optional<std::size_t> column) {
    std::string text;
    for (std::size_t i = 0; i < pivots.columns.size(); ++i)
        text += equation(reduced[i], pivots.columns[i], pivots,
                         column ? std::optional<mpq_class>(reduced[i][*column]) : std::nullopt);
    return text;
}

} // namespace

// The free unknowns only matter when some column has a solution.
std::string solution_reading(const RationalMatrix& reduced, std::size_t unknowns,
                             std::size_t right_columns) {
    const Pivots pivots = pivots_of(reduced, unknowns);
    std::vector<std::optional<std::size_t>> contradictions;
    for (std::size_t j = 0; j < right_columns; ++j)
        contradictions.push_back(contradiction(reduced, pivots, unknowns + j));
    const bool free = !pivots.free.empty() &&
                      (right_columns == 0 ||
                       std::any_of(contradictions.begin(), contradictions.end(),
                                   [](const std::optional<std::size_t>& row) { return !row; }));
    std::string text;
    if (free) {
        text += working_texts::take_before;
        for (std::size_t i = 0; i < pivots.free.size(); ++i)
            text += (i > 0 ? ", " : "") + unknown(pivots.free[i]);
        text += std::string(working_texts::free_after) + "\n";
    }
    if (right_columns == 0)
        text += equations(reduced, pivots, std::nullopt);
    for (std::size_t j = 0; j < right_columns; ++j) {
        if (right_columns > 1)
            text += working_texts::column_before + std::to_string(j + 1) +
                    working_texts::column_after + "\n";
        const std::size_t column = unknowns + j;
        if (const std::optional<std::size_t> row = contradictions[j])
            text += "r" + std::to_string(*row + 1) + ": 0 = " + reduced[*row][column].get_str() +
                    working_texts::contradiction + "\n";
        else
            text += equations(reduced, pivots, column);
    }
    if (!free)
        return text;
    if (right_columns > 0)
        text += std::string(working_texts::particular_reading) + "\n";
    return text + working_texts::basis_reading + "\n";
}

std::vector<std::vector<mpz_class>> basis_from_reduced(const RationalMatrix& reduced,
                                                       std::size_t unknowns) {
    const Pivots pivots = pivots_of(reduced, unknowns);
    std::vector<std::vector<mpz_class>> basis;
    for (std::size_t f : pivots.free) {
        std::vector<mpq_class> v(unknowns, 0);
        v[f] = 1;
        for (std::size_t i = 0; i < pivots.columns.size(); ++i)
            v[pivots.columns[i]] = -reduced[i][f];
        mpz_class denominators = 1;
        for (const mpq_class& x : v)
            mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), x.get_den_mpz_t());
        std::vector<mpz_class> cleared;
        for (const mpq_class& x : v)
            cleared.push_back(x.get_num() * (denominators / x.get_den()));
        divide_by_content(cleared);
        basis.push_back(std::move(cleared));
    }
    return basis;
}
