/*
 * Builds the looping operations modulo p from the header's single-step add and multiply, which
 * take and return residues below p. The constructor prepares the limb base that from_integer uses
 * to fold in integers longer than a word.
 */
#include "prime_field.h"

#if FRACMAT_FLOAT_PRIMES

PrimeField::PrimeField(std::uint64_t prime)
    : prime_(prime), inverse_of_prime_(1.0 / static_cast<double>(prime)) {
    std::uint64_t base = 1;
    // Doubling modulo p reaches 2^GMP_NUMB_BITS without a shift that could overflow the word.
    for (int i = 0; i < GMP_NUMB_BITS; ++i)
        base = add(base, base);
    limb_base_ = base;
}

std::uint64_t PrimeField::power(std::uint64_t a, std::uint64_t exponent) const {
    std::uint64_t result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = multiply(result, a);
        a = multiply(a, a);
    }
    return result;
}

std::uint64_t PrimeField::inverse(std::uint64_t a) const {
    // By Fermat a^(p-2) * a = 1, so p must be prime: modulo 7, 3 gives 3^5 = 5. Zero gives 0.
    return power(a, prime_ - 2);
}

std::uint64_t PrimeField::dot(const std::uint64_t* x, const std::uint64_t* y, std::size_t y_stride,
                              std::size_t length) const {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum = add(sum, multiply(x[i], y[i * y_stride]));
    return sum;
}

std::uint64_t PrimeField::from_integer(const mpz_class& x) const {
    const mpz_srcptr z = x.get_mpz_t();
    std::uint64_t result = 0;
    if constexpr (GMP_NUMB_BITS == 64) {
        if (mpz_size(z) != 0)
            result = mpn_mod_1(mpz_limbs_read(z), static_cast<mp_size_t>(mpz_size(z)),
                               static_cast<mp_limb_t>(prime_));
    } else {
        for (std::size_t i = mpz_size(z); i-- > 0;)
            result = add(multiply(result, limb_base_),
                         from_word(mpz_getlimbn(z, static_cast<mp_size_t>(i))));
    }
    // The limbs hold only the magnitude, so the sign comes last: -10 modulo 7 goes to 3, then 4.
    return mpz_sgn(z) < 0 ? negate(result) : result;
}

#endif
