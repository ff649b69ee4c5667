#include "shared_factors.h"

mpz_class shared_part(const mpz_class& d, const mpz_class* first, std::size_t count,
                      std::size_t stride) {
    const mpz_class modulus = abs(d);
    if (modulus == 1)
        return modulus;
    // The product modulo d keeps, of each prime of d, at least the power any one value holds
    // (a multiple of d added changes no power below d's own), so its gcd with d is a multiple
    // of every value's: a multiplication and a division a value, not a gcd.
    mpz_class product = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const mpz_class& value = first[i * stride];
        if (value == 0)
            continue;
        product *= value;
        mpz_mod(product.get_mpz_t(), product.get_mpz_t(), modulus.get_mpz_t());
        // A multiple of d shares all of it, whatever the values left.
        if (product == 0)
            return modulus;
    }
    return gcd(product, modulus);
}
