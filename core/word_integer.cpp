/*
 * Stores an integer in one 64-bit word, either as the value shifted left by one with the lowest
 * bit clear, or as a pointer to an owned GMP number with that bit set. Operators try native
 * arithmetic on two small values first and otherwise run a GMP function on read-only operands.
 * Results that fit the word are always brought back to the small form. Equality depends on this,
 * since each value then has just one representation.
 */
#include "word_integer.h"
#include "native_arithmetic.h"

#include <cstring>
#include <numeric>
#include <optional>

namespace {

// 1 with 64-bit limbs, 2 with 32-bit ones; the shifts by a limb's width are compiled in only for
// the latter, because shifting a 64-bit word by 64 is undefined.
constexpr int limbs_in_a_word = 64 / GMP_NUMB_BITS;

// The tag bit leaves 63 bits for a signed value, so the range runs from -2^62 to 2^62 - 1.
bool in_small_range(std::int64_t value) {
    return value >= WordInteger::smallest_small && value <= WordInteger::largest_small;
}

// The value when it fits in the word, read from the limbs without a conversion that assumes
// how wide a long is (32 bits on Windows).
std::optional<std::int64_t> small_of(mpz_srcptr value) {
    const std::size_t size = mpz_size(value);
    if (size > static_cast<std::size_t>(limbs_in_a_word))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (std::size_t i = size; i-- > 0;) {
        if constexpr (limbs_in_a_word > 1)
            magnitude <<= GMP_NUMB_BITS;
        magnitude |= mpz_getlimbn(value, static_cast<mp_size_t>(i));
    }
    // The bound is one past the largest small value because 2^62 is the magnitude of the smallest,
    // -2^62. A positive 2^62 passes here and is turned away by the later test.
    if (magnitude > static_cast<std::uint64_t>(WordInteger::largest_small) + 1)
        return std::nullopt;
    const std::int64_t signed_magnitude = static_cast<std::int64_t>(magnitude);
    if (mpz_sgn(value) < 0)
        return -signed_magnitude;
    if (magnitude > static_cast<std::uint64_t>(WordInteger::largest_small))
        return std::nullopt;
    return signed_magnitude;
}

// The struct's alignment keeps the lowest bit of its address zero, which leaves that bit free for
// the tag. Whoever receives the pointer owns it and must both clear and delete it.
mpz_ptr new_gmp_number() {
    auto* number = new __mpz_struct;
    mpz_init(number);
    return number;
}

} // namespace

// Either integer as a GMP number, read only: a large one is its own, a small one a view of
// limbs on the stack, so that mixing the two costs no allocation.
class WordInteger::Operand {
  public:
    Operand(std::uint64_t magnitude, bool negative) {
        // Counts the limbs in use: zero leaves the size at 0, which is GMP's form of zero, and a
        // negative size marks a negative number.
        int size = 0;
        for (; magnitude != 0; ++size) {
            limbs_[size] = static_cast<mp_limb_t>(magnitude);
            if constexpr (limbs_in_a_word > 1)
                magnitude >>= GMP_NUMB_BITS;
            else
                magnitude = 0;
        }
        value_ = mpz_roinit_n(view_, limbs_, negative ? -size : size);
    }
    explicit Operand(std::int64_t value) : Operand(native::word_magnitude(value), value < 0) {}
    // A large integer first builds a view of zero and then points at the number x owns, so x must
    // outlive the operand and stay unchanged meanwhile.
    explicit Operand(const WordInteger& x) : Operand(x.is_small() ? x.small_value() : 0) {
        if (!x.is_small())
            value_ = x.large();
    }
    // The view points into this object's own limbs, so a copied operand would still refer to the
    // original's.
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    mpz_srcptr get() const { return value_; }

  private:
    mp_limb_t limbs_[limbs_in_a_word] = {};
    mpz_t view_;
    mpz_srcptr value_;
};

// Takes magnitudes that a signed word may not hold. The gcd of -2^62 and 0 is 2^62, one past the
// small range, and so becomes a GMP number.
WordInteger WordInteger::from_magnitude(std::uint64_t magnitude) {
    WordInteger result;
    if (magnitude <= static_cast<std::uint64_t>(largest_small)) {
        result.set(static_cast<std::int64_t>(magnitude));
        return result;
    }
    const Operand value(magnitude, false);
    result.set(value.get());
    return result;
}

WordInteger::WordInteger(const WordInteger& other) : word_(other.word_) {
    // The copied word of a large value is still the other's pointer. It must be replaced by a
    // number of its own, or both objects would free the same one.
    if (!other.is_small())
        set(other.large());
}

WordInteger& WordInteger::operator=(const WordInteger& other) {
    if (this == &other)
        return *this;
    if (other.is_small()) {
        release();
        word_ = other.word_;
    } else if (!is_small()) {
        mpz_set(large(), other.large()); // reuses the limbs this one already has
    } else {
        set(other.large());
    }
    return *this;
}

// Overwrites the word without looking at what it held, so it suits only an object that owns no GMP
// number; replace lets go of one first.
void WordInteger::set(std::int64_t value) {
    if (in_small_range(value)) {
        // The shift is done unsigned so that it is well defined for negative values too: 5 is
        // stored as 10, and -3 as the bit pattern of -6.
        word_ = static_cast<std::uint64_t>(value) << 1;
        return;
    }
    const Operand operand(value);
    set(operand.get());
}

void WordInteger::replace(std::int64_t value) {
    release();
    set(value);
}

