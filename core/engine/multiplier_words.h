// A line's multiplier, the least common multiple of its denominators, held as the least common
// multiples of a few groups of them, each in a limb. A prime's power divides the multiplier as
// far as it divides the denominator with most of it, so the gcd of an integer with the
// multiplier is the least common multiple of its gcds with the groups: one pass over the
// integer's limbs and a word gcd for each, where GMP's gcd of the integer with the whole
// multiplier is quadratic in their lengths, and most of a product's time with long entries.
#pragma once

#include "fraction.h"
#include "fraction_matrix.h"

#include <gmpxx.h>

#include <array>
#include <cstddef>

class MultiplierWords {
  public:
    // From the denominators of one line; false, and the groups of no use, when a denominator
    // is longer than a limb.
    bool assign(const std::array<const Fraction*, max_order>& line, std::size_t length);

    // The gcd of a non-zero integer with the multiplier into `common`; false, and `common`
    // untouched, when it is 1, as it mostly is.
    bool common_part(mpz_srcptr x, mpz_class& common) const;

  private:
    std::array<mp_limb_t, max_order> groups_{};
    std::size_t count_ = 0;
};
