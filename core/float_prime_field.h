// Arithmetic modulo an odd prime below 2^50 on plain residues, for WebAssembly (included by
// prime_field.h where FRACMAT_FLOAT_PRIMES selects it). A product's quotient by p is taken in
// double precision: a, b < p < 2^50 are exact doubles, and the rounded quotient of a * b, or of
// a * b + c * d (below 2 p^2), by p is within 1 of the true one (at most four roundings, a
// relative error of about 2^-51, on a quotient below 2p < 2^51), so the value less its truncation
// times p, computed modulo 2^64, lies in [-p, 2p) and one correction each way reduces it.
// WebAssembly does that in native instructions, where the high half of a 64 x 64-bit product would
// take four multiplications and Montgomery's reduction another four.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

class PrimeField {
  public:
    explicit PrimeField(std::uint64_t prime);

    std::uint64_t prime() const { return prime_; }
    std::uint64_t one() const { return 1; }

    std::uint64_t add(std::uint64_t a, std::uint64_t b) const {
        const std::uint64_t sum = a + b;
        return sum >= prime_ ? sum - prime_ : sum;
    }
    std::uint64_t subtract(std::uint64_t a, std::uint64_t b) const {
        return a >= b ? a - b : a + prime_ - b;
    }
    std::uint64_t negate(std::uint64_t a) const { return a == 0 ? 0 : prime_ - a; }

    std::uint64_t multiply(std::uint64_t a, std::uint64_t b) const {
        return reduce(a * b, static_cast<double>(a) * static_cast<double>(b));
    }

    // The sum of x[i] * y[i * y_stride] over i < length.
    std::uint64_t dot(const std::uint64_t* x, const std::uint64_t* y, std::size_t y_stride,
                      std::size_t length) const;

    // a * b + c * d mod p, with one reduction for the two products.
    std::uint64_t multiply_add(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                               std::uint64_t d) const {
        return reduce(a * b + c * d, static_cast<double>(a) * static_cast<double>(b) +
                                         static_cast<double>(c) * static_cast<double>(d));
    }

    // The inverse of a non-zero value.
    std::uint64_t inverse(std::uint64_t a) const;
    std::uint64_t power(std::uint64_t a, std::uint64_t exponent) const;

    std::uint64_t from_word(std::uint64_t x) const { return x % prime_; }
    std::uint64_t from_signed_word(std::int64_t x) const {
        const std::uint64_t magnitude =
            from_word(x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x));
        return x < 0 ? negate(magnitude) : magnitude;
    }
    std::uint64_t to_word(std::uint64_t a) const { return a; }
    // x mod p, read limb by limb from the most significant.
    std::uint64_t from_integer(const mpz_class& x) const;

    static std::uint64_t high_product(std::uint64_t a, std::uint64_t b) {
        return high_half_of_product(a, b);
    }

  private:
    // The value below 2 p^2 whose low 64 bits are `low` and which is about `estimate`, modulo p.
    std::uint64_t reduce(std::uint64_t low, double estimate) const {
        // The quotient fits a signed word, whose conversion is the cheaper one.
        const auto quotient =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate * inverse_of_prime_));
        const auto remainder = static_cast<std::int64_t>(low - quotient * prime_);
        const std::int64_t p = static_cast<std::int64_t>(prime_);
        const std::int64_t positive = remainder < 0 ? remainder + p : remainder;
        return static_cast<std::uint64_t>(positive >= p ? positive - p : positive);
    }

    std::uint64_t prime_;
    double inverse_of_prime_; // 1 / p, rounded
    std::uint64_t limb_base_; // 2^(limb bits) mod p
};
