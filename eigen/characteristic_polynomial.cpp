// With D the diagonal of each row's least common denominator and B = DA, an integer matrix,
// |λE-A| = |λD-B| / |D|. The coefficients of |λD-B| are integers, found by their residues
// modulo word-sized primes, each one the characteristic polynomial of D⁻¹B modulo the prime
// times |D|, and put together by Chinese remaindering until the product of the primes exceeds
// twice the coefficients' bound.
// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <vector>

#include "characteristic_polynomial.h"

#include <flint/fmpz_mat.h>
#include <flint/fmpz_vec.h>
#include <flint/nmod_mat.h>
#include <flint/nmod_poly.h>

namespace eigen {
namespace {

// B = DA with D's diagonal in d; returns the bits of a bound on the coefficients of |λD-B|.
// Expanding |λD-B| along its rows, the coefficient of λ^k is a sum over the sets S of k rows of
// the product of S's d_i and a minor of B on the other rows, which Hadamard's inequality bounds
// by the product of their lengths: in all at most the product over the rows of d_i + |B_i|.
slong cleared_rows(fmpz_mat_t b, fmpz* d, const fmpq_mat_t a) {
    const slong n = fmpq_mat_nrows(a);
    slong bits = 0;
    fmpz_t length, factor;
    fmpz_init(length);
    fmpz_init(factor);
    for (slong i = 0; i < n; ++i) {
        fmpz_one(d + i);
        for (slong j = 0; j < n; ++j)
            fmpz_lcm(d + i, d + i, fmpq_mat_entry_den(a, i, j));
        fmpz_zero(length);
        for (slong j = 0; j < n; ++j) {
            fmpz_divexact(factor, d + i, fmpq_mat_entry_den(a, i, j));
            fmpz_mul(fmpz_mat_entry(b, i, j), factor, fmpq_mat_entry_num(a, i, j));
            fmpz_addmul(length, fmpz_mat_entry(b, i, j), fmpz_mat_entry(b, i, j));
        }
        // floor(sqrt) + 1 is above the row's length.
        fmpz_sqrt(length, length);
        fmpz_add_ui(length, length, 1);
        fmpz_add(length, length, d + i);
        bits += static_cast<slong>(fmpz_bits(length));
    }
    fmpz_clear(factor);
    fmpz_clear(length);
    return bits;
}

// The residues of |λD-B|'s coefficients modulo the prime p in out (n + 1 of them), or false
// where p divides a d_i and D has no inverse modulo p.
bool residues(std::vector<mp_limb_t>& out, const fmpz_mat_t b, const fmpz* d, mp_limb_t p) {
    const slong n = fmpz_mat_nrows(b);
    nmod_mat_t scaled;
    nmod_mat_init(scaled, n, n, p);
    mp_limb_t determinant = 1;
    bool invertible = true;
    for (slong i = 0; i < n && invertible; ++i) {
        const mp_limb_t di = fmpz_fdiv_ui(d + i, p);
        invertible = di != 0;
        if (!invertible)
            break;
        determinant = nmod_mul(determinant, di, scaled->mod);
        const mp_limb_t inverse = n_invmod(di, p);
        for (slong j = 0; j < n; ++j) {
            nmod_mat_entry(scaled, i, j) =
                nmod_mul(fmpz_fdiv_ui(fmpz_mat_entry(b, i, j), p), inverse, scaled->mod);
        }
    }
    if (invertible) {
        nmod_poly_t charpoly;
        nmod_poly_init(charpoly, p);
        nmod_mat_charpoly(charpoly, scaled);
        for (slong k = 0; k <= n; ++k) {
            out[static_cast<std::size_t>(k)] =
                nmod_mul(nmod_poly_get_coeff_ui(charpoly, k), determinant, scaled->mod);
        }
        nmod_poly_clear(charpoly);
    }
    nmod_mat_clear(scaled);
    return invertible;
}

} // namespace

void characteristic_polynomial(fmpq_poly_t out, const fmpq_mat_t a) {
    const slong n = fmpq_mat_nrows(a);
    fmpz_mat_t b;
    fmpz_mat_init(b, n, n);
    fmpz* d = _fmpz_vec_init(n);
    // Residues are taken symmetrically, so the primes' product must exceed twice the bound.
    const slong bits = cleared_rows(b, d, a) + 1;

    fmpz* coefficients = _fmpz_vec_init(n + 1);
    fmpz_t modulus;
    fmpz_init_set_ui(modulus, 1);
    std::vector<mp_limb_t> residue(static_cast<std::size_t>(n + 1));
    mp_limb_t p = UWORD(1) << (FLINT_BITS - 1);
    while (static_cast<slong>(fmpz_bits(modulus)) <= bits) {
        p = n_nextprime(p, 0);
        if (!residues(residue, b, d, p))
            continue;
        for (slong k = 0; k <= n; ++k) {
            fmpz_CRT_ui(coefficients + k, coefficients + k, modulus,
                        residue[static_cast<std::size_t>(k)], p, 1);
        }
        fmpz_mul_ui(modulus, modulus, p);
    }

    fmpq_poly_fit_length(out, n + 1);
    _fmpz_vec_set(out->coeffs, coefficients, n + 1);
    fmpz_one(out->den);
    for (slong i = 0; i < n; ++i)
        fmpz_mul(out->den, out->den, d + i);
    _fmpq_poly_set_length(out, n + 1);
    fmpq_poly_canonicalise(out);

    fmpz_clear(modulus);
    _fmpz_vec_clear(coefficients, n + 1);
    _fmpz_vec_clear(d, n);
    fmpz_mat_clear(b);
}

} // namespace eigen
