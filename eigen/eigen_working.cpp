/*
 * Writes the steps that lead to an analysis, in plain text or in LaTeX. λE-A is formed once: its
 * entries are printed, its determinant is expanded and set equal to the value and the factors, and
 * for each rational root it is evaluated at that root and eliminated. A factor of higher degree
 * gets a sentence instead of an elimination. Polynomials in the determinant part go through a
 * Writing, which lets both notations share the same steps, and eigenvalue names come from the
 * box's own numbering.
 */
#include "eigen_working.h"

#include "aligned_rows.h"
#include "characteristic_expansion.h"
#include "eigen_text.h"
#include "eigen_texts.h"
#include "notation.h"
#include "polynomial_notation.h"
#include "solution_reading.h"
#include "textbook_elimination.h"
#include "working_writers.h"

#include <cstddef>
#include <vector>

namespace eigen {
namespace {

// The notations of one way of writing: numbers and products, and polynomials in λ.
struct Writing {
    // Held by reference, so a Writing must not outlive the notations it is made from.
    const Notation& numbers;
    const PolynomialNotation& polynomials;
    bool latex;
};

// An entry as a factor of a product: a constant as the determinant's working writes it, a
// polynomial in parentheses unless it is one positive term (λ, 2λ).
std::string factor_in(const Polynomial& p, const Writing& writing) {
    if (p.size() == 1)
        return factor_text(p[0], writing.numbers);
    // Counting non-zero coefficients tells a single term from a sum: λ-1 has two and -λ has one
    // that is negative, so both get parentheses, while 2λ stays bare.
    std::size_t terms = 0;
    for (const mpq_class& c : p)
        terms += sgn(c) != 0 ? 1 : 0;
    const std::string text = polynomial_in(p, writing.polynomials);
    return terms == 1 && sgn(p.back()) > 0 ? text : "(" + text + ")";
}

// (λ-1)×(λ-2) - (-2)×(-3); the entry alone for order 1.
std::string expansion_text(const std::vector<ExpansionTerm>& terms, const Writing& writing) {
    // A lone factor is not part of a product, so it goes without the parentheses factor_in would
    // add: λ-3, not (λ-3).
    if (terms.size() == 1 && terms[0].factors.size() == 1)
        return polynomial_in(terms[0].factors[0], writing.polynomials);
    std::string text;
    for (const ExpansionTerm& term : terms) {
        // Empty text marks the first term, whose minus stands without blanks and whose plus is
        // dropped.
        if (text.empty())
            text += term.negative ? "-" : "";
        else
            text += term.negative ? " - " : " + ";
        for (std::size_t k = 0; k < term.factors.size(); ++k)
            text += (k > 0 ? writing.numbers.times : "") + factor_in(term.factors[k], writing);
    }
    return text;
}

// The right-hand sides of |λE-A| = … = …, each once: the expansion (or the value with a note
// that its products are left out), the value, its factors.
std::vector<std::string> determinant_sides(const LambdaMatrix& m, const Analysis& analysis,
                                           const Writing& writing) {
    const std::string value = polynomial_in(analysis.characteristic, writing.polynomials);
    const std::vector<ExpansionTerm> terms = expansion_terms(m);
    std::vector<std::string> sides;
    // An empty list means that no expansion is given for this order, and the value then stands
    // first with the note.
    if (terms.empty()) {
        const std::string note =
            writing.latex ? std::string("\\quad\\text{") + eigen_texts::expansion_omitted + "}"
                          : std::string(" ") + eigen_texts::expansion_omitted;
        sides.push_back(value + note);
    } else {
        sides.push_back(expansion_text(terms, writing));
        // Sides are compared as written text. For order 1 the expansion is the entry itself, so
        // the value would repeat it.
        if (sides.back() != value)
            sides.push_back(value);
    }
    const std::string factored = factors_text(analysis, writing.polynomials);
    // Factors that read the same as the value, as an irreducible polynomial's may, are not written
    // again.
    if (factored != value)
        sides.push_back(factored);
    return sides;
}

std::vector<std::vector<std::string>> entries_text(const LambdaMatrix& m, const Writing& writing) {
    std::vector<std::vector<std::string>> cells;
    for (const std::vector<Polynomial>& row : m) {
        cells.emplace_back();
        for (const Polynomial& entry : row)
            cells.back().push_back(polynomial_in(entry, writing.polynomials));
    }
    return cells;
}

// Every line after the first indented under the text that follows `lead`.
std::string under(const std::string& lead, const std::vector<std::string>& lines) {
    // The indent is lead's length in bytes. It lines up in a fixed-pitch font because GBK gives a
    // double-width character such as λ two bytes.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? lead : std::string(lead.size(), ' ')) + lines[i] + "\n";
    return text;
}

std::string characteristic_text(const LambdaMatrix& m, const Analysis& analysis) {
    const Writing writing{text_notation, text_polynomials, false};
    const std::string lambda = eigen_texts::lambda;
    // Each side starts with its own equals sign, so the signs stand in one column under the first.
    std::vector<std::string> equalities;
    for (const std::string& side : determinant_sides(m, analysis, writing))
        equalities.push_back("= " + side);
    return under(lambda + "E-A = ", aligned_cells(entries_text(m, writing), 0)) +
           under("|" + lambda + "E-A| ", equalities);
}

std::string characteristic_latex(const LambdaMatrix& m, const Analysis& analysis) {
    const Writing writing{latex_notation, latex_polynomials, true};
    std::string matrix = "\\begin{bmatrix}";
    const std::vector<std::vector<std::string>> cells = entries_text(m, writing);
    // A cell is preceded by & within a row, by the row break at the start of a later row, and by a
    // blank at the very first cell.
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = 0; j < cells[i].size(); ++j)
            matrix += (j > 0 ? " & " : i > 0 ? " \\\\ " : " ") + cells[i][j];
    std::vector<std::string> lines{"&\\lambda E-A = " + matrix + " \\end{bmatrix}"};
    const std::vector<std::string> sides = determinant_sides(m, analysis, writing);
    // Only the first side names the determinant; the later ones open with the equals sign alone.
    for (std::size_t i = 0; i < sides.size(); ++i)
        lines.push_back((i == 0 ? "&|\\lambda E-A| = " : "&= ") + sides[i]);
    return latex_display(lines);
}

// λ0E-A's name: E-A, -E-A, 2E-A, (1/2)E-A, -(1/2)E-A, and -A for 0.
std::string shifted_name(const mpq_class& root) {
    if (sgn(root) == 0)
        return "-A";
    const mpq_class magnitude = abs(root);
    const std::string sign = sgn(root) < 0 ? "-" : "";
    if (magnitude == 1)
        return sign + "E-A";
    if (magnitude.get_den() == 1)
        return sign + magnitude.get_str() + "E-A";
    return sign + "(" + magnitude.get_str() + ")E-A";
}

// Horner's rule from the highest coefficient down: λ-3, held as {-3, 1}, at 2 goes 0, 1, then
// 1·2-3 = -1. An empty polynomial gives 0. The test k-- > 0 lets the unsigned index reach 0 and
// stop there.
mpq_class value_at(const Polynomial& p, const mpq_class& x) {
    mpq_class value = 0;
    for (std::size_t k = p.size(); k-- > 0;)
        value = value * x + p[k];
    return value;
}

// λE-A at λ = root.
FractionMatrix shifted(const LambdaMatrix& m, const mpq_class& root) {
    FractionMatrix shifted;
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m.size(); ++j) {
            // The λ-matrix counts from 0 and the FractionMatrix from 1. GMP's arithmetic keeps the
            // value in lowest terms with a positive denominator, so its two parts can be copied as
            // they are.
            const mpq_class entry = value_at(m[i][j], root);
            shifted.at(i + 1, j + 1) = Fraction{entry.get_num(), entry.get_den()};
        }
    return shifted;
}

