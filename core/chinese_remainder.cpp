#include "chinese_remainder.h"

#include "word_size.h"

namespace {

// x += y * w for a word w, where unsigned long may be narrower than a word.
void add_product(mpz_class& x, const mpz_class& y, std::uint64_t w) {
    if constexpr (unsigned_long_holds_a_word) {
        mpz_addmul_ui(x.get_mpz_t(), y.get_mpz_t(), static_cast<unsigned long>(w));
    } else {
        mpz_class word = static_cast<unsigned long>(w >> 32);
        word <<= 32;
        word += static_cast<unsigned long>(w & 0xffffffffu);
        x += y * word;
    }
}

} // namespace

void ChineseRemainder::add(const PrimeField& field, const std::uint64_t* residues) {
    // x + m t, with t = (r - x) / m mod p, keeps every residue so far and adds r modulo p.
    const std::uint64_t inverse_modulus =
        modulus_ == 1 ? field.one() : field.inverse(field.from_integer(modulus_));
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const std::uint64_t difference =
            field.subtract(residues[i], field.from_integer(values_[i]));
        if (difference != 0)
            add_product(values_[i], modulus_,
                        field.to_word(field.multiply(difference, inverse_modulus)));
    }
    add_product(modulus_, modulus_, field.prime() - 1);
}

std::vector<mpz_class> ChineseRemainder::take_values() {
    const mpz_class half = modulus_ / 2;
    for (mpz_class& x : values_)
        if (x > half)
            x -= modulus_;
    return std::move(values_);
}
