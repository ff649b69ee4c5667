// How a working writes its numbers and row operations: once for the box's text (GBK, in the
// plain forms where GBK lacks a textbook sign) and once for LaTeX.
#pragma once

#include "working.h"

#include <string>
#include <vector>

struct Notation {
    std::string (*number)(const mpq_class& x); // a number standing alone
    const char* row;                           // before a row's number: r2, r_2
    const char* row_end;                       // after it
    const char* swap;
    const char* times;
    const char* divide;
    const char* take_out;  // before the common factor taken out of a row
    const char* separator; // between the operations of a step
};

extern const Notation text_notation;
extern const Notation latex_notation;

// A factor within a product or before a row: in parentheses when negative or a fraction.
std::string factor_text(const mpq_class& x, const Notation& notation);

std::string operation_text(const RowOperation& operation, const Notation& notation);

// The operations of a step, joined by the notation's separator.
std::string operations_text(const std::vector<RowOperation>& operations, const Notation& notation);

// "a×d - b×c", or the diagonal's product "d1×d2×…", factors as factor_text writes them.
std::string formula_text(const RationalMatrix& m, const Notation& notation);
std::string diagonal_product_text(const RationalMatrix& m, const Notation& notation);

// What stands before |A| for a coefficient: nothing for 1, "-" for -1, else the number.
std::string coefficient_text(const mpz_class& coefficient, const Notation& notation);

// The lines as one amsmath display, \[ \begin{aligned} … \end{aligned} \], each line after
// the first on a new row.
std::string latex_display(const std::vector<std::string>& lines);
