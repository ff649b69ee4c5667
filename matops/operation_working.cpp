/*
 * Writes one line for each entry of the result, row by row, with its terms and its value.
 * entry_working computes that value itself from the operands in exact rationals, apart from the
 * calculation that fills the result, and hands it back through its last parameter. The lines are
 * then joined as plain text or as one LaTeX display.
 */
#include "operation_working.h"

#include "notation.h"

#include <vector>

namespace {

// The denominator must be non-zero, or canonicalize divides by zero. It brings 2/-4 to -1/2, the
// form GMP's rational arithmetic expects of its operands.
mpq_class value(const Fraction& f) {
    mpq_class x(f.numerator, f.denominator);
    x.canonicalize();
    return x;
}

// c11, or c3,12 where a row or column number has two digits; c_{3,12} in LaTeX.
std::string entry_name(std::size_t i, std::size_t j, bool wide, Working notation) {
    const std::string index = std::to_string(i) + (wide ? "," : "") + std::to_string(j);
    return notation == Working::latex ? "c_{" + index + "}" : "c" + index;
}

// The terms of entry (i, j) and its value.
std::string entry_working(const MatrixOperands& operands, Operation operation, std::size_t i,
                          std::size_t j, const Notation& notation, mpq_class& result) {
    const mpq_class a = value(operands.left.at(i, j));
    switch (operation) {
    case Operation::add:
    case Operation::subtract: {
        const mpq_class b = value(operands.right.at(i, j));
        // The mpq_class conversions give both branches one type: in gmpxx a + b and a - b are
        // expressions of different types.
        result = operation == Operation::add ? mpq_class(a + b) : mpq_class(a - b);
        return notation.number(a) + (operation == Operation::add ? " + " : " - ") +
               factor_text(b, notation);
    }
    case Operation::scale: {
        const mpq_class k = value(operands.right.at(1, 1));
        result = a * k;
        return factor_text(a, notation) + notation.times + factor_text(k, notation);
    }
    case Operation::multiply:
        break;
    }
    std::string terms;
    // Serves as the running sum: for 1×5 + 2×7 it holds 5, then 19.
    result = 0;
    for (std::size_t k = 1; k <= operands.cols_left; ++k) {
        const mpq_class x = value(operands.left.at(i, k)), y = value(operands.right.at(k, j));
        result += x * y;
        terms += (k == 1 ? "" : " + ") + factor_text(x, notation) + notation.times +
                 factor_text(y, notation);
    }
    return terms;
}

} // namespace

std::string operation_working(const MatrixOperands& operands, Operation operation,
                              Working notation) {
    const bool latex = notation == Working::latex;
    const Notation& written = latex ? latex_notation : text_notation;
    const std::size_t rows = operands.rows_left;
    const std::size_t columns =
        operation == Operation::multiply ? operands.cols_right : operands.cols_left;
    // Decided once for the whole result, so that its names all look alike. Without the comma c111
    // could be row 1, column 11 or row 11, column 1.
    const bool wide = rows > 9 || columns > 9;
    std::vector<std::string> lines;
    for (std::size_t i = 1; i <= rows; ++i)
        for (std::size_t j = 1; j <= columns; ++j) {
            mpq_class result;
            const std::string terms = entry_working(operands, operation, i, j, written, result);
            lines.push_back(entry_name(i, j, wide, notation) + (latex ? " &= " : " = ") + terms +
                            " = " + written.number(result));
        }
    if (latex)
        return latex_display(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}
