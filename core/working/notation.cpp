/*
 * Builds the text of numbers, row operations and determinant formulas from small pieces, taking
 * each sign and the number writer from the notation passed in. The same functions therefore serve
 * plain text and LaTeX, and only the two tables of signs differ. Numbers inside products go
 * through one function that decides on parentheses, while numbers standing alone go straight to
 * the notation's writer.
 */
#include "notation.h"

#include "working_texts.h"

namespace {

std::string plain_number(const mpq_class& x) {
    return x.get_str();
}

std::string latex_number(const mpq_class& x) {
    if (x.get_den() == 1)
        return x.get_num().get_str();
    // The sign goes in front of the whole fraction, so -3/4 becomes -\frac{3}{4} and the numerator
    // is written without it.
    const mpz_class magnitude = abs(x.get_num());
    return std::string(sgn(x) < 0 ? "-" : "") + "\\frac{" + magnitude.get_str() + "}{" +
           x.get_den().get_str() + "}";
}

std::string row_text(std::size_t row, const Notation& notation) {
    return notation.row + std::to_string(row) + notation.row_end;
}

} // namespace

const Notation text_notation{plain_number,
                             "r",
                             "",
                             "<->",
                             working_texts::times,
                             working_texts::divide,
                             working_texts::take_out,
                             ", "};
// The blank that ends each command keeps TeX from reading a following letter, such as the r of a
// row, as part of the command's name.
const Notation latex_notation{latex_number,
                              "r_{",
                              "}",
                              "\\leftrightarrow ",
                              "\\times ",
                              "\\div ",
                              working_texts::take_out_latex,
                              ",\\ "};

std::string factor_text(const mpq_class& x, const Notation& notation) {
    const std::string number = notation.number(x);
    return sgn(x) < 0 || x.get_den() != 1 ? "(" + number + ")" : number;
}

std::string operation_text(const RowOperation& operation, const Notation& notation) {
    const std::string row = row_text(operation.row, notation);
    const mpq_class& factor = operation.factor;
    switch (operation.kind) {
    case RowOperation::Kind::add: {
        // The sign serves as the operator between the rows, so only the magnitude is written:
        // adding -3/2 times row 2 to row 1 gives r1-(3/2)r2 in plain text, and a factor of -1
        // gives r1-r2.
        const mpq_class magnitude = abs(factor);
        const std::string multiple = magnitude == 1             ? ""
                                     : magnitude.get_den() == 1 ? notation.number(magnitude)
                                                                : factor_text(magnitude, notation);
        return row + (sgn(factor) < 0 ? "-" : "+") + multiple + row_text(operation.other, notation);
    }
    case RowOperation::Kind::swap:
        return row + notation.swap + row_text(operation.other, notation);
    // With a numerator of 1 or -1, numerator times denominator is the reciprocal: 1/3 is written
    // as a division by 3, -1/3 as one by (-3), while 2/3 stays a multiplication.
    case RowOperation::Kind::scale:
        // Dividing by a whole pivot reads better than multiplying by its reciprocal; a sign
        // change is written as the multiplication by -1.
        if (abs(factor.get_num()) == 1 && factor != -1)
            return row + notation.divide +
                   factor_text(mpq_class(factor.get_num() * factor.get_den()), notation);
        return row + notation.times + factor_text(factor, notation);
    case RowOperation::Kind::take_out:
        return row + notation.take_out + notation.number(factor);
    }
    return row;
}

std::string operations_text(const std::vector<RowOperation>& operations, const Notation& notation) {
    std::string text;
    for (const RowOperation& operation : operations) {
        if (!text.empty())
            text += notation.separator;
        text += operation_text(operation, notation);
    }
    return text;
}

std::string formula_text(const RationalMatrix& m, const Notation& notation) {
    const auto product = [&](const mpq_class& a, const mpq_class& b) {
        return factor_text(a, notation) + notation.times + factor_text(b, notation);
    };
    // Reads the top left 2 x 2 entries, so the matrix needs at least two rows and two columns.
    return product(m[0][0], m[1][1]) + " - " + product(m[0][1], m[1][0]);
}

std::string diagonal_product_text(const RationalMatrix& m, const Notation& notation) {
    std::string text;
    for (std::size_t i = 0; i < m.size(); ++i)
        text += (i == 0 ? "" : notation.times) + factor_text(m[i][i], notation);
    return text;
}

std::string coefficient_text(const mpz_class& coefficient, const Notation& notation) {
    if (coefficient == 1)
        return "";
    if (coefficient == -1)
        return "-";
    // The denominator is 1 here, so both notations write a plain integer.
    return notation.number(mpq_class(coefficient));
}

std::string latex_display(const std::vector<std::string>& lines) {
    std::string text = "\\[\n\\begin{aligned}\n";
    // The last line gets no row break, which would open an empty row in the display.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() ? " \\\\\n" : "\n");
    return text + "\\end{aligned}\n\\]\n";
}
