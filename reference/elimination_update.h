// The elimination step on fractions: an entry t of a row loses (b / v) times the entry p
// above it in the pivot row, where b is the row's entry in the pivot column and v the pivot.
#pragma once

#include "fraction.h"

#include <cstdint>
#include <optional>

// t - (b / v) * p as one fraction: numerator vn*tn*pd*bd - pn*td*bn*vd, denominator
// vn*td*pd*bd (its sign left where the product puts it), 0/1 for a zero numerator,
// then reduced numerator-bounded by magnitude.
Fraction elimination_update(const Fraction& t, const Fraction& b, const Fraction& pivot,
                            const Fraction& p);

// elimination_update along one row, where b and the pivot stay the same: their part of the
// products is formed once, over its common factor, and each update is written over t so that
// t's storage is reused. The results are exactly elimination_update's.
class EliminationStep {
  public:
    EliminationStep(const Fraction& b, const Fraction& pivot);
    void apply(Fraction& t, const Fraction& p) const;

  private:
    mpz_class kept_;  // vn * bd, the factor of t, over gcd(vn * bd, bn * vd)
    mpz_class taken_; // bn * vd, the factor of p, over the same
    std::optional<std::int64_t> small_kept_, small_taken_; // the same when they fit in 64 bits
};
