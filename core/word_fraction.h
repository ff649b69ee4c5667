// A fraction of two WordIntegers, always in lowest terms with a positive denominator (zero is
// 0/1), so that small results cost no allocation and equal values have equal members.
#pragma once

#include "fraction.h"
#include "word_integer.h"

#include <cstdint>
#include <string>

class WordFraction {
  public:
    WordFraction() = default;
    WordFraction(WordInteger integer) : numerator_(std::move(integer)) {} // NOLINT: as integers
    // numerator / denominator in lowest terms; the denominator must not be zero.
    static WordFraction lowest_terms(const WordInteger& numerator, const WordInteger& denominator);
    static WordFraction lowest_terms(const Fraction& f);
    // Members already in lowest terms with a positive denominator, taken as they are: a
    // second gcd would cost a whole one for members with no common factor.
    static WordFraction of_lowest_terms(WordInteger numerator, WordInteger denominator);
    // The same into this fraction, reusing the GMP numbers its long members already have.
    void assign_lowest_terms_members(const mpz_class& numerator, const mpz_class& denominator);
    void assign_lowest_terms_members(std::int64_t numerator, std::int64_t denominator) {
        numerator_ = numerator;
        denominator_ = denominator;
    }

    const WordInteger& numerator() const { return numerator_; }
    const WordInteger& denominator() const { return denominator_; }
    bool is_zero() const { return numerator_.is_zero(); }

    // Into the caller's fraction, reusing the limbs its members already have.
    void assign_to(Fraction& target) const;
    // The text fraction_text gives for the same members.
    std::string text() const;

    friend bool operator==(const WordFraction& a, const WordFraction& b) = default;
    friend WordFraction operator+(const WordFraction& a, const WordFraction& b);
    friend WordFraction operator-(const WordFraction& a, const WordFraction& b);
    friend WordFraction operator*(const WordFraction& a, const WordFraction& b);

  private:
    WordInteger numerator_;
    WordInteger denominator_ = 1;
};

// The same text, so that text of either kind of fraction is written alike.
inline std::string fraction_text(const WordFraction& f) {
    return f.text();
}
