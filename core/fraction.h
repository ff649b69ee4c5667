// Exact fractions on arbitrary-precision integers, and the few operations the calculators
// build their matrix work from. A Fraction keeps no invariant of its own: it may be
// unreduced, and its denominator may be negative or zero, exactly as the callers leave it.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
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

// t - (b / k) * p as one fraction: numerator kn*tn*pd*bd - pn*td*bn*kd, denominator
// kn*td*pd*bd (its sign left where the product puts it), 0/1 for a zero numerator,
// then reduced numerator-bounded by magnitude.
Fraction elimination_update(const Fraction& t, const Fraction& b, const Fraction& k,
                            const Fraction& p);

// elimination_update along one row, where b and k stay the same: their part of the products
// is formed once, over its common factor, and each update is written over t so that t's
// storage is reused. The results are exactly elimination_update's.
class EliminationStep {
  public:
    EliminationStep(const Fraction& b, const Fraction& k);
    void apply(Fraction& t, const Fraction& p) const;

  private:
    mpz_class kept_;  // kn * bd, the factor of t, over gcd(kn * bd, bn * kd)
    mpz_class taken_; // bn * kd, the factor of p, over the same
    std::optional<std::int64_t> small_kept_, small_taken_; // the same when they fit in 64 bits
};

// product *= x, then reduced denominator-bounded by magnitude.
void multiply_fraction(Fraction& product, const Fraction& x);

// x + y as (yn*xd + xn*yd) / (xd*yd), not reduced.
Fraction add_fraction_unreduced(const Fraction& x, const Fraction& y);

// Moves a negative denominator's sign to the numerator.
void normalise_sign(Fraction& f);

// "0" for a zero numerator, the numerator alone over 1, otherwise "n/d" as the members stand.
std::string fraction_text(const Fraction& f);
