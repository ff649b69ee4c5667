/*
 * Builds λE-A as a matrix of polynomials in λ, lists its determinant's products for orders 1 to 3
 * and multiplies them out. The matrix from lambda_e_minus goes to expansion_terms, and expanded
 * adds up the resulting terms. Coefficients run from the constant upwards, and trimming keeps the
 * zero polynomial empty, so that emptiness alone marks a zero entry.
 */
#include "characteristic_expansion.h"

#include <array>
#include <cstddef>

namespace eigen {
namespace {

void trim(Polynomial& p) {
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

Polynomial product(const Polynomial& p, const Polynomial& q) {
    if (p.empty() || q.empty())
        return {};
    Polynomial r(p.size() + q.size() - 1, 0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            r[i + j] += p[i] * q[j];
    trim(r);
    return r;
}

void add_to(Polynomial& sum, const Polynomial& p, bool negative) {
    if (sum.size() < p.size())
        sum.resize(p.size(), 0);
    // Leading terms can cancel: λ minus λ+1 leaves -1, 0, which trim cuts to -1.
    for (std::size_t k = 0; k < p.size(); ++k)
        sum[k] += negative ? mpq_class(-p[k]) : p[k];
    trim(sum);
}

// The columns of each product of the diagonal rule, row by row, the first three added.
constexpr std::array<std::array<std::size_t, 3>, 6> order_3_products{
    {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}}};

} // namespace

LambdaMatrix lambda_e_minus(const SizedMatrix& a) {
    const std::size_t n = a.rows();
    LambdaMatrix m(n, std::vector<Polynomial>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const Fraction& f = a.at(i + 1, j + 1);
            mpq_class entry(f.numerator, f.denominator);
            entry.canonicalize();
            // An off-diagonal zero is trimmed to the empty polynomial, while a diagonal zero
            // leaves 0, 1, that is λ.
            m[i][j] = i == j ? Polynomial{-entry, 1} : Polynomial{-entry};
            trim(m[i][j]);
        }
    return m;
}

std::vector<ExpansionTerm> expansion_terms(const LambdaMatrix& m) {
    std::vector<ExpansionTerm> terms;
    const auto add = [&](bool negative, std::vector<Polynomial> factors) {
        for (const Polynomial& f : factors)
            if (f.empty())
                return;
        terms.push_back({negative, std::move(factors)});
    };
    switch (m.size()) {
    case 1:
        add(false, {m[0][0]});
        break;
    case 2:
        add(false, {m[0][0], m[1][1]});
        add(true, {m[0][1], m[1][0]});
        break;
    case 3:
        for (std::size_t k = 0; k < order_3_products.size(); ++k) {
            const std::array<std::size_t, 3>& columns = order_3_products[k];
            // The last three products are taken away; k = 3, for one, is the diagonal from the top
            // right to the bottom left.
            add(k >= 3, {m[0][columns[0]], m[1][columns[1]], m[2][columns[2]]});
        }
        break;
    default:
        break;
    }
    return terms;
}

Polynomial expanded(const std::vector<ExpansionTerm>& terms) {
    Polynomial sum;
    for (const ExpansionTerm& term : terms) {
        // The product starts from the constant 1. With no terms at all the sum stays empty, so for
        // order 4 and more an empty result does not mean a zero determinant.
        Polynomial p{1};
        for (const Polynomial& f : term.factors)
            p = product(p, f);
        add_to(sum, p, term.negative);
    }
    return sum;
}

} // namespace eigen
