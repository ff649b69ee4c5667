#include "quadratic_roots.h"

#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>

namespace eigen {
namespace {

// Splits n into s^2 d. The primes below 2^24 are divided out exactly; what remains has no
// prime factor below 2^24, and is taken apart further only where it is a perfect square, so
// that a discriminant with two huge prime factors costs no general factoring (its square part
// is then 1 unless the remainder is a square, which is checked).
void split_square(const mpz_class& n, mpz_class& square_root, mpz_class& square_free) {
    fmpz_t value;
    fmpz_init(value);
    fmpz_set_mpz(value, n.get_mpz_t());
    fmpz_factor_t factors;
    fmpz_factor_init(factors);
    fmpz_factor_smooth(factors, value, 24, 0);
    square_root = 1;
    square_free = factors->sign;
    for (slong k = 0; k < factors->num; ++k) {
        const mpz_class prime = [&] {
            mpz_class p;
            fmpz_get_mpz(p.get_mpz_t(), factors->p + k);
            return p;
        }();
        const ulong exponent = factors->exp[k];
        mpz_class root;
        if (prime > 1 && mpz_root(root.get_mpz_t(), prime.get_mpz_t(), 2) != 0) {
            // A remainder that is a square is wholly square, however it factors.
            for (ulong e = 0; e < exponent; ++e)
                square_root *= root;
            continue;
        }
        for (ulong e = 0; e < exponent / 2; ++e)
            square_root *= prime;
        if (exponent % 2 == 1)
            square_free *= prime;
    }
    fmpz_factor_clear(factors);
    fmpz_clear(value);
}

} // namespace

QuadraticRoots quadratic_roots(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
    const mpz_class discriminant = b * b - 4 * a * c;
    QuadraticRoots roots;
    split_square(discriminant, roots.surd, roots.radicand);
    roots.real = -b;
    roots.denominator = 2 * a;
    mpz_class common = gcd(gcd(roots.real, roots.surd), roots.denominator);
    roots.real /= common;
    roots.surd /= common;
    roots.denominator /= common;
    return roots;
}

} // namespace eigen
