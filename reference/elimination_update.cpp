// The elimination step is where the references spend their time, and the tests and the fuzz
// targets run them on every matrix they check. With b/v formed once per row,
// t - (b/v) p = (kept tn pd - taken pn td) / (kept td pd), which is the update's numerator and
// denominator divided by the positive common factor of kept and taken: the same value, the
// same sign in the denominator, and so the same members once reduced. Where the members fit in
// 64 bits the products mostly fit in 128, and native arithmetic does the work without the
// big-integer calls; larger values go through GMP with scratch numbers that keep their storage
// from one update to the next.
#include "elimination_update.h"

#include "native_arithmetic.h"

using native::Wide;

namespace {

// The update in native arithmetic, or nothing when a member or an intermediate does not fit.
// The zero test comes before the denominator is formed, as in the big-integer form.
std::optional<native::WideFraction> native_update(std::int64_t kept, std::int64_t taken,
                                                  const Fraction& t, const Fraction& p) {
    const auto tn = native::small_value(t.numerator), td = native::small_value(t.denominator);
    const auto pn = native::small_value(p.numerator), pd = native::small_value(p.denominator);
    if (!tn || !td || !pn || !pd)
        return std::nullopt;
    const auto left = native::product({kept, *tn, *pd});
    const auto right = native::product({taken, *pn, *td});
    Wide numerator;
    if (!left || !right || __builtin_sub_overflow(*left, *right, &numerator))
        return std::nullopt;
    if (numerator == 0)
        return native::WideFraction{0, 1};
    const auto denominator = native::product({kept, *td, *pd});
    if (!denominator)
        return std::nullopt;
    return native::reduced(numerator, *denominator);
}

struct Scratch {
    mpz_class numerator;
    mpz_class denominator;
};

void big_update(const mpz_class& kept, const mpz_class& taken, Fraction& t, const Fraction& p) {
    thread_local Scratch scratch;
    const mpz_ptr numerator = scratch.numerator.get_mpz_t();
    const mpz_ptr denominator = scratch.denominator.get_mpz_t();
    mpz_mul(numerator, kept.get_mpz_t(), t.numerator.get_mpz_t());
    mpz_mul(numerator, numerator, p.denominator.get_mpz_t());
    mpz_mul(denominator, taken.get_mpz_t(), p.numerator.get_mpz_t());
    mpz_mul(denominator, denominator, t.denominator.get_mpz_t());
    mpz_sub(numerator, numerator, denominator);
    if (mpz_sgn(numerator) == 0) {
        t.numerator = 0;
        t.denominator = 1;
        return;
    }
    mpz_mul(denominator, kept.get_mpz_t(), t.denominator.get_mpz_t());
    mpz_mul(denominator, denominator, p.denominator.get_mpz_t());
    // Swapping hands t's old storage to the scratch numbers for the next update.
    mpz_swap(t.numerator.get_mpz_t(), numerator);
    mpz_swap(t.denominator.get_mpz_t(), denominator);
    reduce_fraction(t, Bound::numerator, SignRule::by_magnitude);
}

// kept / taken over their greatest common divisor in native arithmetic, when everything fits.
std::optional<native::WideFraction> native_factor(const Fraction& b, const Fraction& pivot) {
    const auto bn = native::small_value(b.numerator), bd = native::small_value(b.denominator);
    const auto vn = native::small_value(pivot.numerator);
    const auto vd = native::small_value(pivot.denominator);
    if (!bn || !bd || !vn || !vd)
        return std::nullopt;
    const auto kept = native::product({*vn, *bd});
    const auto taken = native::product({*bn, *vd});
    if (!kept || !taken)
        return std::nullopt;
    return native::reduced(*kept, *taken);
}

} // namespace

EliminationStep::EliminationStep(const Fraction& b, const Fraction& pivot) {
    if (const auto factor = native_factor(b, pivot)) {
        native::assign(kept_, factor->numerator);
        native::assign(taken_, factor->denominator);
    } else {
        kept_ = pivot.numerator * b.denominator;
        taken_ = b.numerator * pivot.denominator;
        const mpz_class common = gcd(kept_, taken_);
        if (common > 1) {
            mpz_divexact(kept_.get_mpz_t(), kept_.get_mpz_t(), common.get_mpz_t());
            mpz_divexact(taken_.get_mpz_t(), taken_.get_mpz_t(), common.get_mpz_t());
        }
    }
    small_kept_ = native::small_value(kept_);
    small_taken_ = native::small_value(taken_);
}

void EliminationStep::apply(Fraction& t, const Fraction& p) const {
    if (small_kept_ && small_taken_)
        if (const auto result = native_update(*small_kept_, *small_taken_, t, p)) {
            native::assign(t.numerator, result->numerator);
            native::assign(t.denominator, result->denominator);
            return;
        }
    big_update(kept_, taken_, t, p);
}

Fraction elimination_update(const Fraction& t, const Fraction& b, const Fraction& pivot,
                            const Fraction& p) {
    Fraction result = t;
    EliminationStep(b, pivot).apply(result, p);
    return result;
}
