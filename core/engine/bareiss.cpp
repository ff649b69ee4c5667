#include "bareiss.h"

#include "pivot.h"

bool bareiss(std::vector<mpz_class>& a, std::size_t order, std::size_t width, Clearing clearing,
             bool& odd_exchanges) {
    const bool lower_only = clearing == Clearing::lower_rows;
    mpz_class previous = 1, product, other;
    odd_exchanges = false;
    for (std::size_t k = 0; k < order; ++k) {
        if (take_pivot(a.data(), width, k, order, 0, odd_exchanges) == order)
            return false;
        const mpz_class& pivot = a[k * width + k];
        for (std::size_t i = lower_only ? k + 1 : 0; i < order; ++i) {
            if (i == k)
                continue;
            const mpz_class& entry = a[i * width + k];
            for (std::size_t j = lower_only ? k + 1 : 0; j < width; ++j) {
                if (j == k)
                    continue;
                mpz_class& x = a[i * width + j];
                mpz_mul(product.get_mpz_t(), pivot.get_mpz_t(), x.get_mpz_t());
                mpz_mul(other.get_mpz_t(), entry.get_mpz_t(), a[k * width + j].get_mpz_t());
                mpz_sub(product.get_mpz_t(), product.get_mpz_t(), other.get_mpz_t());
                mpz_divexact(x.get_mpz_t(), product.get_mpz_t(), previous.get_mpz_t());
            }
        }
        for (std::size_t i = lower_only ? k + 1 : 0; i < order; ++i)
            if (i != k)
                a[i * width + k] = 0;
        previous = pivot;
    }
    return true;
}