std::string basis_text(const std::vector<std::vector<mpz_class>>& basis) {
    std::string text;
    for (std::size_t k = 0; k < basis.size(); ++k) {
        // Each integer is wrapped as a constant polynomial, so that the vector is written by the
        // same function as in the result box.
        std::vector<IntegerPolynomial> entries;
        for (const mpz_class& x : basis[k])
            entries.push_back({x});
        text += (k > 0 ? ", " : "") + std::string(eigen_texts::xi) + std::to_string(k + 1) + " = " +
                eigenvector_text(entries);
    }
    return text.empty() ? text : text + "\n";
}

// The heading, λ0E-A to its reduced form, the reading of x from it, and the 基础解系.
std::string rational_eigenspace(const LambdaMatrix& m, const mpq_class& root,
                                const std::string& name, Working notation) {
    const std::size_t n = m.size();
    // The system is homogeneous, hence no right-hand columns: an empty matrix and a count of 0.
    const Elimination working = system_elimination(shifted(m, root), n, n, FractionMatrix(), 0);
    // The last step holds the reduced form, from which both the reading of x and the basis are
    // taken, so the vectors shown follow from the steps above them. The reference points into
    // working, which must stay alive until the text is built.
    const RationalMatrix& reduced = working.steps.back().matrix;
    return name + eigen_texts::solve_before + shifted_name(root) + eigen_texts::solve_after + "\n" +
           written_working(working, notation) + solution_reading(reduced, n, 0) +
           basis_text(basis_from_reduced(reduced, n));
}

// The factor is written in the plain notation even within LaTeX working, since this is a line of
// text between the displays.
std::string field_eigenspace(const Factor& f) {
    const std::string factor = polynomial_text(f.polynomial);
    return eigen_texts::over_field_before + factor + eigen_texts::over_field_middle + factor +
           eigen_texts::over_field_after + "\n";
}

} // namespace

std::string eigen_working(const SizedMatrix& a, const Analysis& analysis, Working notation) {
    if (notation == Working::hidden)
        return "";
    const LambdaMatrix m = lambda_e_minus(a);
    std::string text = notation == Working::latex ? characteristic_latex(m, analysis)
                                                  : characteristic_text(m, analysis);
    const std::vector<std::vector<std::string>> names = named_eigenvalues(analysis);
    for (std::size_t k = 0; k < analysis.factors.size(); ++k) {
        const Factor& f = analysis.factors[k];
        // Two coefficients mean degree 1, a rational root. Such a factor has exactly one item, so
        // names[k][0] exists and covers its whole multiplicity, as in "λ2 = λ3 = 1"; the
        // elimination is shown once for all the copies.
        text += f.polynomial.size() == 2
                    ? rational_eigenspace(m, f.rational_root, names[k][0], notation)
                    : field_eigenspace(f);
    }
    return text;
}

} // namespace eigen
