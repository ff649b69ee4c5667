/*
 * Turns a solved system into its answer text. The list of particular solutions picks the route: an
 * empty list means the homogeneous system, one entry gives a bare answer, and several give
 * numbered answers. An answer states the ranks first, then whether a solution exists and is
 * unique. Both kinds of answer draw on the same basis, which belongs to A and so serves all
 * right-hand columns.
 */
#include "solution_text.h"

#include "solvecalc_texts.h"
#include "working_texts.h"

namespace {

// entry_text turns one entry into text, so integers and fractions share the layout: 1, -2, 0 gives
// "(1, -2, 0)^T".
template <typename Entry, typename Text>
std::string column_vector(const std::vector<Entry>& entries, Text entry_text) {
    std::string text = "(";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += entry_text(entries[i]);
    }
    return text + ")^T";
}

std::string integer_vector(const std::vector<mpz_class>& v) {
    return column_vector(v, [](const mpz_class& x) { return x.get_str(); });
}

// " + k1(...)^T + k2(...)^T, k1, k2 为任意常数", without the leading " + " when nothing comes
// before the first term.
std::string basis_terms(const std::vector<std::vector<mpz_class>>& basis, bool after_particular) {
    // The basis must not be empty, or the text would start with a stray comma; both callers return
    // before this when it is.
    std::string terms, constants;
    for (std::size_t i = 0; i < basis.size(); ++i) {
        const std::string k = "k" + std::to_string(i + 1);
        if (i > 0 || after_particular)
            terms += " + ";
        terms += k + integer_vector(basis[i]);
        constants += (i > 0 ? ", " : "") + k;
    }
    return terms + ", " + constants + " " + solvecalc_texts::arbitrary;
}

// Rank 3 of 3 unknowns gives "3 = n", rank 2 of 4 gives "2 < n = 4". Any unequal rank is written
// as smaller, so rank must not exceed unknowns.
std::string rank_is(std::size_t rank, std::size_t unknowns) {
    return std::to_string(rank) +
           (rank == unknowns ? " = n" : " < n = " + std::to_string(unknowns));
}

std::string homogeneous_answer(const SystemSolution& solution, std::size_t unknowns) {
    std::string text = "R(A) = " + rank_is(solution.rank, unknowns) + ", ";
    if (solution.basis.empty())
        return text + solvecalc_texts::only_zero;
    text += solvecalc_texts::nonzero;
    text += "\n";
    text += solvecalc_texts::basis_heading;
    for (std::size_t i = 0; i < solution.basis.size(); ++i)
        text += (i > 0 ? ", " : "") + integer_vector(solution.basis[i]);
    return text + "\nx = " + basis_terms(solution.basis, false);
}

std::string column_answer(const SystemSolution& solution, std::size_t unknowns,
                          const std::optional<std::vector<Fraction>>& particular) {
    const std::string rank = std::to_string(solution.rank);
    // Appending one column raises the rank by at most one, and an unsolvable column does raise it,
    // hence rank + 1.
    if (!particular)
        return "R(A) = " + rank + ", R(A|b) = " + std::to_string(solution.rank + 1) + ", " +
               solvecalc_texts::none;
    std::string text = "R(A) = R(A|b) = " + rank_is(solution.rank, unknowns) + ", ";
    if (solution.basis.empty()) {
        text += solvecalc_texts::unique;
        // An empty basis leaves no free unknown, so the particular solution is the whole answer;
        // it must hold an entry for each unknown.
        for (std::size_t i = 0; i < unknowns; ++i)
            text += "\nx" + std::to_string(i + 1) + " = " + fraction_text((*particular)[i]);
        return text;
    }
    text += solvecalc_texts::infinitely_many;
    return text + "\nx = " + column_vector(*particular, fraction_text) +
           basis_terms(solution.basis, true);
}

} // namespace

std::string solution_text(const SystemSolution& solution, std::size_t unknowns) {
    if (solution.particular.empty())
        return homogeneous_answer(solution, unknowns);
    if (solution.particular.size() == 1)
        return column_answer(solution, unknowns, solution.particular.front());
    std::string text;
    for (std::size_t j = 0; j < solution.particular.size(); ++j) {
        if (j > 0)
            text += "\n\n";
        text += working_texts::column_before + std::to_string(j + 1) + working_texts::column_after +
                "\n";
        text += column_answer(solution, unknowns, solution.particular[j]);
    }
    return text;
}
