// Integers rebuilt from their residues modulo one prime after another.
#pragma once

#include "prime_field.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class ChineseRemainder {
  public:
    explicit ChineseRemainder(std::size_t count) : values_(count) {}

    // Takes each value's residue (in the field's form) modulo one more prime.
    void add(const PrimeField& field, const std::vector<std::uint64_t>& residues);

    // True once the product of the primes exceeds 2^(bits + 1), so that every integer of at
    // most `bits` bits in magnitude is fixed by its residues.
    bool covers(std::size_t bits) const {
        return mpz_sizeinbase(modulus_.get_mpz_t(), 2) > bits + 2;
    }

    // The values, each the one of least magnitude with its residues.
    std::vector<mpz_class> take_values();

  private:
    std::vector<mpz_class> values_; // in [0, modulus)
    mpz_class modulus_ = 1;
};
