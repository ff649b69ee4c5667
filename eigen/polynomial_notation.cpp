/*
 * Writes polynomials, and the factored characteristic polynomial, as strings in a notation passed
 * in as a table of affixes and a number formatter. factors_text hands each factor to
 * polynomial_in, which writes signs and coefficients itself and leaves the powers to
 * power_of_lambda. Coefficients are held lowest power first, so an index is also an exponent.
 */
#include "polynomial_notation.h"

#include "eigen_texts.h"
#include "fraction.h"
#include "notation.h"

#include <cstddef>

namespace eigen {
namespace {

std::string rational_text(const mpq_class& q) {
    return fraction_text(Fraction{q.get_num(), q.get_den()});
}

// Through a call, since latex_notation is another file's object, set up in its own time.
std::string latex_number(const mpq_class& q) {
    return latex_notation.number(q);
}

std::string power(std::size_t k, const PolynomialNotation& notation) {
    return notation.power_before + std::to_string(k) + notation.power_after;
}

std::string power_of_lambda(std::size_t k, const PolynomialNotation& notation) {
    if (k == 0)
        return "";
    return notation.lambda + (k > 1 ? power(k, notation) : "");
}

} // namespace

const PolynomialNotation text_polynomials{eigen_texts::lambda, "^", "", rational_text, "(", ")"};
const PolynomialNotation latex_polynomials{"\\lambda", "^{", "}", latex_number, "", ""};

std::string polynomial_in(const Polynomial& p, const PolynomialNotation& notation) {
    std::string text;
    // The test comes before the decrement, so the unsigned k ends at 0 without wrapping and an
    // empty p skips the loop.
    for (std::size_t k = p.size(); k-- > 0;) {
        const mpq_class& c = p[k];
        if (c == 0)
            continue;
        if (c < 0) {
            text += "-";
        } else if (!text.empty()) {
            text += "+";
        }
        // The sign is already written, so only the size is left: {-1, 0, 2/3} gives (2/3)λ^2-1 in
        // text.
        const mpq_class magnitude = abs(c);
        if (k == 0) {
            text += notation.number(magnitude);
        } else if (magnitude.get_den() != 1) {
            // A coefficient of 1 before a power of λ matches neither this branch nor the next and
            // is left out.
            text += notation.fraction_before + notation.number(magnitude) + notation.fraction_after;
        } else if (magnitude != 1) {
            text += magnitude.get_num().get_str();
        }
        text += power_of_lambda(k, notation);
    }
    return text.empty() ? "0" : text;
}

std::string factors_text(const Analysis& analysis, const PolynomialNotation& notation) {
    std::string text;
    // One factor of multiplicity 1 needs no parentheses; (λ-2)^2 does, or the exponent would apply
    // to the 2 alone.
    const bool alone = analysis.factors.size() == 1 && analysis.factors[0].multiplicity == 1;
    for (const Factor& f : analysis.factors) {
        const bool lambda_itself = f.polynomial == Polynomial{0, 1};
        if (lambda_itself || alone) {
            text += polynomial_in(f.polynomial, notation);
        } else {
            text += "(" + polynomial_in(f.polynomial, notation) + ")";
        }
        if (f.multiplicity > 1)
            text += power(f.multiplicity, notation);
    }
    return text;
}

} // namespace eigen
