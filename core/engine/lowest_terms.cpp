#include "lowest_terms.h"

#include <climits>
#include <utility>

Fraction lowest_terms(mpz_class numerator, mpz_class denominator) {
    if (numerator == 0)
        return Fraction{};
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Fraction f{std::move(numerator), std::move(denominator)};
    reduce_fraction(f, Bound::denominator, SignRule::by_magnitude);
    return f;
}

namespace {

WordInteger word_integer(native::Wide x) {
    if (const auto word = static_cast<std::int64_t>(x); word == x)
        return WordInteger(word);
    mpz_class number;
    native::assign(number, x);
    return WordInteger(number);
}

// Members with no common factor, the sign moved to the numerator.
WordFraction of_coprime(mpz_class& numerator, mpz_class& denominator) {
    if (denominator < 0) {
        mpz_neg(numerator.get_mpz_t(), numerator.get_mpz_t());
        mpz_neg(denominator.get_mpz_t(), denominator.get_mpz_t());
    }
    return WordFraction::of_lowest_terms(WordInteger(numerator), WordInteger(denominator));
}

// Kept between calls, so that the long entries of one result reuse their limbs.
struct Scratch {
    mpz_class common;
    mpz_class denominator;
};
thread_local Scratch scratch;

} // namespace

WordFraction of_reduced(native::WideFraction reduced) {
    // Neither member of a reduced fraction is the most negative value, so both negate safely.
    const bool flip = reduced.denominator < 0;
    return WordFraction::of_lowest_terms(
        word_integer(flip ? -reduced.numerator : reduced.numerator),
        word_integer(flip ? -reduced.denominator : reduced.denominator));
}

WordFraction in_lowest_terms(native::Wide numerator, native::Wide denominator) {
    // A zero or a denominator of 1, the common results of integer matrices, need no gcd.
    if (numerator == 0)
        return WordFraction{};
    if (denominator == 1)
        return WordFraction(word_integer(numerator));
    if (const auto reduced = native::reduced(numerator, denominator))
        return of_reduced(*reduced);
    mpz_class n, d;
    native::assign(n, numerator);
    native::assign(d, denominator);
    return in_lowest_terms(std::move(n), d);
}

WordFraction in_lowest_terms(mpz_class numerator, const mpz_class& denominator) {
    static const mpz_class one = 1;
    return in_lowest_terms_times(std::move(numerator), denominator, one);
}

WordFraction in_lowest_terms_times(mpz_class numerator, const mpz_class& denominator,
                                   const mpz_class& factor) {
    if (numerator == 0)
        return WordFraction{};
    mpz_gcd(scratch.common.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    mpz_divexact(numerator.get_mpz_t(), numerator.get_mpz_t(), scratch.common.get_mpz_t());
    mpz_divexact(scratch.denominator.get_mpz_t(), denominator.get_mpz_t(),
                 scratch.common.get_mpz_t());
    if (factor != 1)
        numerator *= factor;
    return of_coprime(numerator, scratch.denominator);
}

std::optional<native::WideFraction> in_words(const Fraction& f) {
    const auto numerator = native::small_value(f.numerator);
    const auto denominator = native::small_value(f.denominator);
    if (!numerator || !denominator)
        return std::nullopt;
    return native::WideFraction{*numerator, *denominator};
}

namespace {

// Takes out of x its common part with a positive factor, and returns what is left of the
// factor. A factor that fits in a word costs a word gcd, far cheaper than a GMP one.
mpz_class cancel(mpz_class& x, const Integer& factor) {
    if (factor.is_word() && static_cast<std::uint64_t>(factor.word) <= ULONG_MAX) {
        const auto f = static_cast<unsigned long>(factor.word);
        const unsigned long common = mpz_gcd_ui(nullptr, x.get_mpz_t(), f);
        if (common != 1)
            mpz_divexact_ui(x.get_mpz_t(), x.get_mpz_t(), common);
        return f / common;
    }
    const mpz_class value = factor.value();
    mpz_class common = gcd(x, value);
    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), common.get_mpz_t());
    return value / common;
}

} // namespace

WordFraction in_lowest_terms_over_product(mpz_class numerator, const Integer& left,
                                          const Integer& right) {
    if (numerator == 0)
        return WordFraction{};
    const mpz_class left_rest = cancel(numerator, left);
    const mpz_class right_rest = cancel(numerator, right);
    return WordFraction::of_lowest_terms(WordInteger(numerator),
                                         WordInteger(mpz_class(left_rest * right_rest)));
}
