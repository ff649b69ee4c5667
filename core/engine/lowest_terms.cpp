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

void assign_lowest_terms(Fraction& f, mpz_class numerator, const mpz_class& denominator) {
    if (numerator == 0) {
        f.numerator = 0;
        f.denominator = 1;
        return;
    }
    const mpz_class common = gcd(numerator, denominator);
    mpz_divexact(numerator.get_mpz_t(), numerator.get_mpz_t(), common.get_mpz_t());
    mpz_divexact(f.denominator.get_mpz_t(), denominator.get_mpz_t(), common.get_mpz_t());
    f.numerator.swap(numerator);
    if (f.denominator < 0) {
        mpz_neg(f.numerator.get_mpz_t(), f.numerator.get_mpz_t());
        mpz_neg(f.denominator.get_mpz_t(), f.denominator.get_mpz_t());
    }
}

namespace {

// Neither member of a reduced fraction is the most negative value, so both negate safely.
void assign_reduced(Fraction& f, native::WideFraction reduced) {
    const bool flip = reduced.denominator < 0;
    native::assign(f.numerator, flip ? -reduced.numerator : reduced.numerator);
    native::assign(f.denominator, flip ? -reduced.denominator : reduced.denominator);
}

} // namespace

void assign_lowest_terms(Fraction& f, native::Wide numerator, native::Wide denominator) {
    // A zero or a denominator of 1, the common results of integer matrices, need no gcd.
    const std::optional<native::WideFraction> reduced =
        numerator == 0     ? native::WideFraction{0, 1}
        : denominator == 1 ? native::WideFraction{numerator, 1}
                           : native::reduced(numerator, denominator);
    if (!reduced) {
        mpz_class n, d;
        native::assign(n, numerator);
        native::assign(d, denominator);
        f = lowest_terms(std::move(n), std::move(d));
        return;
    }
    assign_reduced(f, *reduced);
}

Fraction with_positive_denominator(native::WideFraction reduced) {
    Fraction f;
    assign_reduced(f, reduced);
    return f;
}

Fraction lowest_terms(native::Wide numerator, native::Wide denominator) {
    Fraction f;
    assign_lowest_terms(f, numerator, denominator);
    return f;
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

Fraction lowest_terms_over_product(mpz_class numerator, const Integer& left, const Integer& right) {
    if (numerator == 0)
        return Fraction{};
    const mpz_class left_rest = cancel(numerator, left);
    const mpz_class right_rest = cancel(numerator, right);
    return Fraction{std::move(numerator), left_rest * right_rest};
}
