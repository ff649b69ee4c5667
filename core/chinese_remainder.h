// Integers rebuilt from their residues modulo one prime after another.
#pragma once

#include "prime_field.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// True when every integer of at most `bits` bits in magnitude is its residue's value of least
// magnitude modulo any modulus of `modulus_bits` bits. Modulo an odd M those values run from
// -(M - 1) / 2 to (M - 1) / 2, so the integers of `bits` bits need M >= 2^(bits + 1) - 1; a
// modulus of m bits is at least 2^(m - 1), which m >= bits + 2 makes enough. One bit fewer is
// not: modulo 2^bits + 1, of bits + 1 bits, 2^bits - 1 and -2 share a residue. This check adds
// no margin: the bounds' own (bits_above in cleared_matrix.cpp) is the only one.
inline bool modulus_covers(std::size_t modulus_bits, std::size_t bits) {
    return modulus_bits >= bits + 2;
}

// The residue's value of least magnitude, for a residue in the field's form.
inline std::int64_t least_magnitude(const PrimeField& field, std::uint64_t residue) {
    const std::uint64_t x = field.to_word(residue);
    return x > field.prime() / 2 ? -static_cast<std::int64_t>(field.prime() - x)
                                 : static_cast<std::int64_t>(x);
}

class ChineseRemainder {
  public:
    explicit ChineseRemainder(std::size_t count) : count_(count) {}

    // Takes each value's residue (in the field's form) modulo one more prime.
    void add(const PrimeField& field, const std::uint64_t* residues);

    // True once the product of the primes so far covers integers of `bits` bits.
    bool covers(std::size_t bits) const {
        return modulus_covers(mpz_sizeinbase(modulus_.get_mpz_t(), 2), bits);
    }

    // How the values are rebuilt: prime by prime, each step a pass over every value so far
    // (quadratic in the primes), or each value once from all its residues by halves of the
    // primes (GMP's fast products; it pays for a tree of the primes' products first).
    enum class Rebuild { by_steps, by_tree };
    // The cheaper for this many values and primes.
    static Rebuild cheaper(std::size_t count, std::size_t primes);

    // The values, each the one of least magnitude with its residues.
    std::vector<mpz_class> take_values() { return take_values(cheaper(count_, fields_.size())); }
    std::vector<mpz_class> take_values(Rebuild how);

  private:
    std::vector<mpz_class> by_steps() const;
    std::vector<mpz_class> by_tree() const;

    std::size_t count_;
    std::vector<PrimeField> fields_;
    std::vector<std::uint64_t> residues_; // count_ a prime, in its field's form
    mpz_class modulus_ = 1;
};
