#include "system_working.h"

#include "solvecalc_texts.h"
#include "textbook_elimination.h"
#include "working_writers.h"

#include <algorithm>
#include <optional>
#include <vector>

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

// The free unknowns only matter when some column has a solution.
std::string reading(const RationalMatrix& reduced, std::size_t unknowns,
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
        text += solvecalc_texts::take_before;
        for (std::size_t i = 0; i < pivots.free.size(); ++i)
            text += (i > 0 ? ", " : "") + unknown(pivots.free[i]);
        text += std::string(solvecalc_texts::free_after) + "\n";
    }
    if (right_columns == 0)
        text += equations(reduced, pivots, std::nullopt);
    for (std::size_t j = 0; j < right_columns; ++j) {
        if (right_columns > 1)
            text += solvecalc_texts::column_before + std::to_string(j + 1) +
                    solvecalc_texts::column_after + "\n";
        const std::size_t column = unknowns + j;
        if (const std::optional<std::size_t> row = contradictions[j])
            text += "r" + std::to_string(*row + 1) + ": 0 = " + reduced[*row][column].get_str() +
                    solvecalc_texts::contradiction + "\n";
        else
            text += equations(reduced, pivots, column);
    }
    if (!free)
        return text;
    if (right_columns > 0)
        text += std::string(solvecalc_texts::particular_reading) + "\n";
    return text + solvecalc_texts::basis_reading + "\n";
}

} // namespace

std::string system_working(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                           const FractionMatrix& b, std::size_t right_columns, Working notation) {
    const Elimination working = system_elimination(a, rows, unknowns, b, right_columns);
    // After a LaTeX display too, the reading is lines of the worksheet's text.
    return written_working(working, notation) +
           reading(working.steps.back().matrix, unknowns, right_columns);
}
