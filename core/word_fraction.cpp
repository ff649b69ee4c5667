/*
 * Adds, subtracts, multiplies and writes out fractions of word integers. The operators work out an
 * unreduced numerator and denominator and pass both through the reduction, which restores the
 * single form that memberwise equality relies on. Two other entries take members as given and
 * leave that form to the caller.
 */
#include "word_fraction.h"

WordFraction WordFraction::lowest_terms(const WordInteger& numerator,
                                        const WordInteger& denominator) {
    WordFraction result;
    // Zero keeps the default 0/1 whatever the denominator was, so 0/-5 equals every other zero.
    if (numerator.is_zero())
        return result;
    const WordInteger divisor = gcd(numerator, denominator);
    // The divisor takes the denominator's sign, which moves a minus to the numerator: 6/-4 has
    // divisor 2, is divided by -2 and becomes -3/2.
    const bool negate = denominator.sign() < 0;
    result.numerator_ = divide_exact(numerator, negate ? -divisor : divisor);
    result.denominator_ = divide_exact(denominator, negate ? -divisor : divisor);
    return result;
}

WordFraction WordFraction::lowest_terms(const Fraction& f) {
    return lowest_terms(WordInteger(f.numerator), WordInteger(f.denominator));
}

WordFraction WordFraction::of_lowest_terms(WordInteger numerator, WordInteger denominator) {
    // Nothing is checked here: 2/4 taken as it is would compare unequal to 1/2.
    WordFraction result;
    result.numerator_ = std::move(numerator);
    result.denominator_ = std::move(denominator);
    return result;
}

void WordFraction::assign_lowest_terms_members(const mpz_class& numerator,
                                               const mpz_class& denominator) {
    numerator_.assign(numerator);
    denominator_.assign(denominator);
}

void WordFraction::assign_to(Fraction& target) const {
    numerator_.assign_to(target.numerator);
    denominator_.assign_to(target.denominator);
}

std::string WordFraction::text() const {
    if (numerator_.is_zero())
        return "0";
    if (denominator_ == 1)
        return numerator_.text();
    return numerator_.text() + "/" + denominator_.text();
}

WordFraction operator+(const WordFraction& a, const WordFraction& b) {
    // For 1/6 + 1/4 this gives (4 + 6)/24, which reduces by 2 to 5/12.
    return WordFraction::lowest_terms(a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
                                      a.denominator_ * b.denominator_);
}

WordFraction operator-(const WordFraction& a, const WordFraction& b) {
    return WordFraction::lowest_terms(a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_,
                                      a.denominator_ * b.denominator_);
}

WordFraction operator*(const WordFraction& a, const WordFraction& b) {
    return WordFraction::lowest_terms(a.numerator_ * b.numerator_, a.denominator_ * b.denominator_);
}
