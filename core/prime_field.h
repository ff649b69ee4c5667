// Arithmetic modulo an odd prime below 2^62, the word-size fields in which the exact engine
// does its eliminations. Values are kept in Montgomery form (x stands for x * 2^64 mod p), so a
// product costs three word multiplications and no division. Only 64-bit words are assumed:
// where the compiler has no 128-bit integers, or multiplies them slowly (FRACMAT_WIDE_PRODUCTS),
// the high half of a product is formed from 32-bit halves.
#pragma once

#include "word_size.h"

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstdint>

class PrimeField {
  public:
    explicit PrimeField(std::uint64_t prime);

    std::uint64_t prime() const { return prime_; }
    std::uint64_t one() const { return one_; }

    std::uint64_t add(std::uint64_t a, std::uint64_t b) const {
        const std::uint64_t sum = a + b;
        return sum >= prime_ ? sum - prime_ : sum;
    }
    std::uint64_t subtract(std::uint64_t a, std::uint64_t b) const {
        return a >= b ? a - b : a + prime_ - b;
    }
    std::uint64_t negate(std::uint64_t a) const { return a == 0 ? 0 : prime_ - a; }

    // a * b / 2^64 mod p, for a * b below p * 2^64: the product of two values in form is in
    // form, and a plain word times one_ comes out reduced.
    std::uint64_t multiply(std::uint64_t a, std::uint64_t b) const {
        return reduce(a * b, high_product(a, b));
    }

    // The sum of x[i] * y[i * y_stride] over i < length, for values in form.
    std::uint64_t dot(const std::uint64_t* x, const std::uint64_t* y, std::size_t y_stride,
                      std::size_t length) const;

    // (a * b + c * d) / 2^64 mod p, with one reduction for the two products.
    std::uint64_t multiply_add(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                               std::uint64_t d) const {
        // The sum stays below 2 p^2 < p * 2^64, as the reduction asks.
#if FRACMAT_WIDE_PRODUCTS
        __extension__ using Wide = unsigned __int128;
        const Wide sum = static_cast<Wide>(a) * b + static_cast<Wide>(c) * d;
        return reduce(static_cast<std::uint64_t>(sum), static_cast<std::uint64_t>(sum >> 64));
#else
        const std::uint64_t low_ab = a * b, low_cd = c * d;
        const std::uint64_t low = low_ab + low_cd;
        const std::uint64_t high =
            high_product(a, b) + high_product(c, d) + static_cast<std::uint64_t>(low < low_ab);
        return reduce(low, high);
#endif
    }

    // A value in form ready to multiply many others. Where the high half of a product is
    // slow (FRACMAT_WIDE_PRODUCTS off), Shoup's method: the plain word w it stands for and
    // floor(w * 2^64 / p), so that w x - floor(quotient x / 2^64) p, taken modulo 2^64, is
    // w x mod p or that plus p, one high half a product against Montgomery's two. Elsewhere
    // the value itself: natively Shoup's measured faster for long entries but up to a quarter
    // slower for fractions and sparse ones.
    struct Factor {
        std::uint64_t word;
        std::uint64_t quotient;
    };
    Factor factor(std::uint64_t a) const {
#if FRACMAT_WIDE_PRODUCTS
        return {a, 0};
#else
        const std::uint64_t w = to_word(a);
        // w 2^64 = w (q p + r) for 2^64 = q p + r, and w r = floor(w r / p) p + (w r mod p),
        // whose quotient below p is (w r - (w r mod p)) / p, exact modulo 2^64; w r mod p is
        // the value in form itself.
        return {w, w * quotient_of_power_ + (w * one_ - a) * inverse_of_prime_};
#endif
    }
    // f a mod p for a value a in form, by a factor in form: in form.
    std::uint64_t multiply(const Factor& f, std::uint64_t a) const {
#if FRACMAT_WIDE_PRODUCTS
        return multiply(f.word, a);
#else
        // The product less its estimated quotient's multiple lies below 2p.
        const std::uint64_t product = f.word * a - high_product(f.quotient, a) * prime_;
        return product >= prime_ ? product - prime_ : product;
#endif
    }
    // (f a + b) mod p for values a and b in form, by a factor in form: in form.
    std::uint64_t multiply_add(const Factor& f, std::uint64_t a, std::uint64_t b) const {
        return add(multiply(f, a), b);
    }
    // (f a + g b) mod p for values a and b in form, by factors in form: in form.
    std::uint64_t multiply_add(const Factor& f, std::uint64_t a, const Factor& g,
                               std::uint64_t b) const {
#if FRACMAT_WIDE_PRODUCTS
        return multiply_add(f.word, a, g.word, b);
#else
        // Each product less its estimated quotient's multiple lies below 2p, their sum below
        // 4p < 2^64.
        std::uint64_t sum = f.word * a - high_product(f.quotient, a) * prime_ + g.word * b -
                            high_product(g.quotient, b) * prime_;
        sum = sum >= 2 * prime_ ? sum - 2 * prime_ : sum;
        return sum >= prime_ ? sum - prime_ : sum;
#endif
    }

