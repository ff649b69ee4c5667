/*
 * Writes an analysis as plain text, for the result box and for a bare list of eigenvalues. A
 * factor's roots first become items, each a value's text with the number of roots it stands for.
 * The box names these items with a counter that runs on from factor to factor, where the list only
 * repeats the values. Eigenvectors are written from the factor's own basis, and P and Λ are added
 * last when the analysis holds them.
 */
#include "eigen_text.h"

#include "eigen_texts.h"
#include "matrix_writer.h"
#include "polynomial_notation.h"

#include <cstddef>
#include <vector>

namespace eigen {
namespace {

std::string list(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            text += separator;
        text += items[k];
    }
    return text;
}

// The item of each root of a factor, and its names λk: a quadratic's pair is one item.
struct RootItem {
    std::string value;
    // The counts of a factor's items add up to its degree, which keeps the numbering of later
    // roots right.
    std::size_t count; // roots the item stands for
};

// Builds the surd part first, then the sum, then the quotient. For real 1, surd 1, radicand -3 and
// denominator 2 the parts are √3 i, 1±√3 i and (1±√3 i)/2. A surd of 1 and a magnitude of 1 are
// left out; both together occur only for radicand -1, where the i still leaves something after the
// ±.
std::string quadratic_text(const QuadraticRoots& q) {
    const mpz_class magnitude = abs(q.radicand);
    std::string surd = q.surd == 1 ? "" : q.surd.get_str();
    if (magnitude != 1)
        surd += eigen_texts::root + magnitude.get_str();
    if (q.radicand < 0)
        surd += magnitude == 1 ? "i" : " i";
    std::string numerator = (q.real == 0 ? "" : q.real.get_str()) + eigen_texts::plus_minus + surd;
    if (q.denominator == 1)
        return numerator;
    // With no real part the numerator is a single term, so it needs no parentheses.
    if (q.real == 0)
        return numerator + "/" + q.denominator.get_str();
    return "(" + numerator + ")/" + q.denominator.get_str();
}

std::string decimal_text(const DecimalRoot& root) {
    if (root.imaginary_digits.empty())
        return root.real_digits;
    // A negative imaginary part brings its own sign and a positive one needs a plus to join it to
    // the real part. A purely imaginary root is written from the unsigned digits instead, so that
    // it does not start with a plus.
    std::string imaginary = root.imaginary_digits;
    if (imaginary[0] != '-')
        imaginary = "+" + imaginary;
    if (root.real_digits == "0")
        return root.imaginary_digits + "i";
    return root.real_digits + imaginary + "i";
}

// The factor's equation, "λ 为 f=0 的根", for what is written in terms of its root.
std::string root_of_text(const Factor& f) {
    return eigen_texts::lambda_is + polynomial_text(f.polynomial) + eigen_texts::root_of;
}

std::vector<RootItem> root_items(const Factor& f) {
    const std::size_t degree = f.polynomial.size() - 1;
    if (degree == 1)
        return {{text_polynomials.number(f.rational_root), 1}};
    if (degree == 2)
        return {{quadratic_text(f.quadratic), 2}};
    // This test comes before the loop over decimals, which is empty for an uncertified factor: the
    // loop would give no items and the degree's roots would go unnumbered.
    if (!f.roots_certified) {
        return {
            {polynomial_text(f.polynomial) + eigen_texts::root_of + eigen_texts::roots_uncertified,
             degree}};
    }
    std::vector<RootItem> items;
    for (const DecimalRoot& root : f.decimals)
        items.push_back({decimal_text(root), 1});
    return items;
}

// "λ2 = λ3 = 1" for each item, the roots numbered from first onwards.
std::vector<std::string> named_items(const Factor& f, std::size_t& first) {
    // Each item takes the numbers of all its copies before the next item starts. A quadratic of
    // multiplicity 2 met with first = 1 gives "λ1,2 = λ3,4 = ±√2" and leaves first at 5 for the
    // next factor.
    std::vector<std::string> named;
    for (const RootItem& item : root_items(f)) {
        std::string text;
        for (std::size_t copy = 0; copy < f.multiplicity; ++copy) {
            std::vector<std::string> indices;
            for (std::size_t k = 0; k < item.count; ++k)
                indices.push_back(std::to_string(first++));
            text += eigen_texts::lambda + list(indices, ",") + " = ";
        }
        named.push_back(text + item.value);
    }
    return named;
}

std::string factored_text(const Analysis& analysis) {
    return std::string("|") + eigen_texts::lambda +
           "E-A| = " + factors_text(analysis, text_polynomials);
}

// k(...)^T, k≠0 for one vector; k1 ξ1 + k2 ξ2, k1, k2 不全为0; ξ1 = ..., ξ2 = ... for more.
std::string combination_text(const Factor& f) {
    if (f.eigenvectors.size() == 1) {
        return "k" + eigenvector_text(f.eigenvectors[0]) + ", k" + eigen_texts::not_equal + "0";
    }
    std::vector<std::string> terms;
    std::vector<std::string> coefficients;
    std::vector<std::string> vectors;
    // k counts from 1 because it is also the index printed after k and ξ; the vector's position is
    // one less.
    for (std::size_t k = 1; k <= f.eigenvectors.size(); ++k) {
        const std::string index = std::to_string(k);
        terms.push_back("k" + index + " " + eigen_texts::xi + index);
        coefficients.push_back("k" + index);
        vectors.push_back(eigen_texts::xi + index + " = " +
                          eigenvector_text(f.eigenvectors[k - 1]));
    }
    return list(terms, " + ") + ", " + list(coefficients, ", ") + eigen_texts::not_all_zero + "; " +
           list(vectors, ", ");
}

std::string diagonal_text(const Analysis& analysis) {
    if (!analysis.diagonalisable)
        return eigen_texts::not_diagonalisable;
    // A diagonalisable matrix without P has an irrational eigenvalue. Λ is dereferenced below on
    // the strength of P alone, so the two must be set together.
    if (!analysis.p)
        return eigen_texts::diagonalisable_not_rational;
    return std::string(eigen_texts::diagonalisable) + "\n" + eigen_texts::p_is + "\n" +
           write_matrix_text(*analysis.p) + eigen_texts::capital_lambda_is + "\n" +
           write_matrix_text(*analysis.lambda);
}

} // namespace

