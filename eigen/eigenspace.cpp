// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <cstddef>

#include "eigenspace.h"

#include "flint_bridge.h"

namespace eigen {
namespace {

// Elements of Q[λ]/f held as polynomials of degree below f's.
class PolynomialGrid {
  public:
    PolynomialGrid(slong rows, slong columns) : rows_(rows), columns_(columns) {
        cells_.resize(static_cast<std::size_t>(rows * columns));
        for (auto& c : cells_)
            fmpq_poly_init(c.p);
    }
    ~PolynomialGrid() {
        for (auto& c : cells_)
            fmpq_poly_clear(c.p);
    }
    PolynomialGrid(const PolynomialGrid&) = delete;
    PolynomialGrid& operator=(const PolynomialGrid&) = delete;

    fmpq_poly_struct* at(slong i, slong j) {
        return cells_[static_cast<std::size_t>(i * columns_ + j)].p;
    }
    slong rows() const { return rows_; }
    slong columns() const { return columns_; }

  private:
    struct Cell {
        fmpq_poly_t p;
    };
    slong rows_;
    slong columns_;
    std::vector<Cell> cells_;
};

// v, cleared of denominators and of the content of all its coefficients together.
std::vector<IntegerPolynomial> cleared(PolynomialGrid& v) {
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
bool adjugate_column(PolynomialGrid& v, const fmpq_mat_t a, const fmpq_poly_t characteristic,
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

// Gauss-Jordan elimination of λE-A over Q[λ]/f and the basis its free columns give.
std::vector<std::vector<IntegerPolynomial>> null_space(const fmpq_mat_t a, const fmpq_poly_t f) {
    const slong n = fmpq_mat_nrows(a);
    PolynomialGrid m(n, n);
    for (slong i = 0; i < n; ++i) {
        for (slong j = 0; j < n; ++j) {
            fmpq_t entry;
            fmpq_init(entry);
            fmpq_neg(entry, fmpq_mat_entry(a, i, j));
            fmpq_poly_set_fmpq(m.at(i, j), entry);
            if (i == j) {
                fmpq_poly_t x;
                fmpq_poly_init(x);
                fmpq_poly_set_coeff_si(x, 1, 1);
                fmpq_poly_add(m.at(i, j), m.at(i, j), x);
                fmpq_poly_rem(m.at(i, j), m.at(i, j), f);
                fmpq_poly_clear(x);
            }
            fmpq_clear(entry);
        }
    }
    fmpq_poly_t inverse;
    fmpq_poly_t g;
    fmpq_poly_t t;
    fmpq_poly_t product;
    fmpq_poly_init(inverse);
    fmpq_poly_init(g);
    fmpq_poly_init(t);
    fmpq_poly_init(product);
    std::vector<slong> pivot_columns;
    std::vector<bool> is_pivot(static_cast<std::size_t>(n), false);
    slong row = 0;
    for (slong column = 0; column < n && row < n; ++column) {
        slong pivot = row;
        while (pivot < n && fmpq_poly_is_zero(m.at(pivot, column)))
            ++pivot;
        if (pivot == n)
            continue;
        for (slong j = 0; j < n; ++j)
            fmpq_poly_swap(m.at(row, j), m.at(pivot, j));
        // f is irreducible, so every non-zero entry is invertible modulo f.
        fmpq_poly_xgcd(g, inverse, t, m.at(row, column), f);
        for (slong j = column; j < n; ++j) {
            fmpq_poly_mul(m.at(row, j), m.at(row, j), inverse);
            fmpq_poly_rem(m.at(row, j), m.at(row, j), f);
        }
        for (slong i = 0; i < n; ++i) {
            if (i == row || fmpq_poly_is_zero(m.at(i, column)))
                continue;
            fmpq_poly_set(t, m.at(i, column));
            for (slong j = column; j < n; ++j) {
                fmpq_poly_mul(product, t, m.at(row, j));
                fmpq_poly_sub(m.at(i, j), m.at(i, j), product);
                fmpq_poly_rem(m.at(i, j), m.at(i, j), f);
            }
        }
        pivot_columns.push_back(column);
        is_pivot[static_cast<std::size_t>(column)] = true;
        ++row;
    }
    std::vector<std::vector<IntegerPolynomial>> basis;
    for (slong free = 0; free < n; ++free) {
        if (is_pivot[static_cast<std::size_t>(free)])
            continue;
        PolynomialGrid v(n, 1);
        fmpq_poly_one(v.at(free, 0));
        for (std::size_t r = 0; r < pivot_columns.size(); ++r) {
            fmpq_poly_neg(v.at(pivot_columns[r], 0), m.at(static_cast<slong>(r), free));
        }
        basis.push_back(cleared(v));
    }
    fmpq_poly_clear(product);
    fmpq_poly_clear(t);
    fmpq_poly_clear(g);
    fmpq_poly_clear(inverse);
    return basis;
}

} // namespace

std::vector<std::vector<IntegerPolynomial>>
eigenspace(const fmpq_mat_t a, const fmpq_poly_t characteristic, const fmpq_poly_t f) {
    // The adjugate's column serves roots that are not rational; a rational root's vector from
    // elimination has integer entries over one free coordinate, as a textbook writes it.
    if (fmpq_poly_degree(f) > 1) {
        const slong n = fmpq_mat_nrows(a);
        PolynomialGrid v(n, 1);
        for (slong j = 0; j < n; ++j) {
            if (adjugate_column(v, a, characteristic, f, j))
                return {cleared(v)};
        }
    }
    return null_space(a, f);
}

} // namespace eigen
