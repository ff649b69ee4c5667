#include "chinese_remainder.h"

#include "word_size.h"

#include <utility>

namespace {

// x = w for a word w, where unsigned long may be narrower than a word.
void assign(mpz_class& x, std::uint64_t w) {
    if constexpr (unsigned_long_holds_a_word) {
        x = static_cast<unsigned long>(w);
    } else {
        x = static_cast<unsigned long>(w >> 32);
        x <<= 32;
        x += static_cast<unsigned long>(w & 0xffffffffu);
    }
}

// x += y * w for a word w.
void add_product(mpz_class& x, const mpz_class& y, std::uint64_t w) {
    if constexpr (unsigned_long_holds_a_word) {
        mpz_addmul_ui(x.get_mpz_t(), y.get_mpz_t(), static_cast<unsigned long>(w));
    } else {
        mpz_class word;
        assign(word, w);
        x += y * word;
    }
}

// The values in [0, modulus) moved to their least magnitude; the modulus is odd.
std::vector<mpz_class> least_magnitudes(std::vector<mpz_class> values, const mpz_class& modulus) {
    const mpz_class half = modulus / 2;
    for (mpz_class& x : values)
        if (x > half)
            x -= modulus;
    return values;
}

// The subproduct tree of the primes: level 0 the primes, each next level the products of
// pairs of the one below (an odd one out carried up as it is), the last the whole modulus.
using Levels = std::vector<std::vector<mpz_class>>;

Levels subproducts(const std::vector<PrimeField>& fields) {
    Levels levels(1, std::vector<mpz_class>(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i)
        assign(levels[0][i], fields[i].prime());
    while (levels.back().size() > 1) {
        const std::vector<mpz_class>& below = levels.back();
        std::vector<mpz_class> above((below.size() + 1) / 2);
        for (std::size_t j = 0; j + 1 < below.size(); j += 2)
            above[j / 2] = below[j] * below[j + 1];
        if (below.size() % 2 != 0)
            above.back() = below.back();
        levels.push_back(std::move(above));
    }
    return levels;
}

// c_i = (M / m_i)^-1 mod m_i for each prime m_i of the modulus M, plain, so that the sum of
// (r_i c_i mod m_i) M / m_i has the residue r_i modulo every m_i. Down the tree, each node's
// M / M_node modulo M_node is its parent's times its sibling's product, reduced.
std::vector<std::uint64_t> cofactor_inverses(const std::vector<PrimeField>& fields,
                                             const Levels& levels) {
    std::vector<mpz_class> above(1, 1);
    for (std::size_t level = levels.size() - 1; level-- > 0;) {
        const std::vector<mpz_class>& m = levels[level];
        std::vector<mpz_class> here(m.size());
        for (std::size_t j = 0; j < m.size(); ++j) {
            if ((j ^ 1) < m.size()) {
                here[j] = above[j / 2] * m[j ^ 1];
                mpz_tdiv_r(here[j].get_mpz_t(), here[j].get_mpz_t(), m[j].get_mpz_t());
            } else {
                here[j] = above[j / 2];
            }
        }
        above = std::move(here);
    }
    std::vector<std::uint64_t> inverses(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const PrimeField& field = fields[i];
        inverses[i] = field.to_word(field.inverse(field.from_integer(above[i])));
    }
    return inverses;
}

} // namespace

void ChineseRemainder::add(const PrimeField& field, const std::uint64_t* residues) {
    fields_.push_back(field);
    residues_.insert(residues_.end(), residues, residues + count_);
    add_product(modulus_, modulus_, field.prime() - 1);
}

ChineseRemainder::Rebuild ChineseRemainder::cheaper(std::size_t count, std::size_t primes) {
    // Measured: the tree wins from 16 primes at 400 values (0.75 of the steps' time, 0.38 at
    // 920 primes), from about 24 at 16 to 36 values, only from hundreds of primes below 10
    // values (its inverses of each prime's cofactor are paid once, whatever the values), and
    // never for a single value up to 920 primes.
    return count >= 16 && primes >= 24 ? Rebuild::by_tree : Rebuild::by_steps;
}

std::vector<mpz_class> ChineseRemainder::take_values(Rebuild how) {
    return least_magnitudes(how == Rebuild::by_tree ? by_tree() : by_steps(), modulus_);
}

std::vector<mpz_class> ChineseRemainder::by_steps() const {
    std::vector<mpz_class> values(count_);
    mpz_class modulus = 1;
    for (std::size_t p = 0; p < fields_.size(); ++p) {
        // x + m t, with t = (r - x) / m mod p, keeps every residue so far and adds r modulo p.
        const PrimeField& field = fields_[p];
        const std::uint64_t* residues = residues_.data() + p * count_; // none when count_ is 0
        const std::uint64_t inverse_modulus =
            modulus == 1 ? field.one() : field.inverse(field.from_integer(modulus));
        for (std::size_t i = 0; i < count_; ++i) {
            const std::uint64_t difference =
                field.subtract(residues[i], field.from_integer(values[i]));
            if (difference != 0)
                add_product(values[i], modulus,
                            field.to_word(field.multiply(difference, inverse_modulus)));
        }
        add_product(modulus, modulus, field.prime() - 1);
    }
    return values;
}

std::vector<mpz_class> ChineseRemainder::by_tree() const {
    std::vector<mpz_class> values(count_);
    if (fields_.empty())
        return values;
    const Levels levels = subproducts(fields_);
    const std::vector<std::uint64_t> inverses = cofactor_inverses(fields_, levels);
    // Each node's sum over its primes of (r_i c_i mod m_i) M_node / m_i is its halves' sums
    // each times the other half's product, added; the root's is below (primes) M. The sums
    // keep a number a node, so that after the first value none grows again.
    Levels sums(levels.size());
    for (std::size_t level = 0; level < levels.size(); ++level)
        sums[level].resize(levels[level].size());
    for (std::size_t i = 0; i < count_; ++i) {
        for (std::size_t p = 0; p < fields_.size(); ++p)
            assign(sums[0][p], fields_[p].multiply(residues_[p * count_ + i], inverses[p]));
        for (std::size_t level = 0; level + 1 < levels.size(); ++level) {
            const std::vector<mpz_class>& m = levels[level];
            const std::vector<mpz_class>& below = sums[level];
            std::vector<mpz_class>& above = sums[level + 1];
            for (std::size_t j = 0; j + 1 < m.size(); j += 2) {
                mpz_class& sum = above[j / 2];
                mpz_mul(sum.get_mpz_t(), below[j].get_mpz_t(), m[j + 1].get_mpz_t());
                mpz_addmul(sum.get_mpz_t(), below[j + 1].get_mpz_t(), m[j].get_mpz_t());
            }
            if (m.size() % 2 != 0)
                above.back() = below.back();
        }
        mpz_tdiv_r(values[i].get_mpz_t(), sums.back()[0].get_mpz_t(), modulus_.get_mpz_t());
    }
    return values;
}
