/*
 * Packs a line's denominators in order into limb-sized least common multiples, which common_part
 * then takes word gcds against; it relies on the last assign having returned true.
 */
#include "multiplier_words.h"

#include <numeric>

bool MultiplierWords::assign(const std::array<const Fraction*, max_order>& line,
                             std::size_t length) {
    count_ = 0;
    mp_limb_t group = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const mpz_srcptr denominator = line[i]->denominator.get_mpz_t();
        // A size of 1 also rules out zero, so the remainder below is defined.
        if (mpz_size(denominator) != 1)
            return false;
        // The magnitude: the multiplier is the lcm of the denominators' magnitudes.
        const mp_limb_t d = mpz_getlimbn(denominator, 0);
        if (d == 1 || group % d == 0)
            continue;
        mp_limb_t widened = 0;
        // Dividing first makes the product the lcm itself: 4 and 6 give 2 * 6 = 12. On overflow
        // the group is closed and d starts the next.
        if (__builtin_mul_overflow(group / std::gcd(group, d), d, &widened)) {
            groups_[count_++] = group;
            widened = d;
        }
        group = widened;
    }
    if (group != 1)
        groups_[count_++] = group;
    return true;
}

bool MultiplierWords::common_part(mpz_srcptr x, mpz_class& common) const {
    bool found = false;
    for (std::size_t i = 0; i < count_; ++i) {
        mp_limb_t g = mpn_gcd_1(mpz_limbs_read(x), static_cast<mp_size_t>(mpz_size(x)), groups_[i]);
        if (g == 1)
            continue;
        mpz_t part; // a view of g, which GMP reads and never frees
        mpz_roinit_n(part, &g, 1);
        // Gcds of 4 and 6 from two groups combine to 12.
        if (found)
            mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), part);
        else
            mpz_set(common.get_mpz_t(), part);
        found = true;
    }
    return found;
}
