#include "prime_field.h"

#include <algorithm>
#include <deque>
#include <type_traits>

namespace {

// 2^64 mod p doubled `times` times.
std::uint64_t doubled(std::uint64_t value, int times, std::uint64_t prime) {
    for (int i = 0; i < times; ++i) {
        value <<= 1; // no overflow: value < p < 2^62
        if (value >= prime)
            value -= prime;
    }
    return value;
}

// Miller-Rabin with bases known to decide every number below 2^64.
bool is_prime(std::uint64_t n) {
    for (std::uint64_t small : {3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u})
        if (n % small == 0)
            return n == small;
    const PrimeField field(n);
    std::uint64_t odd_part = n - 1;
    int twos = 0;
    while (odd_part % 2 == 0) {
        odd_part /= 2;
        ++twos;
    }
    const std::uint64_t minus_one = field.negate(field.one());
    for (std::uint64_t base : {2u, 325u, 9375u, 28178u, 450775u, 9780504u, 1795265022u}) {
        std::uint64_t x = field.power(field.from_word(base % n), odd_part);
        if (x == 0 || x == field.one() || x == minus_one)
            continue;
        bool witness = true;
        for (int i = 1; i < twos && witness; ++i) {
            x = field.multiply(x, x);
            witness = x != minus_one;
        }
        if (witness)
            return false;
    }
    return true;
}

} // namespace

PrimeField::PrimeField(std::uint64_t prime) : prime_(prime) {
    // Newton's iteration doubles the correct low bits of p^-1 mod 2^64 each time.
    std::uint64_t inverse = prime;
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - prime * inverse;
    inverse_of_prime_ = inverse;
    one_ = (0 - prime) % prime;
    quotient_of_power_ = (0 - one_) / prime; // 2^64 - one_ is a multiple of p
    r_squared_ = doubled(one_, 64, prime);
    limb_base_ = doubled(one_, GMP_NUMB_BITS, prime);
    word_powers_[0] = r_squared_;
    for (std::size_t i = 1; i < block_words; ++i)
        word_powers_[i] = multiply(word_powers_[i - 1], r_squared_); // times 2^64
}

std::uint64_t PrimeField::power(std::uint64_t a, std::uint64_t exponent) const {
    std::uint64_t result = one_;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = multiply(result, a);
        a = multiply(a, a);
    }
    return result;
}

std::uint64_t PrimeField::inverse(std::uint64_t a) const {
#if FRACMAT_WIDE_PRODUCTS
    return power(a, prime_ - 2);
#else
    // Where a product's high half takes four 32-bit products, powering's hundred or so
    // products cost more than Euclid's forty or so word divisions. The plain inverse of
    // a = x 2^64 is x^-1 2^-64; two products by 2^128 in form bring it to x^-1 2^64.
    std::uint64_t remainder = prime_, next_remainder = a;
    std::int64_t coefficient = 0, next_coefficient = 1; // of a, modulo p, below p in magnitude
    while (next_remainder != 0) {
        const std::uint64_t quotient = remainder / next_remainder;
        const std::uint64_t left = remainder - quotient * next_remainder;
        remainder = next_remainder;
        next_remainder = left;
        const std::int64_t next =
            coefficient - static_cast<std::int64_t>(quotient) * next_coefficient;
        coefficient = next_coefficient;
        next_coefficient = next;
    }
    const auto plain = static_cast<std::uint64_t>(
        coefficient < 0 ? coefficient + static_cast<std::int64_t>(prime_) : coefficient);
    return multiply(multiply(plain, r_squared_), r_squared_);
#endif
}

