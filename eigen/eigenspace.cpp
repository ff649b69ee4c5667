// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <cstddef>
#include <optional>

#include "eigenspace.h"

#include "flint_bridge.h"
#include "modular_null_space.h"
#include "polynomial_grid.h"

namespace eigen {
namespace {

// Elements of Q[λ]/f held as polynomials of degree below f's.
using RationalGrid = PolynomialGrid<fmpq_poly_struct, fmpq_poly_clear>;

// v, cleared of denominators and of the content of all its coefficients together.
std::vector<IntegerPolynomial> cleared(RationalGrid& v) {
    fmpz_t common_denominator;
    fmpz_t content;
    fmpz_init_set_ui(common_denominator, 1);
    fmpz_init(content);
    for (slong i = 0; i < v.rows(); ++i) {
        fmpz_lcm(common_denominator, common_denominator, fmpq_poly_denref(v.at(i, 0)));
    }
    std::vector<fmpz_poly_struct> entries(static_cast<std::size_t>(v.rows()));
    for (slong i = 0; i < v.rows(); ++i) {
        fmpz_poly_init(&entries[static_cast<std::size_t>(i)]);
        fmpq_poly_scalar_mul_fmpz(v.at(i, 0), v.at(i, 0), common_denominator);
        fmpq_poly_get_numerator(&entries[static_cast<std::size_t>(i)], v.at(i, 0));
    }
    fmpz_zero(content);
    fmpz_t c;
    fmpz_init(c);
    for (auto& e : entries) {
        fmpz_poly_content(c, &e);
        fmpz_gcd(content, content, c);
    }
    std::vector<IntegerPolynomial> out;
    for (auto& e : entries) {
        if (!fmpz_is_zero(content))
            fmpz_poly_scalar_divexact_fmpz(&e, &e, content);
        IntegerPolynomial coefficients(static_cast<std::size_t>(fmpz_poly_length(&e)));
        for (std::size_t k = 0; k < coefficients.size(); ++k) {
            coefficients[k] = from_flint(e.coeffs + k);
        }
        out.push_back(std::move(coefficients));
        fmpz_poly_clear(&e);
    }
    fmpz_clear(c);
    fmpz_clear(content);
    fmpz_clear(common_denominator);
    return out;
}

// A column of the adjugate of λE-A, reduced modulo f: when λ is a root of f of geometric
// multiplicity 1, λE-A has rank n-1 and some column of its adjugate is a non-zero eigenvector.
// The column j is the sum of λ^(n-1-k) b_k with b_0 = e_j and b_k = A b_(k-1) + c_(n-k) e_j,
// c the coefficients of |λE-A|: n products of A with a vector, no division in Q(λ).
bool adjugate_column(RationalGrid& v, const fmpq_mat_t a, const fmpq_poly_t characteristic,
                     const fmpq_poly_t f, slong j) {
    const slong n = fmpq_mat_nrows(a);
    fmpq_mat_t b;
    fmpq_mat_t next;
    fmpq_mat_init(b, n, 1);
    fmpq_mat_init(next, n, 1);
    fmpq_one(fmpq_mat_entry(b, j, 0));
    fmpq_t c;
    fmpq_init(c);
    for (slong i = 0; i < n; ++i)
        fmpq_poly_zero(v.at(i, 0));
    for (slong k = 0; k < n; ++k) {
        if (k > 0) {
            fmpq_mat_mul(next, a, b);
            fmpq_mat_swap(next, b);
            fmpq_poly_get_coeff_fmpq(c, characteristic, n - k);
            fmpq_add(fmpq_mat_entry(b, j, 0), fmpq_mat_entry(b, j, 0), c);
        }
        for (slong i = 0; i < n; ++i) {
            fmpq_t coefficient;
            fmpq_init(coefficient);
            fmpq_poly_get_coeff_fmpq(coefficient, v.at(i, 0), n - 1 - k);
            fmpq_add(coefficient, coefficient, fmpq_mat_entry(b, i, 0));
            fmpq_poly_set_coeff_fmpq(v.at(i, 0), n - 1 - k, coefficient);
            fmpq_clear(coefficient);
        }
    }
    bool non_zero = false;
    for (slong i = 0; i < n; ++i) {
        fmpq_poly_rem(v.at(i, 0), v.at(i, 0), f);
        if (!fmpq_poly_is_zero(v.at(i, 0)))
            non_zero = true;
    }
    fmpq_clear(c);
    fmpq_mat_clear(next);
    fmpq_mat_clear(b);
    return non_zero;
}

// The first non-zero column of the adjugate, when there is one.
std::optional<std::vector<IntegerPolynomial>>
adjugate_vector(const fmpq_mat_t a, const fmpq_poly_t characteristic, const fmpq_poly_t f) {
    const slong n = fmpq_mat_nrows(a);
    RationalGrid v(n, 1, [](fmpq_poly_struct* c) { fmpq_poly_init(c); });
    for (slong j = 0; j < n; ++j) {
        if (adjugate_column(v, a, characteristic, f, j))
            return cleared(v);
    }
    return std::nullopt;
}

// Whether f divides the characteristic polynomial twice: otherwise its roots are simple and
// each has a one-dimensional eigenspace.
bool repeated(const fmpq_poly_t characteristic, const fmpq_poly_t f) {
    fmpq_poly_t quotient;
    fmpq_poly_t remainder;
    fmpq_poly_init(quotient);
    fmpq_poly_init(remainder);
    fmpq_poly_div(quotient, characteristic, f);
    fmpq_poly_rem(remainder, quotient, f);
    const bool twice = fmpq_poly_is_zero(remainder);
    fmpq_poly_clear(remainder);
    fmpq_poly_clear(quotient);
    return twice;
}

} // namespace

std::vector<std::vector<IntegerPolynomial>>
eigenspace(const fmpq_mat_t a, const fmpq_poly_t characteristic, const fmpq_poly_t f) {
    // The adjugate's column serves roots that are not rational where λE-A has rank n-1; a
    // rational root's vector from elimination has integer entries over one free coordinate,
    // as a textbook writes it. A simple root, or one prime's rank of n-1, settles the rank
    // without the elimination (the rank is below n at a root); otherwise the elimination's
    // own rank does.
    const bool rational = fmpq_poly_degree(f) == 1;
    const slong n = fmpq_mat_nrows(a);
    if (!rational && (!repeated(characteristic, f) || rank_lower_bound(a, f) == n - 1)) {
        if (auto v = adjugate_vector(a, characteristic, f))
            return {std::move(*v)};
    }
    auto basis = modular_null_space(a, f);
    if (!rational && basis.size() == 1) {
        if (auto v = adjugate_vector(a, characteristic, f))
            return {std::move(*v)};
    }
    return basis;
}

} // namespace eigen
