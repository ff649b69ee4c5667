/*
 * Copies matrices, polynomials and numbers between GMP's C++ classes and FLINT's structs; to_flint
 * writes into an object the caller has already initialised, from_flint returns a new value.
 */
#include "flint_bridge.h"

namespace eigen {

// a.at counts from 1, fmpq_mat_entry from 0; out needs at least a's rows and columns.
void to_flint(fmpq_mat_t out, const SizedMatrix& a) {
    for (std::size_t i = 1; i <= a.rows(); ++i) {
        for (std::size_t j = 1; j <= a.columns(); ++j) {
            const Fraction& f = a.at(i, j);
            fmpq_t q;
            fmpq_init(q);
            fmpz_set_mpz(fmpq_numref(q), f.numerator.get_mpz_t());
            fmpz_set_mpz(fmpq_denref(q), f.denominator.get_mpz_t());
            // FLINT's rationals must be in lowest terms with a positive denominator: 2/-4 becomes
            // -1/2.
            fmpq_canonicalise(q);
            fmpq_set(fmpq_mat_entry(out, i - 1, j - 1), q);
            fmpq_clear(q);
        }
    }
}

void to_flint(fmpq_poly_t out, const Polynomial& p) {
    fmpq_poly_zero(out);
    for (std::size_t k = 0; k < p.size(); ++k) {
        fmpq_poly_set_coeff_mpq(out, static_cast<slong>(k), p[k].get_mpq_t());
    }
}

mpq_class from_flint(const fmpq_t q) {
    mpq_class out;
    fmpq_get_mpq(out.get_mpq_t(), q);
    return out;
}

mpz_class from_flint(const fmpz_t z) {
    mpz_class out;
    fmpz_get_mpz(out.get_mpz_t(), z);
    return out;
}

Polynomial from_flint(const fmpq_poly_t p) {
    // The length is 0 for the zero polynomial, which gives an empty vector.
    Polynomial out(static_cast<std::size_t>(fmpq_poly_length(p)));
    fmpq_t c;
    fmpq_init(c);
    for (std::size_t k = 0; k < out.size(); ++k) {
        fmpq_poly_get_coeff_fmpq(c, p, static_cast<slong>(k));
        out[k] = from_flint(c);
    }
    fmpq_clear(c);
    return out;
}

} // namespace eigen
