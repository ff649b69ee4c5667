/*
 * Arithmetic on numerator and denominator pairs in which reducing, fixing the sign and printing
 * are separate steps, so a result is in lowest terms only where reduction ran.
 */
#include "fraction.h"

// Compares the members as they stand: 1/2 and 2/4 are unequal until reduced.
bool operator==(const Fraction& a, const Fraction& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

namespace {

// A bound of magnitude 1 leaves nothing to cancel. Zero stops here too, so 0/6 stays 0/6 under the
// numerator bound, and positive_only also passes over negative bounds.
bool reduction_runs(const mpz_class& bound, SignRule rule) {
    if (rule == SignRule::positive_only)
        return bound >= 2;
    return abs(bound) >= 2;
}

} // namespace

void reduce_fraction(Fraction& f, Bound bound, SignRule rule) {
    const mpz_class& b = bound == Bound::numerator ? f.numerator : f.denominator;
    if (!reduction_runs(b, rule))
        return;
    // Kept between calls so that reductions in a long elimination do not allocate.
    thread_local mpz_class divisor;
    // The gcd is positive here, since one member is non-zero, so signs survive: -4/-6 becomes
    // -2/-3.
    mpz_gcd(divisor.get_mpz_t(), f.numerator.get_mpz_t(), f.denominator.get_mpz_t());
    if (divisor == 1)
        return;
    mpz_divexact(f.numerator.get_mpz_t(), f.numerator.get_mpz_t(), divisor.get_mpz_t());
    mpz_divexact(f.denominator.get_mpz_t(), f.denominator.get_mpz_t(), divisor.get_mpz_t());
}

void multiply_fraction(Fraction& product, const Fraction& x) {
    product.numerator *= x.numerator;
    product.denominator *= x.denominator;
    reduce_fraction(product, Bound::denominator, SignRule::by_magnitude);
}

// 1/6 + 1/4 gives 10/24.
Fraction add_fraction_unreduced(const Fraction& x, const Fraction& y) {
    return {y.numerator * x.denominator + x.numerator * y.denominator,
            x.denominator * y.denominator};
}

void normalise_sign(Fraction& f) {
    if (f.denominator < 0) {
        f.numerator = -f.numerator;
        f.denominator = -f.denominator;
    }
}

std::string fraction_text(const Fraction& f) {
    if (f.numerator == 0)
        return "0";
    if (f.denominator == 1)
        return f.numerator.get_str();
    return f.numerator.get_str() + "/" + f.denominator.get_str();
}
