#include "native_arithmetic.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <type_traits>

namespace native {

namespace {

constexpr int word_bits = 64;

UnsignedWide magnitude(Wide x) {
    return x < 0 ? 0 - static_cast<UnsignedWide>(x) : static_cast<UnsignedWide>(x);
}

bool fits_in_64_bits(UnsignedWide x) {
    if constexpr (sizeof(UnsignedWide) > sizeof(std::uint64_t))
        return (x >> word_bits) == 0;
    else
        return true;
}

int trailing_zeros(UnsignedWide x) {
    const auto low = static_cast<std::uint64_t>(x);
    if constexpr (sizeof(UnsignedWide) > sizeof(std::uint64_t))
        if (low == 0)
            return word_bits + std::countr_zero(static_cast<std::uint64_t>(x >> word_bits));
    return std::countr_zero(low);
}

// One step of the binary gcd of two odd numbers, given their difference a - b: the larger is
// replaced by the difference with its factors of two removed. Both differences are formed and
// the larger chosen by conditional moves, since a branch on it would be mispredicted half the
// time; the zeros are counted on a - b, which has as many as b - a, so that the count runs
// beside the choice, not after it.
template <typename Unsigned> void odd_gcd_step(Unsigned& a, Unsigned& b, Unsigned difference) {
    const Unsigned negated = b - a;
    const int zeros = trailing_zeros(difference);
    const bool less = a < b;
    b = less ? a : b;
    a = (less ? negated : difference) >> zeros;
}

// The loop ends on the difference the next step needs anyway, a zero flag of the subtraction,
// where a test of a != b would be a comparison of its own on the step's chain.
std::uint64_t odd_gcd(std::uint64_t a, std::uint64_t b) {
    for (std::uint64_t difference = a - b; difference != 0; difference = a - b)
        odd_gcd_step(a, b, difference);
    return a;
}

// Wide steps only while a member needs them; a member far larger than the other is brought
// down by one division first.
UnsignedWide gcd(UnsignedWide a, UnsignedWide b) {
    if (fits_in_64_bits(a | b))
        return gcd_of_words(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    const int shift = std::min(trailing_zeros(a), trailing_zeros(b));
    a >>= trailing_zeros(a);
    b >>= trailing_zeros(b);
    while (!fits_in_64_bits(a) || !fits_in_64_bits(b)) {
        if (a == b)
            return a << shift;
        if (fits_in_64_bits(a) || fits_in_64_bits(b)) {
            // gcd(large, small) = gcd(small, large mod small), and small is odd.
            UnsignedWide& large = a > b ? a : b;
            const UnsignedWide small = a > b ? b : a;
            large %= small;
            if (large == 0)
                return small << shift;
            large >>= trailing_zeros(large);
            break;
        }
        odd_gcd_step(a, b, a - b);
    }
    return static_cast<UnsignedWide>(
               odd_gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)))
           << shift;
}

// Magnitude and value both fit: the most negative int64 is left out.
bool fits_in_int64(Wide x) {
    return x > std::numeric_limits<std::int64_t>::min() &&
           x <= std::numeric_limits<std::int64_t>::max();
}

} // namespace

// Both members in 64 bits, the usual case: no wide shift or count of zeros at all.
std::uint64_t gcd_of_words(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0)
        return a | b;
    const int shift = std::countr_zero(a | b);
    return odd_gcd(a >> std::countr_zero(a), b >> std::countr_zero(b)) << shift;
}

void assign(mpz_class& target, Wide value) {
    // mpz_set_si takes a long, which is 32 bits on Windows and WebAssembly.
    using Long = std::conditional_t<unsigned_long_holds_a_word, long, std::int32_t>;
    if (value >= std::numeric_limits<Long>::min() && value <= std::numeric_limits<Long>::max()) {
        mpz_set_si(target.get_mpz_t(), static_cast<long>(value));
        return;
    }
    UnsignedWide rest = magnitude(value);
    std::uint64_t words[sizeof(UnsignedWide) / sizeof(std::uint64_t)];
    for (std::uint64_t& word : words) {
        word = static_cast<std::uint64_t>(rest);
        if constexpr (sizeof(UnsignedWide) > sizeof(std::uint64_t))
            rest >>= word_bits;
    }
    mpz_import(target.get_mpz_t(), std::size(words), -1, sizeof(std::uint64_t), 0, 0, words);
    if (value < 0)
        mpz_neg(target.get_mpz_t(), target.get_mpz_t());
}

std::optional<Wide> product(std::initializer_list<Wide> factors) {
    Wide result = 1;
    for (const Wide factor : factors)
        if (__builtin_mul_overflow(result, factor, &result))
            return std::nullopt;
    return result;
}

std::optional<WideFraction> reduced(Wide numerator, Wide denominator) {
    constexpr Wide lowest = std::numeric_limits<Wide>::min();
    if (numerator == lowest || denominator == lowest)
        return std::nullopt;
    const UnsignedWide divisor = gcd(magnitude(numerator), magnitude(denominator));
    if (divisor <= 1)
        return WideFraction{numerator, denominator};
    // 64-bit division is several times faster than the wide one, and usually enough.
    if (fits_in_int64(numerator) && fits_in_int64(denominator)) {
        const auto d = static_cast<std::int64_t>(divisor);
        return WideFraction{static_cast<std::int64_t>(numerator) / d,
                            static_cast<std::int64_t>(denominator) / d};
    }
    const auto d = static_cast<Wide>(divisor);
    return WideFraction{numerator / d, denominator / d};
}

} // namespace native
