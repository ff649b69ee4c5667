// Exact fractions on arbitrary-precision integers, and the few operations the calculators
// build their matrix work from. A Fraction keeps no invariant of its own: it may be
// unreduced, and its denominator may be negative or zero, exactly as the callers leave it.
#pragma once

#include <gmpxx.h>

#include <string>

struct Fraction {
    mpz_class numerator = 0;
    mpz_class denominator = 1;

    bool is_zero() const { return numerator == 0; }
};

bool operator==(const Fraction& a, const Fraction& b);

// Which member caps the reduction, and how its sign is treated.
enum class Bound { numerator, denominator };
enum class SignRule { by_magnitude, positive_only };

// Divides both members by their greatest common divisor, but only where the classic
// trial-division loop bounded by the chosen member would have run at all: by magnitude
// when |bound| >= 2, positive only when bound >= 2. A zero in the other member divides the
// bound down to 1 (keeping its sign).
void reduce_fraction(Fraction& f, Bound bound, SignRule rule);

// product *= x, then reduced denominator-bounded by magnitude.
void multiply_fraction(Fraction& product, const Fraction& x);

// x + y as (yn*xd + xn*yd) / (xd*yd), not reduced.
Fraction add_fraction_unreduced(const Fraction& x, const Fraction& y);

// Moves a negative denominator's sign to the numerator.
void normalise_sign(Fraction& f);

// "0" for a zero numerator, the numerator alone over 1, otherwise "n/d" as the members stand.
std::string fraction_text(const Fraction& f);