std::uint64_t PrimeField::dot(const std::uint64_t* x, const std::uint64_t* y, std::size_t y_stride,
                              std::size_t length) const {
    std::uint64_t sum = 0;
    // Products stay below 2^124, so sixteen of them add up in 128 bits before one reduction:
    // high * 2^64 + low over 2^64 is high + low / 2^64.
    for (std::size_t start = 0; start < length; start += 16) {
        const std::size_t end = std::min(length, start + 16);
#if FRACMAT_WIDE_PRODUCTS
        __extension__ using Wide = unsigned __int128;
        Wide products = 0;
        for (std::size_t i = start; i < end; ++i)
            products += static_cast<Wide>(x[i]) * y[i * y_stride];
        const auto high = static_cast<std::uint64_t>(products >> 64);
        const auto low = static_cast<std::uint64_t>(products);
#else
        // The 128-bit sum in two words, each high half from 32-bit products: a 128-bit
        // product is a library call in WebAssembly, and a reduction a term costs a second
        // high half.
        std::uint64_t low = 0, high = 0;
        for (std::size_t i = start; i < end; ++i) {
            const std::uint64_t product = x[i] * y[i * y_stride];
            low += product;
            high += high_product(x[i], y[i * y_stride]) + static_cast<std::uint64_t>(low < product);
        }
#endif
        sum = add(sum, add(multiply(high, one_), multiply(low, 1)));
    }
    return sum;
}

namespace {

// The sum of up to four products of a word and a power below 2^62, as low and high words.
struct ProductSum {
    std::uint64_t low, high;
};
ProductSum sum_of_products(const std::uint64_t* words, const std::uint64_t* powers,
                           std::size_t count) {
#if FRACMAT_WIDE_PRODUCTS
    __extension__ using Wide = unsigned __int128;
    Wide sum = 0;
    if (count == 4) {
        // Four products at once, no loop to wait on.
        sum = static_cast<Wide>(words[0]) * powers[0] + static_cast<Wide>(words[1]) * powers[1] +
              static_cast<Wide>(words[2]) * powers[2] + static_cast<Wide>(words[3]) * powers[3];
    } else {
        for (std::size_t i = 0; i < count; ++i)
            sum += static_cast<Wide>(words[i]) * powers[i];
    }
    return {static_cast<std::uint64_t>(sum), static_cast<std::uint64_t>(sum >> 64)};
#else
    std::uint64_t low = 0, high = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t product = words[i] * powers[i];
        low += product;
        high += PrimeField::high_product(words[i], powers[i]) +
                static_cast<std::uint64_t>(low < product);
    }
    return {low, high};
#endif
}

} // namespace

std::uint64_t PrimeField::from_block(const std::uint64_t* words, std::size_t count) const {
    // Four products of a word and a power below p add up to less than 4 p 2^64 < 2^128: the
    // sum's high word, below 4p, is reduced by two subtractions, and the whole by one
    // Montgomery reduction, which takes off the powers' extra 2^64.
    std::uint64_t sum = 0;
    for (std::size_t start = 0; start < count; start += 4) {
        auto [low, high] = sum_of_products(words + start, &word_powers_[start],
                                           std::min<std::size_t>(count - start, 4));
        high = high >= 2 * prime_ ? high - 2 * prime_ : high;
        high = high >= prime_ ? high - prime_ : high;
        sum = add(sum, reduce(low, high));
    }
    return sum;
}

std::uint64_t PrimeField::from_integer(const mpz_class& x) const {
    const mpz_srcptr z = x.get_mpz_t();
    std::uint64_t result = 0;
    if constexpr (std::is_same_v<mp_limb_t, std::uint64_t>) {
        result = from_words(mpz_limbs_read(z), mpz_size(z));
    } else {
        for (std::size_t i = mpz_size(z); i-- > 0;) {
            const std::uint64_t limb = mpz_getlimbn(z, static_cast<mp_size_t>(i));
            result = add(multiply(result, limb_base_), multiply(limb, r_squared_));
        }
    }
    return mpz_sgn(z) < 0 ? negate(result) : result;
}

const PrimeField& engine_field(std::size_t index) {
    // A deque keeps the fields where they are while it grows.
    thread_local std::deque<PrimeField> fields;
    while (fields.size() <= index) {
        std::uint64_t candidate =
            fields.empty() ? (std::uint64_t{1} << 62) - 1 : fields.back().prime() - 2;
        while (!is_prime(candidate))
            candidate -= 2;
        fields.emplace_back(candidate);
    }
    return fields[index];
}
