// Integers rebuilt from their residues modulo one prime after another.
#pragma once

#include "prime_field.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// True when a modulus of the given bits exceeds 2^(bits + 1), so that every integer of at most
// `bits` bits in magnitude is fixed by its residue: the values' signs are told apart by which
// half of the modulus they fall in.
inline bool modulus_covers(std::size_t modulus_bits, std::size_t bits) {
    return modulus_bits > bits + 2;
}

// The residue's value of least magnitude, for a residue in the field's form.
inline std::int64_t least_magnitude(const PrimeField& field, std::uint64_t residue) {
    const std::uint64_t x = field.to_word(residue);
    return x > field.prime() / 2 ? -static_cast<std::int64_t>(field.prime() - x)
                                 : static_cast<std::int64_t>(x);
}

class ChineseRemainder {
  public:
    explicit ChineseRemainder(std::size_t count) : values_(count) {}

    // Takes each value's residue (in the field's form) modulo one more prime.
    void add(const PrimeField& field, const std::uint64_t* residues);

    // True once the product of the primes so far covers integers of `bits` bits.
    bool covers(std::size_t bits) const {
        return modulus_covers(mpz_sizeinbase(modulus_.get_mpz_t(), 2), bits);
    }

    // The values, each the one of least magnitude with its residues.
    std::vector<mpz_class> take_values();

  private:
    std::vector<mpz_class> values_; // in [0, modulus)
    mpz_class modulus_ = 1;
};
