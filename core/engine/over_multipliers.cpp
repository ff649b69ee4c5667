#include "over_multipliers.h"

#include "native_arithmetic.h"

#include <climits>
#include <cstdint>

namespace {

// Kept for the thread, so that their limbs are reused from call to call.
struct OverMultipliers {
    mpz_class common;
    mpz_class rest;
    mpz_class denominator;
};
thread_local OverMultipliers kept;

} // namespace

void assign_over_multipliers(WordFraction& out, mpz_class& determinant,
                             const std::vector<Integer>& multipliers) {
    if (determinant == 0) {
        out = WordFraction{};
        return;
    }
    // One gcd a multiplier suffices: dividing both by their gcd leaves, for each prime, its
    // power in one of the two at most, so what is left of the multiplier is prime to what is
    // left of the determinant, and stays so as the other multipliers divide it further.
    const mpz_ptr d = determinant.get_mpz_t();
    const mpz_ptr denominator = kept.denominator.get_mpz_t();
    mpz_set_ui(denominator, 1);
    for (const Integer& multiplier : multipliers) {
        if (multiplier.is_word() && static_cast<std::uint64_t>(multiplier.word) <= ULONG_MAX) {
            const auto m = static_cast<unsigned long>(multiplier.word);
            if (m == 1)
                continue;
            const unsigned long common = mpz_gcd_ui(nullptr, d, m);
            if (common != 1)
                mpz_divexact_ui(d, d, common);
            mpz_mul_ui(denominator, denominator, m / common);
            continue;
        }
        if (multiplier.is_word())
            native::assign(kept.rest, multiplier.word);
        else
            kept.rest = *multiplier.number;
        const mpz_ptr rest = kept.rest.get_mpz_t();
        mpz_gcd(kept.common.get_mpz_t(), d, rest);
        if (kept.common != 1) {
            mpz_divexact(d, d, kept.common.get_mpz_t());
            mpz_divexact(rest, rest, kept.common.get_mpz_t());
        }
        mpz_mul(denominator, denominator, rest);
    }
    out.assign_lowest_terms_members(determinant, kept.denominator);
}