std::string eigenvector_text(const std::vector<IntegerPolynomial>& v) {
    std::vector<std::string> entries;
    for (const IntegerPolynomial& entry : v)
        entries.push_back(integer_polynomial_text(entry));
    return "(" + list(entries, ", ") + ")^T";
}

std::vector<std::vector<std::string>> named_eigenvalues(const Analysis& analysis) {
    // One counter serves all the factors, so the order of analysis.factors decides which root is
    // λ1.
    std::size_t first = 1;
    std::vector<std::vector<std::string>> named;
    for (const Factor& f : analysis.factors)
        named.push_back(named_items(f, first));
    return named;
}

std::string polynomial_text(const Polynomial& p) {
    return polynomial_in(p, text_polynomials);
}
std::string integer_polynomial_text(const IntegerPolynomial& p) {
    // The integers are converted to fractions so that one writer serves both kinds of polynomial.
    return polynomial_in(Polynomial(p.begin(), p.end()), text_polynomials);
}

std::string analysis_box_text(const Analysis& analysis) {
    std::string text = factored_text(analysis) + "\n";
    // The names are made once for all factors and used twice, in the list of eigenvalues and in
    // the headings of the vectors, so the numbers agree.
    const std::vector<std::vector<std::string>> names = named_eigenvalues(analysis);
    std::vector<std::string> all_named;
    std::vector<std::string> vector_lines;
    for (std::size_t k = 0; k < analysis.factors.size(); ++k) {
        const Factor& f = analysis.factors[k];
        const std::vector<std::string>& named = names[k];
        all_named.insert(all_named.end(), named.begin(), named.end());
        std::string line = eigen_texts::vectors_of + list(named, ", ") +
                           eigen_texts::vectors_heading + combination_text(f);
        // From degree 2 up the vectors' entries may contain λ, so the line ends with the equation
        // that λ satisfies; a rational root's entries are constants.
        if (f.polynomial.size() > 2)
            line += root_of_text(f);
        vector_lines.push_back(line);
    }
    text += list(all_named, ", ") + "\n";
    for (const std::string& line : vector_lines)
        text += line + "\n";
    return text + diagonal_text(analysis);
}

std::string eigenvalue_list_text(const Analysis& analysis) {
    std::string text = eigen_texts::eigenvalues_are;
    for (const Factor& f : analysis.factors) {
        for (const RootItem& item : root_items(f)) {
            for (std::size_t copy = 0; copy < f.multiplicity; ++copy)
                text += item.value + " ";
        }
    }
    return text;
}

} // namespace eigen