    // The inverse of a non-zero value in form, in form.
    std::uint64_t inverse(std::uint64_t a) const;
    std::uint64_t power(std::uint64_t a, std::uint64_t exponent) const;

    std::uint64_t from_word(std::uint64_t x) const {
        return multiply(x, r_squared_);
    }
    std::uint64_t from_signed_word(std::int64_t x) const {
        const std::uint64_t magnitude =
            from_word(x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x));
        return x < 0 ? negate(magnitude) : magnitude;
    }
    std::uint64_t to_word(std::uint64_t a) const {
        return multiply(a, 1);
    }
    // The residue in form of the non-negative integer of `count` 64-bit words, the least
    // significant first: a dot product of the words with the powers 2^(64 i) mod p, whose
    // products are independent, not a chain of remainders a word as in a long division.
    // Inline: the residues of a matrix's long entries take it for each one.
    std::uint64_t from_words(const std::uint64_t* words, std::size_t count) const {
        if (count <= block_words)
            return from_block(words, count);
        // The most significant block holds what whole blocks below leave over.
        std::size_t start = (count - 1) / block_words * block_words;
        std::uint64_t result = from_block(words + start, count - start);
        while (start != 0) {
            start -= block_words;
            result =
                add(multiply(result, word_powers_.back()), from_block(words + start, block_words));
        }
        return result;
    }
    // x mod p in form.
    std::uint64_t from_integer(const mpz_class& x) const;

    static std::uint64_t high_product(std::uint64_t a, std::uint64_t b) {
#if FRACMAT_WIDE_PRODUCTS
        __extension__ using Wide = unsigned __int128;
        return static_cast<std::uint64_t>((static_cast<Wide>(a) * b) >> 64);
#else
        const std::uint64_t a_low = a & 0xffffffffu, a_high = a >> 32;
        const std::uint64_t b_low = b & 0xffffffffu, b_high = b >> 32;
        const std::uint64_t low_low = a_low * b_low, high_low = a_high * b_low;
        const std::uint64_t low_high = a_low * b_high, high_high = a_high * b_high;
        const std::uint64_t middle = (low_low >> 32) + (high_low & 0xffffffffu) + low_high;
        return high_high + (high_low >> 32) + (middle >> 32);
#endif
    }

  private:
    // The words whose powers are kept: longer integers are taken a block of this many at a
    // time from the most significant, each block's residue added to the shifted sum so far.
    static constexpr std::size_t block_words = 32;
    // The residue in form of the block of up to block_words words.
    std::uint64_t from_block(const std::uint64_t* words, std::size_t count) const;

    // (high * 2^64 + low) / 2^64 mod p, for a value below p * 2^64 (Montgomery's reduction).
    std::uint64_t reduce(std::uint64_t low, std::uint64_t high) const {
        const std::uint64_t correction = high_product(low * inverse_of_prime_, prime_);
        return high >= correction ? high - correction : high + prime_ - correction;
    }

    std::uint64_t prime_;
    std::uint64_t inverse_of_prime_;  // p^-1 mod 2^64
    std::uint64_t one_;               // 2^64 mod p
    std::uint64_t quotient_of_power_; // floor(2^64 / p)
    std::uint64_t r_squared_;         // 2^128 mod p
    std::uint64_t limb_base_;         // 2^(64 + limb bits) mod p: one limb's shift, in form
    // 2^(64 i) 2^128 mod p: a word times its power, reduced once, is the word's share in form.
    // The last, 2^(64 (block_words - 1)) 2^128, is also 2^(64 block_words) in form: a block's
    // shift.
    std::array<std::uint64_t, block_words> word_powers_;
};

// The field of the i-th prime below 2^62, counting down from the largest; found once and kept.
const PrimeField& engine_field(std::size_t index);
