// The analysis put together: |λE-A| (characteristic_polynomial.h), its factors over the
// integers made monic, the roots and the eigenspace of each factor, and P and Λ where they are
// rational.
// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <algorithm>

#include "certified_roots.h"
#include "characteristic_polynomial.h"
#include "eigen_analysis.h"
#include "eigenspace.h"
#include "flint_bridge.h"
#include "quadratic_roots.h"

#include <flint/fmpz_poly_factor.h>

namespace eigen {
namespace {

// Turns away what the steps after it cannot take: a matrix that is empty, not square or larger
// than max_order, or an entry over zero, which is no rational number. Indices into a SizedMatrix
// start at 1.
bool analysable(const SizedMatrix& a) {
    if (a.rows() != a.columns() || a.rows() < 1 || a.rows() > max_order)
        return false;
    for (std::size_t i = 1; i <= a.rows(); ++i) {
        for (std::size_t j = 1; j <= a.columns(); ++j) {
            if (a.at(i, j).denominator == 0)
                return false;
        }
    }
    return true;
}

// Dividing by the leading coefficient makes the factor monic, with the constant term first: 2λ-1
// is stored as -1/2, 1, so its root is 1/2. The eigenvectors are left for analyse to fill in.
Factor factor_of(const fmpz_poly_t integer_factor, std::size_t multiplicity) {
    Factor factor;
    factor.multiplicity = multiplicity;
    const mpz_class leading = from_flint(fmpz_poly_lead(integer_factor));
    for (slong k = 0; k < fmpz_poly_length(integer_factor); ++k) {
        factor.polynomial.push_back(mpq_class(from_flint(integer_factor->coeffs + k), leading));
        // GMP does not reduce a fraction built from two integers, yet its arithmetic and
        // comparisons expect lowest terms: 2/4 must become 1/2.
        factor.polynomial.back().canonicalize();
    }
    const slong degree = fmpz_poly_degree(integer_factor);
    if (degree == 1) {
        factor.rational_root = -factor.polynomial[0];
    } else if (degree == 2) {
        factor.quadratic = quadratic_roots(leading, from_flint(integer_factor->coeffs + 1),
                                           from_flint(integer_factor->coeffs));
    } else if (auto roots = certified_roots(integer_factor)) {
        factor.decimals = std::move(*roots);
    } else {
        // The factor stays in the analysis with its polynomial and multiplicity; only its roots
        // are missing.
        factor.roots_certified = false;
    }
    return factor;
}

// Degree 1 first with the largest root first, then by degree; factors of one degree keep
// an order fixed by their coefficients.
bool comes_first(const Factor& a, const Factor& b) {
    if (a.polynomial.size() != b.polynomial.size()) {
        return a.polynomial.size() < b.polynomial.size();
    }
    // Two coefficients mean degree 1, the one case in which factor_of sets rational_root.
    if (a.polynomial.size() == 2)
        return a.rational_root > b.rational_root;
    // Compares from the leading coefficient down: λ²-2 comes before λ²+1, since 1, 0 agree and -2
    // < 1.
    return std::lexicographical_compare(a.polynomial.rbegin(), a.polynomial.rend(),
                                        b.polynomial.rbegin(), b.polynomial.rend());
}

void diagonal_form(Analysis& analysis) {
    bool rational = true;
    analysis.diagonalisable = true;
    for (const Factor& f : analysis.factors) {
        // A factor must supply as many independent eigenvectors as its multiplicity; one that
        // falls short rules out a diagonal form.
        if (f.eigenvectors.size() != f.multiplicity)
            analysis.diagonalisable = false;
        if (f.polynomial.size() != 2)
            rational = false;
    }
    // A matrix with irrational or complex roots can still be marked diagonalisable here, but gets
    // no P and Λ.
    if (!analysis.diagonalisable || !rational)
        return;
    const std::size_t n = analysis.order;
    SizedMatrix p(n, n);
    SizedMatrix lambda(n, n);
    std::size_t column = 1;
    // P's columns and Λ's diagonal advance together, so each eigenvector stands above its own
    // root: roots 3 (twice) and 1 give the diagonal 3, 3, 1. The multiplicities add up to n, so
    // the columns are filled exactly.
    for (const Factor& f : analysis.factors) {
        for (const auto& v : f.eigenvectors) {
            for (std::size_t i = 1; i <= n; ++i) {
                // An eigenvector's entry is a list of coefficients; for a rational root the first
                // is its whole value, and an empty list is zero.
                p.at(i, column).numerator = v[i - 1].empty() ? mpz_class(0) : v[i - 1][0];
            }
            lambda.at(column, column).numerator = f.rational_root.get_num();
            lambda.at(column, column).denominator = f.rational_root.get_den();
            ++column;
        }
    }
    analysis.p = std::move(p);
    analysis.lambda = std::move(lambda);
}

} // namespace

std::optional<Analysis> analyse(const SizedMatrix& a) {
    if (!analysable(a))
        return std::nullopt;
    const slong n = static_cast<slong>(a.rows());
    fmpq_mat_t m;
    fmpq_mat_init(m, n, n);
    to_flint(m, a);
    fmpq_poly_t characteristic;
    fmpq_poly_init(characteristic);
    characteristic_polynomial(characteristic, m);

    Analysis analysis;
    analysis.order = a.rows();
    analysis.characteristic = from_flint(characteristic);

    fmpz_poly_t numerator;
    fmpz_poly_init(numerator);
    // Clearing the common denominator keeps the roots and allows factoring over the integers:
    // λ²-1/4 becomes 4λ²-1, which splits into 2λ-1 and 2λ+1.
    fmpq_poly_get_numerator(numerator, characteristic);
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, numerator);
    fmpq_poly_t f;
    fmpq_poly_init(f);
    for (slong k = 0; k < factors->num; ++k) {
        Factor factor = factor_of(factors->p + k, static_cast<std::size_t>(factors->exp[k]));
        to_flint(f, factor.polynomial);
        factor.eigenvectors = eigenspace(m, characteristic, f);
        analysis.factors.push_back(std::move(factor));
    }
    // Sorting has to come before diagonal_form, which lays out its columns in the order of the
    // factors.
    std::sort(analysis.factors.begin(), analysis.factors.end(), comes_first);
    diagonal_form(analysis);

    fmpq_poly_clear(f);
    fmpz_poly_factor_clear(factors);
    fmpz_poly_clear(numerator);
    fmpq_poly_clear(characteristic);
    fmpq_mat_clear(m);
    return analysis;
}

} // namespace eigen
