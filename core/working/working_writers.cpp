/*
 * Turns a finished Elimination into text or LaTeX by walking its steps in order: the first is
 * written as the matrix alone, each later one as its operations followed by the matrix they gave.
 * A determinant then gets a closing line worked out from the last step, so the steps must not be
 * empty. Wording shared by both notations comes from the Notation passed down, while the layout of
 * the matrices is separate for each.
 */
#include "working_writers.h"

#include "aligned_rows.h"
#include "notation.h"
#include "textbook_elimination.h"

namespace {

// One zero on the diagonal of a triangular matrix makes its product 0. This also recognises an
// elimination that stopped early, since the zero row or column it met has a zero on the diagonal.
// Each row needs an entry on the diagonal.
bool has_zero_diagonal(const RationalMatrix& m) {
    for (std::size_t i = 0; i < m.size(); ++i)
        if (sgn(m[i][i]) == 0)
            return true;
    return false;
}

// Compares the square block as wide as the matrix is high and ignores the columns after it, so
// (E|A^-1) passes whatever its right half holds.
bool left_is_identity(const RationalMatrix& m) {
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m.size(); ++j)
            if (m[i][j] != (i == j ? 1 : 0))
                return false;
    return true;
}

// The determinant's last line, from its value's formula or its triangular form.
std::string determinant_end(const Elimination& working, const Notation& notation) {
    const WorkingStep& last = working.steps.back();
    const std::string value = notation.number(working_determinant(working));
    // The value of an order 1 determinant is its one entry, so a formula before it would say the
    // same twice.
    if (last.matrix.size() == 1)
        return "= " + value;
    // Has to come before the diagonal test, because an order 2 matrix is not brought to triangular
    // form: the rows 0 1 and 1 0 have a zero diagonal but the determinant -1.
    if (last.matrix.size() == 2)
        return "= " + formula_text(last.matrix, notation) + " = " + value;
    if (has_zero_diagonal(last.matrix))
        return "= 0";
    const std::string product = diagonal_product_text(last.matrix, notation);
    const std::string coefficient = coefficient_text(last.coefficient, notation);
    if (coefficient.empty())
        return "= " + product + " = " + value;
    // The brackets make the sign or factor apply to the whole product. A lone minus takes no
    // multiplication sign, as in -(2 × 3) = -6, but a number does.
    return "= " + coefficient + (coefficient == "-" ? "" : notation.times) + "(" + product +
           ") = " + value;
}

// The matrix's lines, the first after `lead`, the others indented as far.
std::string text_matrix(const WorkingStep& step, const Elimination& working,
                        const std::string& lead) {
    const bool determinant = working.kind == Elimination::Kind::determinant;
    std::string text;
    const std::vector<std::string> rows = aligned_rows(step.matrix, working.split);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Later rows are indented by the length of the lead in bytes, so after "= -" they start
        // with three spaces and the columns stay aligned.
        text += i == 0 ? lead : std::string(lead.size(), ' ');
        text += determinant ? "|" + rows[i] + "|" : rows[i];
        text += '\n';
    }
    return text;
}

std::string latex_matrix(const WorkingStep& step, const Elimination& working) {
    // The width is read from the first row, which an empty matrix does not have.
    const std::size_t columns = step.matrix.empty() ? 0 : step.matrix[0].size();
    std::string open, close;
    if (working.kind == Elimination::Kind::determinant) {
        open = "\\begin{vmatrix}", close = "\\end{vmatrix}";
    } else if (working.split != 0) {
        // The bar falls after the first split columns: a split of 2 in 4 columns gives cc|cc.
        open = "\\left[\\begin{array}{" + std::string(working.split, 'c') + "|" +
               std::string(columns - working.split, 'c') + "}";
        close = "\\end{array}\\right]";
    } else {
        open = "\\begin{bmatrix}", close = "\\end{bmatrix}";
    }
    std::string text = open;
    for (std::size_t i = 0; i < step.matrix.size(); ++i) {
        // The row break is written before each row but the first, which leaves none after the
        // last.
        text += i == 0 ? " " : " \\\\ ";
        for (std::size_t j = 0; j < columns; ++j)
            text += (j == 0 ? "" : " & ") + latex_notation.number(step.matrix[i][j]);
    }
    return text + " " + close;
}

} // namespace

std::string working_text(const Elimination& working) {
    const bool determinant = working.kind == Elimination::Kind::determinant;
    std::string text;
    for (std::size_t s = 0; s < working.steps.size(); ++s) {
        const WorkingStep& step = working.steps[s];
        // The typed matrix has no operations and no sign before it; two spaces stand in for the "~
        // " of later steps so that the matrices line up.
        if (s == 0) {
            text += text_matrix(step, working, determinant ? "" : "  ");
            continue;
        }
        text += operations_text(step.operations, text_notation) + '\n';
        text += text_matrix(step, working,
                            determinant ? "= " + coefficient_text(step.coefficient, text_notation)
                                        : "~ ");
    }
    // A singular matrix never reaches E on the left, so the heading for the inverse is left out
    // there.
    if (determinant)
        text += determinant_end(working, text_notation) + '\n';
    else if (working.kind == Elimination::Kind::augmented &&
             left_is_identity(working.steps.back().matrix))
        text += "A^-1 =\n";
    return text;
}

std::string working_latex(const Elimination& working) {
    const bool determinant = working.kind == Elimination::Kind::determinant;
    std::vector<std::string> lines;
    for (std::size_t s = 0; s < working.steps.size(); ++s) {
        const WorkingStep& step = working.steps[s];
        std::string line = "&";
        // The operations belong over the sign that leads to this matrix, so the first matrix gets
        // only the alignment mark.
        if (s > 0) {
            const std::string operations = operations_text(step.operations, latex_notation);
            line += determinant ? "\\overset{" + operations + "}{=} " +
                                      coefficient_text(step.coefficient, latex_notation)
                                : "\\xrightarrow{" + operations + "} ";
        }
        lines.push_back(line + latex_matrix(step, working));
    }
    if (determinant)
        lines.push_back("&" + determinant_end(working, latex_notation));
    return latex_display(lines);
}

// Every value other than latex gives plain text, hidden included, so a caller has to deal with
// hidden beforehand.
std::string written_working(const Elimination& working, Working notation) {
    return notation == Working::latex ? working_latex(working) : working_text(working);
}
