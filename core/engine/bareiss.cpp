#include "bareiss.h"

#include "pivot.h"

namespace {

// The step's product and the previous pivot, kept for the thread so that their limbs are reused
// from call to call. The previous pivot is a copy: Gauss-Jordan's next step rewrites the entry
// it was read from.
struct StepNumbers {
    mpz_class product;
    mpz_class previous;
};
thread_local StepNumbers kept_step;

} // namespace

bool bareiss(std::vector<mpz_class>& a, std::size_t order, std::size_t width, Clearing clearing,
             bool& odd_exchanges) {
    const bool lower_only = clearing == Clearing::lower_rows;
    const mpz_ptr product = kept_step.product.get_mpz_t();
    const mpz_ptr previous = kept_step.previous.get_mpz_t();
    mpz_set_ui(previous, 1);
    odd_exchanges = false;
    for (std::size_t k = 0; k < order; ++k) {
        if (take_pivot(a.data(), width, k, order, 0, odd_exchanges) == order)
            return false;
        const mpz_srcptr pivot = a[k * width + k].get_mpz_t();
        const bool first_step = k == 0;
        for (std::size_t i = lower_only ? k + 1 : 0; i < order; ++i) {
            if (i == k)
                continue;
            const mpz_srcptr entry = a[i * width + k].get_mpz_t();
            const bool nothing_to_clear = mpz_sgn(entry) == 0;
            for (std::size_t j = lower_only ? k + 1 : 0; j < width; ++j) {
                if (j == k)
                    continue;
                const mpz_ptr x = a[i * width + j].get_mpz_t();
                const mpz_srcptr above = a[k * width + j].get_mpz_t();
                // A zero that nothing is subtracted from stays zero: most of Gauss-Jordan's
                // columns already cleared, and of the identity on the right.
                if (mpz_sgn(x) == 0 && (nothing_to_clear || mpz_sgn(above) == 0))
                    continue;
                mpz_mul(product, pivot, x);
                if (!nothing_to_clear)
                    mpz_submul(product, entry, above);
                // The first step divides by 1.
                if (first_step)
                    mpz_swap(x, product);
                else
                    mpz_divexact(x, product, previous);
            }
        }
        for (std::size_t i = lower_only ? k + 1 : 0; i < order; ++i)
            if (i != k)
                mpz_set_ui(a[i * width + k].get_mpz_t(), 0);
        mpz_set(previous, pivot);
    }
    return true;
}
