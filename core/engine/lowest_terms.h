// The engine's last step: a result entry in lowest terms with a positive denominator, the one
// text any exact method gives, written into a WordFraction the caller owns: small members go
// to its words, long ones into the GMP numbers it already has. Words are reduced with word
// gcds; GMP only where they overflow, on numbers kept for the thread, so that a result written
// into the same fractions as the one before costs no allocation.
#pragma once

#include "cleared_matrix.h"
#include "fraction.h"
#include "native_arithmetic.h"
#include "word_fraction.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>

// numerator / denominator, for a non-zero denominator of either sign: the solver's entries.
Fraction lowest_terms(mpz_class numerator, mpz_class denominator);

// The same into f, from words or from GMP numbers.
void assign_lowest_terms(WordFraction& f, native::Wide numerator, native::Wide denominator);
void assign_lowest_terms(WordFraction& f, const mpz_class& numerator, const mpz_class& denominator);

// Magnitudes no larger than the word's largest value: the members in lowest terms then fit
// in the word whichever sign they take, and need neither wide steps nor a GMP number.
inline bool fit_the_word(native::Wide numerator, native::Wide denominator) {
    constexpr native::Wide largest = WordInteger::largest_small;
    return numerator >= -largest && numerator <= largest && denominator >= -largest &&
           denominator <= largest;
}

// The same from 64-bit words. Inline: for the small results of small matrices it is most of
// the call, and the gcd alone is left to a call of its own.
inline void assign_lowest_terms_of_words(WordFraction& f, std::int64_t numerator,
                                         std::int64_t denominator) {
    if (!fit_the_word(numerator, denominator)) {
        assign_lowest_terms(f, native::Wide{numerator}, native::Wide{denominator});
        return;
    }
    if (numerator == 0) {
        f.assign_lowest_terms_members(0, 1);
        return;
    }
    // Both magnitudes below 2^62, so negating either is safe.
    std::uint64_t n = static_cast<std::uint64_t>(numerator < 0 ? -numerator : numerator);
    std::uint64_t d = static_cast<std::uint64_t>(denominator < 0 ? -denominator : denominator);
    // A member of magnitude 1, as every integer's denominator, needs no gcd; a gcd of 1, the
    // usual case for members that do, needs no division.
    if (n != 1 && d != 1)
        if (const std::uint64_t common = native::gcd_of_words(n, d); common != 1) {
            n /= common;
            d /= common;
        }
    const auto magnitude = static_cast<std::int64_t>(n);
    f.assign_lowest_terms_members((numerator < 0) != (denominator < 0) ? -magnitude : magnitude,
                                  static_cast<std::int64_t>(d));
}
// numerator * factor / denominator for a factor prime to the denominator: the factor's part
// needs no gcd, and the numerator's gcd is taken before the multiplication lengthens it.
void assign_lowest_terms_times(WordFraction& f, const mpz_class& numerator,
                               const mpz_class& denominator, const mpz_class& factor);
// The same where `shared`, a divisor of the denominator, holds the numerator's whole gcd with
// it: the gcd is taken against `shared`, often 1 or a word where the denominator is long.
void assign_lowest_terms_times(WordFraction& f, const mpz_class& numerator,
                               const mpz_class& denominator, const mpz_class& factor,
                               const mpz_class& shared);
// A fraction native::reduced has already put in lowest terms, its sign moved to the numerator:
// no second gcd, which would cost a whole one for members that have no common factor.
void assign_reduced(WordFraction& f, native::WideFraction reduced);

// The members of a fraction when both fit in 63 bits.
std::optional<native::WideFraction> in_words(const Fraction& f);

// numerator / (left * right), for positive factors: each factor's common part with the
// numerator is taken out on its own.
void assign_lowest_terms_over_product(WordFraction& f, const mpz_class& numerator,
                                      const Integer& left, const Integer& right);
