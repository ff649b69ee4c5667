// How polynomials in λ are written: in the box's text (GBK, λ^2) and in LaTeX (\lambda^{2}),
// for the analysis' box and for its working.
#pragma once

#include "eigen_analysis.h"

#include <string>

namespace eigen {

struct PolynomialNotation {
    const char* lambda;
    const char* power_before; // around an exponent
    const char* power_after;
    std::string (*number)(const mpq_class& magnitude);
    const char* fraction_before; // around a fraction that multiplies a power of λ: (1/2)λ
    const char* fraction_after;
};

extern const PolynomialNotation text_polynomials;
extern const PolynomialNotation latex_polynomials;

// From the highest power down, "0" for the zero polynomial: λ^2-(1/2)λ+3.
std::string polynomial_in(const Polynomial& p, const PolynomialNotation& notation);

// The characteristic polynomial as the product of its factors, each power written as such:
// (λ-2)(λ-1)^2, λ^3, or the one factor without parentheses.
std::string factors_text(const Analysis& analysis, const PolynomialNotation& notation);

} // namespace eigen
