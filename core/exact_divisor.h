// Exact division of a difference of two word products by a word, the step of fraction-free
// elimination on words: (a b - c d) / divisor when the quotient is known to be an integer of
// at most 63 bits. No division instruction: the divisor's power of two is a shift and its odd
// part a multiplication by its inverse modulo 2^64, which gives the quotient's low word, and
// so the quotient itself, since it fits in one.
#pragma once

#include "prime_field.h"
#include "word_size.h"

#include <bit>
#include <cstdint>
#include <optional>

class ExactDivisor {
  public:
    // A non-zero divisor.
    explicit ExactDivisor(std::int64_t divisor) : divisor_(divisor) {
        const auto d = static_cast<std::uint64_t>(divisor);
        shift_ = std::countr_zero(d);
        // The odd part keeps the sign: an arithmetic shift, whose low word is what is inverted.
        const auto odd = static_cast<std::uint64_t>(divisor >> shift_);
        // Newton's iteration doubles the correct low bits; an odd number is its own inverse
        // modulo 8, so five steps reach 96.
        std::uint64_t inverse = odd;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - odd * inverse;
        inverse_ = inverse;
    }

    // (a b - c d) / divisor, for entries of at most 62 bits in magnitude (so that the
    // difference fits in 127) whose quotient is exact and fits in 63 bits.
    std::int64_t quotient_of_difference(std::int64_t a, std::int64_t b, std::int64_t c,
                                        std::int64_t d) const {
        return static_cast<std::int64_t>(shifted_low_word(a, b, c, d) * inverse_);
    }

    // x / divisor, for an x that it divides.
    std::int64_t quotient(std::int64_t x) const {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(x >> shift_) * inverse_);
    }

    // The same where the quotient, still exact, may be too long for a word: nothing unless it is
    // below 2^62 in magnitude, so that it can enter the next difference. The low word is the
    // quotient's only when it is the whole quotient, so multiplying back tells which.
    std::optional<std::int64_t> checked_quotient_of_difference(std::int64_t a, std::int64_t b,
                                                               std::int64_t c,
                                                               std::int64_t d) const {
        constexpr std::int64_t limit = std::int64_t{1} << 62;
#if FRACMAT_WIDE_PRODUCTS
        __extension__ using Wide = __int128;
        const Wide difference = static_cast<Wide>(a) * b - static_cast<Wide>(c) * d;
        const auto quotient =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(difference >> shift_) * inverse_);
        if (static_cast<Wide>(quotient) * divisor_ != difference)
            return std::nullopt;
#else
        const Words difference_words = difference(a, b, c, d);
        const auto quotient = static_cast<std::int64_t>(shifted(difference_words) * inverse_);
        const Words back = signed_product(quotient, divisor_);
        if (back.low != difference_words.low || back.high != difference_words.high)
            return std::nullopt;
#endif
        if (quotient <= -limit || quotient >= limit)
            return std::nullopt;
        return quotient;
    }

  private:
    // The low word of (a b - c d) >> shift_, the difference taken in 128 bits.
    std::uint64_t shifted_low_word(std::int64_t a, std::int64_t b, std::int64_t c,
                                   std::int64_t d) const {
#if FRACMAT_WIDE_PRODUCTS
        __extension__ using Wide = __int128;
        const Wide difference = static_cast<Wide>(a) * b - static_cast<Wide>(c) * d;
        return static_cast<std::uint64_t>(difference >> shift_);
#else
        return shifted(difference(a, b, c, d));
#endif
    }

#if !FRACMAT_WIDE_PRODUCTS
    struct Words {
        std::uint64_t low, high;
    };
    // The two's-complement product of two signed words in 128 bits: the unsigned product of
    // their bits, less 2^64 times the other factor for each negative one.
    static Words signed_product(std::int64_t a, std::int64_t b) {
        const auto ua = static_cast<std::uint64_t>(a), ub = static_cast<std::uint64_t>(b);
        std::uint64_t high = PrimeField::high_product(ua, ub);
        if (a < 0)
            high -= ub;
        if (b < 0)
            high -= ua;
        return {ua * ub, high};
    }

    // a b - c d in 128 bits, two's complement.
    static Words difference(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        const auto [low_ab, high_ab] = signed_product(a, b);
        const auto [low_cd, high_cd] = signed_product(c, d);
        return {low_ab - low_cd, high_ab - high_cd - static_cast<std::uint64_t>(low_ab < low_cd)};
    }

    std::uint64_t shifted(Words x) const {
        return shift_ == 0 ? x.low : (x.low >> shift_) | (x.high << (64 - shift_));
    }
#endif

    std::int64_t divisor_;
    int shift_;
    std::uint64_t inverse_;
};