void WordInteger::set(mpz_srcptr value) {
    if (const auto small = small_of(value)) {
        word_ = static_cast<std::uint64_t>(*small) << 1;
        return;
    }
    const mpz_ptr number = new_gmp_number();
    mpz_set(number, value);
    word_ = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(number)) | 1;
}

// Takes ownership of the number. If its value fits the word, the number is freed at once; keeping
// it would give a small value a second form that equality does not recognise.
void WordInteger::adopt(mpz_ptr value) {
    if (const auto small = small_of(value)) {
        mpz_clear(value);
        delete value;
        word_ = static_cast<std::uint64_t>(*small) << 1;
        return;
    }
    word_ = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(value)) | 1;
}

void WordInteger::free_large() {
    mpz_clear(large());
    delete large();
    // Zero is the small form of 0, so the freed pointer is not left behind.
    word_ = 0;
}

int WordInteger::sign() const {
    if (!is_small())
        return mpz_sgn(large());
    const std::int64_t value = small_value();
    return (value > 0) - (value < 0);
}

// The small value is extracted before anything is released, and a large value written over a large
// one keeps the existing GMP number.
void WordInteger::assign(const mpz_class& value) {
    if (const auto small = small_of(value.get_mpz_t())) {
        release();
        word_ = static_cast<std::uint64_t>(*small) << 1;
    } else if (!is_small()) {
        mpz_set(large(), value.get_mpz_t());
    } else {
        set(value.get_mpz_t());
    }
}

mpz_class WordInteger::to_mpz() const {
    mpz_class result;
    assign_to(result);
    return result;
}

void WordInteger::assign_to(mpz_class& target) const {
    const Operand value(*this);
    mpz_set(target.get_mpz_t(), value.get());
}

std::string WordInteger::text() const {
    if (is_small())
        return std::to_string(small_value());
    // GMP's digit count leaves out the sign and may be one too high. Two more characters make room
    // for a minus and the terminating zero, and the string is then cut to its real length.
    std::string digits(mpz_sizeinbase(large(), 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, large());
    digits.resize(std::strlen(digits.c_str()));
    return digits;
}

bool operator==(const WordInteger& a, const WordInteger& b) {
    // If just one is small the tag bits differ, so comparing words correctly gives unequal. Two
    // large values have different pointers even when equal and need their numbers compared.
    if (a.is_small() || b.is_small())
        return a.word_ == b.word_;
    return mpz_cmp(a.large(), b.large()) == 0;
}

int compare(const WordInteger& a, const WordInteger& b) {
    if (a.is_small() && b.is_small())
        return (a.small_value() > b.small_value()) - (a.small_value() < b.small_value());
    const WordInteger::Operand x(a), y(b);
    // GMP promises only the sign of its result, which is brought down to -1, 0 or 1 as in the
    // small case.
    const int order = mpz_cmp(x.get(), y.get());
    return (order > 0) - (order < 0);
}

template <typename Operation>
WordInteger WordInteger::from_gmp(const WordInteger& a, const WordInteger& b, Operation operation) {
    const Operand x(a), y(b);
    // The operation writes to a fresh number, so a and b may be the same object. Adopting it
    // shrinks a result that fits: 2^62 less 1 ends up in the word.
    const mpz_ptr number = new_gmp_number();
    operation(number, x.get(), y.get());
    WordInteger result;
    result.adopt(number);
    return result;
}

WordInteger operator-(const WordInteger& x) {
    if (x.is_small())
        return WordInteger(-x.small_value()); // -(-2^62) leaves the word
    // The helper expects two operands, so x is passed twice and the second is ignored.
    return WordInteger::from_gmp(x, x, [](mpz_ptr r, mpz_srcptr a, mpz_srcptr) { mpz_neg(r, a); });
}

// Sums and differences of two small values stay within 63 bits, so they never overflow.
WordInteger operator+(const WordInteger& a, const WordInteger& b) {
    if (a.is_small() && b.is_small())
        return WordInteger(a.small_value() + b.small_value());
    return WordInteger::from_gmp(a, b, mpz_add);
}

WordInteger operator-(const WordInteger& a, const WordInteger& b) {
    if (a.is_small() && b.is_small())
        return WordInteger(a.small_value() - b.small_value());
    return WordInteger::from_gmp(a, b, mpz_sub);
}

WordInteger operator*(const WordInteger& a, const WordInteger& b) {
    // The overflow test is for 64 bits, not the small range: 2^31 times 2^31 stays native although
    // 2^62 needs a GMP number afterwards, while 2^32 times 2^32 overflows and is multiplied by
    // GMP.
    std::int64_t product = 0;
    if (a.is_small() && b.is_small() &&
        !__builtin_mul_overflow(a.small_value(), b.small_value(), &product))
        return WordInteger(product);
    return WordInteger::from_gmp(a, b, mpz_mul);
}

// The result is never negative on either path, and gcd(0, 0) is 0.
WordInteger gcd(const WordInteger& a, const WordInteger& b) {
    if (a.is_small() && b.is_small())
        return WordInteger::from_magnitude(std::gcd(native::word_magnitude(a.small_value()),
                                                    native::word_magnitude(b.small_value())));
    return WordInteger::from_gmp(a, b, mpz_gcd);
}

// b must be non-zero and divide a without remainder: the native division would drop a remainder,
// and GMP's exact division gives a meaningless result for one.
WordInteger divide_exact(const WordInteger& a, const WordInteger& b) {
    if (a.is_small() && b.is_small())
        return WordInteger(a.small_value() / b.small_value()); // -2^62 / -1 leaves the word
    return WordInteger::from_gmp(a, b, mpz_divexact);
}
