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

// The numbers the reductions on GMP work in, kept between calls so that their limbs are reused.
struct Scratch {
    mpz_class common;
    mpz_class numerator;
    mpz_class denominator;
};
thread_local Scratch scratch;

// The scratch's members, which have no common factor, into f with the sign on the numerator.
void assign_scratch(WordFraction& f) {
    if (scratch.denominator < 0) {
        mpz_neg(scratch.numerator.get_mpz_t(), scratch.numerator.get_mpz_t());
        mpz_neg(scratch.denominator.get_mpz_t(), scratch.denominator.get_mpz_t());
    }
    f.assign_lowest_terms_members(scratch.numerator, scratch.denominator);
}

// What a WordInteger keeps in its word; a value beyond would cost a GMP number of its own.
bool in_the_word(native::Wide x) {
    return x >= WordInteger::smallest_small && x <= WordInteger::largest_small;
}

} // namespace

void assign_reduced(WordFraction& f, native::WideFraction reduced) {
    // Neither member of a reduced fraction is the most negative value, so both negate safely.
    const bool flip = reduced.denominator < 0;
    const native::Wide numerator = flip ? -reduced.numerator : reduced.numerator;
    const native::Wide denominator = flip ? -reduced.denominator : reduced.denominator;
    if (in_the_word(numerator) && in_the_word(denominator)) {
        f = WordFraction::of_lowest_terms(static_cast<std::int64_t>(numerator),
                                          static_cast<std::int64_t>(denominator));
        return;
    }
    // Beyond the word, through GMP numbers into the limbs f's long members already have.
    native::assign(scratch.numerator, numerator);
    native::assign(scratch.denominator, denominator);
    f.assign_lowest_terms_members(scratch.numerator, scratch.denominator);
}

void assign_lowest_terms(WordFraction& f, native::Wide numerator, native::Wide denominator) {
    if (fit_the_word(numerator, denominator)) {
        assign_lowest_terms_of_words(f, static_cast<std::int64_t>(numerator),
                                     static_cast<std::int64_t>(denominator));
        return;
    }
    // A zero or a denominator of 1, the common results of integer matrices, need no gcd.
    if (numerator == 0) {
        f = WordFraction{};
    } else if (denominator == 1 && in_the_word(numerator)) {
        f = WordFraction(static_cast<std::int64_t>(numerator));
    } else if (denominator == 1) {
        assign_reduced(f, {numerator, 1});
    } else if (const auto reduced = native::reduced(numerator, denominator)) {
        assign_reduced(f, *reduced);
    } else {
        mpz_class n, d;
        native::assign(n, numerator);
        native::assign(d, denominator);
        assign_lowest_terms(f, n, d);
    }
}

void assign_lowest_terms(WordFraction& f, const mpz_class& numerator,
                         const mpz_class& denominator) {
    static const mpz_class one = 1;
    assign_lowest_terms_times(f, numerator, denominator, one);
}

void assign_lowest_terms_times(WordFraction& f, const mpz_class& numerator,
                               const mpz_class& denominator, const mpz_class& factor) {
    assign_lowest_terms_times(f, numerator, denominator, factor, denominator);
}

void assign_lowest_terms_times(WordFraction& f, const mpz_class& numerator,
                               const mpz_class& denominator, const mpz_class& factor,
                               const mpz_class& shared) {
    if (numerator == 0) {
        f = WordFraction{};
        return;
    }
    mpz_gcd(scratch.common.get_mpz_t(), numerator.get_mpz_t(), shared.get_mpz_t());
    if (scratch.common == 1) {
        scratch.numerator = numerator;
        scratch.denominator = denominator;
    } else {
        mpz_divexact(scratch.numerator.get_mpz_t(), numerator.get_mpz_t(),
                     scratch.common.get_mpz_t());
        mpz_divexact(scratch.denominator.get_mpz_t(), denominator.get_mpz_t(),
                     scratch.common.get_mpz_t());
    }
    if (factor != 1)
        scratch.numerator *= factor;
    assign_scratch(f);
}

std::optional<native::WideFraction> in_words(const Fraction& f) {
    const auto numerator = native::small_value(f.numerator);
    const auto denominator = native::small_value(f.denominator);
    if (!numerator || !denominator)
        return std::nullopt;
    return native::WideFraction{*numerator, *denominator};
}

namespace {

// Takes out of x its common part with a positive factor, and multiplies the denominator by
// what is left of the factor. A factor that fits in a word costs a word gcd, far cheaper than
// a GMP one.
void cancel(mpz_class& x, const Integer& factor, mpz_class& denominator) {
    if (factor.is_word() && static_cast<std::uint64_t>(factor.word) <= ULONG_MAX) {
        const auto f = static_cast<unsigned long>(factor.word);
        const unsigned long common = mpz_gcd_ui(nullptr, x.get_mpz_t(), f);
        if (common != 1)
            mpz_divexact_ui(x.get_mpz_t(), x.get_mpz_t(), common);
        denominator *= f / common;
        return;
    }
    const mpz_class value = factor.value();
    mpz_gcd(scratch.common.get_mpz_t(), x.get_mpz_t(), value.get_mpz_t());
    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), scratch.common.get_mpz_t());
    mpz_divexact(scratch.common.get_mpz_t(), value.get_mpz_t(), scratch.common.get_mpz_t());
    denominator *= scratch.common;
}

} // namespace

void assign_lowest_terms_over_product(WordFraction& f, const mpz_class& numerator,
                                      const Integer& left, const Integer& right) {
    if (numerator == 0) {
        f = WordFraction{};
        return;
    }
    scratch.numerator = numerator;
    scratch.denominator = 1;
    cancel(scratch.numerator, left, scratch.denominator);
    cancel(scratch.numerator, right, scratch.denominator);
    f.assign_lowest_terms_members(scratch.numerator, scratch.denominator);
}
