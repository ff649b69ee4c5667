// An integer that keeps its value inside one 64-bit word while the magnitude fits in 62 bits,
// and in a GMP number of its own only beyond, so that the small values a calculation mostly
// meets cost no allocation. The lowest bit tells the two apart: clear, the rest of the word is
// the value (from -2^62 to 2^62 - 1); set, the rest is the address of the GMP number. A value
// that fits is always kept in the word, so two integers are equal exactly when both are small
// and their words are equal, or both are large and GMP says so.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

class WordInteger {
  public:
    static constexpr std::int64_t smallest_small = -(std::int64_t{1} << 62);
    static constexpr std::int64_t largest_small = (std::int64_t{1} << 62) - 1;

    WordInteger() noexcept = default;
    WordInteger(std::int64_t value) { set(value); } // NOLINT: an integer, as a literal reads
    explicit WordInteger(const mpz_class& value) { set(value.get_mpz_t()); }
    // The magnitude as a non-negative integer: what a gcd of words can reach (2^63 and more).
    static WordInteger from_magnitude(std::uint64_t magnitude);

    WordInteger(const WordInteger& other);
    WordInteger(WordInteger&& other) noexcept : word_(other.word_) { other.word_ = 0; }
    WordInteger& operator=(const WordInteger& other);
    WordInteger& operator=(WordInteger&& other) noexcept {
        if (this != &other) {
            release();
            word_ = other.word_;
            other.word_ = 0;
        }
        return *this;
    }
    // Inline, since every small result written into the engine's output passes here: a value
    // in the word over one already in the word is a shift and a store, with no temporary.
    WordInteger& operator=(std::int64_t value) {
        if (is_small() && value >= smallest_small && value <= largest_small)
            word_ = static_cast<std::uint64_t>(value) << 1;
        else
            replace(value);
        return *this;
    }
    ~WordInteger() { release(); }

    bool is_small() const { return (word_ & 1) == 0; }
    // The value; only when is_small().
    std::int64_t small_value() const { return static_cast<std::int64_t>(word_) >> 1; }
    int sign() const;
    bool is_zero() const { return word_ == 0; }

    // The value, into the GMP number this integer already has when both are long: a result
    // written again and again into the same integer then reuses its limbs.
    void assign(const mpz_class& value);

    mpz_class to_mpz() const;
    void assign_to(mpz_class& target) const;
    // In base 10, as GMP's get_str writes it.
    std::string text() const;

    friend bool operator==(const WordInteger& a, const WordInteger& b);
    friend int compare(const WordInteger& a, const WordInteger& b);

    friend WordInteger operator-(const WordInteger& x);
    friend WordInteger operator+(const WordInteger& a, const WordInteger& b);
    friend WordInteger operator-(const WordInteger& a, const WordInteger& b);
    friend WordInteger operator*(const WordInteger& a, const WordInteger& b);
    // The greatest common divisor, never negative; gcd(0, 0) is 0.
    friend WordInteger gcd(const WordInteger& a, const WordInteger& b);
    // a / b where b divides a; b must not be zero.
    friend WordInteger divide_exact(const WordInteger& a, const WordInteger& b);

  private:
    class Operand;
    template <typename Operation>
    static WordInteger from_gmp(const WordInteger& a, const WordInteger& b, Operation operation);

    mpz_ptr large() const {
        return reinterpret_cast<mpz_ptr>(static_cast<std::uintptr_t>(word_ & ~std::uint64_t{1}));
    }
    void set(std::int64_t value);
    // The value over a GMP number, or beyond the word: the GMP number is let go first.
    void replace(std::int64_t value);
    void set(mpz_srcptr value);
    // Takes a GMP number this integer now owns, keeping it only when the value needs it.
    void adopt(mpz_ptr value);
    // Inline, so that letting go of a small value, the usual case, costs one test.
    void release() {
        if (!is_small())
            free_large();
    }
    void free_large();

    // 64 bits on every machine, even where an address takes 32 (WebAssembly).
    std::uint64_t word_ = 0;
};
