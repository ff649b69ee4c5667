#include "cofactors.h"

#include <cassert>

namespace {

// Rows (or columns) 0..order - 1 but `left_out`, in order.
std::array<std::size_t, 2> others(std::size_t left_out) {
    return left_out == 0   ? std::array<std::size_t, 2>{1, 2}
           : left_out == 1 ? std::array<std::size_t, 2>{0, 2}
                           : std::array<std::size_t, 2>{0, 1};
}

// The cofactor of entry (i, j) of an order 2 or 3 matrix whose entries `at` gives, with
// `times` and `minus` the arithmetic: the minor with row i and column j left out, signed.
template <typename Value, typename At, typename Times, typename Minus>
Value cofactor(std::size_t order, std::size_t i, std::size_t j, At at, Times times, Minus minus) {
    const bool negative = (i + j) % 2 == 1;
    if (order == 2) {
        const Value minor = at(1 - i, 1 - j);
        return negative ? minus(Value(0), minor) : minor;
    }
    const auto [r0, r1] = others(i);
    const auto [c0, c1] = others(j);
    const Value minor = minus(times(at(r0, c0), at(r1, c1)), times(at(r0, c1), at(r1, c0)));
    return negative ? minus(Value(0), minor) : minor;
}

// Word arithmetic that remembers an overflow instead of wrapping.
struct CheckedWords {
    bool overflowed = false;

    native::Wide times(native::Wide a, native::Wide b) {
        native::Wide product = 0;
        overflowed = overflowed || __builtin_mul_overflow(a, b, &product);
        return product;
    }
    native::Wide minus(native::Wide a, native::Wide b) {
        native::Wide difference = 0;
        overflowed = overflowed || __builtin_sub_overflow(a, b, &difference);
        return difference;
    }
    native::Wide plus(native::Wide a, native::Wide b) {
        native::Wide sum = 0;
        overflowed = overflowed || __builtin_add_overflow(a, b, &sum);
        return sum;
    }
};

bool fits_in_int64(native::Wide x) {
    // The most negative value is left out, so that every entry negates safely.
    return x > INT64_MIN && x <= INT64_MAX;
}

} // namespace

std::optional<WordAdjugate> adjugate_in_words(const ClearedMatrix& m) {
    const std::size_t order = m.rows;
    assert(order >= 1 && order <= largest_cofactor_order && m.columns == order);
    if (!m.all_words)
        return std::nullopt;
    CheckedWords words;
    const auto at = [&](std::size_t r, std::size_t c) { return native::Wide{m.at(r, c).word}; };
    const auto times = [&](native::Wide a, native::Wide b) { return words.times(a, b); };
    const auto minus = [&](native::Wide a, native::Wide b) { return words.minus(a, b); };
    WordAdjugate result{{1}, 0};
    for (std::size_t r = 0; r < order && order > 1; ++r)
        for (std::size_t c = 0; c < order; ++c) {
            // The adjugate is the transposed matrix of cofactors.
            const native::Wide x = cofactor<native::Wide>(order, c, r, at, times, minus);
            if (words.overflowed || !fits_in_int64(x))
                return std::nullopt;
            result.adjugate[r * order + c] = static_cast<std::int64_t>(x);
        }
    for (std::size_t j = 0; j < order; ++j)
        result.determinant =
            words.plus(result.determinant, words.times(at(0, j), result.adjugate[j * order]));
    if (words.overflowed)
        return std::nullopt;
    return result;
}

std::optional<native::Wide> determinant_in_words(const ClearedMatrix& m) {
    const std::size_t order = m.rows;
    assert(order >= 1 && order <= largest_cofactor_order && m.columns == order);
    if (!m.all_words)
        return std::nullopt;
    CheckedWords words;
    const auto at = [&](std::size_t r, std::size_t c) { return native::Wide{m.at(r, c).word}; };
    const auto times = [&](native::Wide a, native::Wide b) { return words.times(a, b); };
    const auto minus = [&](native::Wide a, native::Wide b) { return words.minus(a, b); };
    if (order == 1)
        return at(0, 0);
    native::Wide determinant = 0;
    for (std::size_t j = 0; j < order; ++j)
        determinant = words.plus(
            determinant,
            words.times(at(0, j), cofactor<native::Wide>(order, 0, j, at, times, minus)));
    if (words.overflowed)
        return std::nullopt;
    return determinant;
}

namespace {

std::vector<mpz_class> numbers_of(const ClearedMatrix& m) {
    std::vector<mpz_class> entries(m.entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = m.entries[i].value();
    return entries;
}

// The cofactor of entry (i, j) on GMP numbers.
mpz_class number_cofactor(const std::vector<mpz_class>& entries, std::size_t order, std::size_t i,
                          std::size_t j) {
    const auto at = [&](std::size_t r, std::size_t c) -> const mpz_class& {
        return entries[r * order + c];
    };
    const auto times = [](const mpz_class& a, const mpz_class& b) { return mpz_class(a * b); };
    const auto minus = [](const mpz_class& a, const mpz_class& b) { return mpz_class(a - b); };
    return cofactor<mpz_class>(order, i, j, at, times, minus);
}

} // namespace

mpz_class adjugate_in_numbers(const ClearedMatrix& m, std::vector<mpz_class>& adjugate) {
    const std::size_t order = m.rows;
    assert(order >= 1 && order <= largest_cofactor_order && m.columns == order);
    const std::vector<mpz_class> entries = numbers_of(m);
    adjugate.assign(order * order, 1);
    if (order == 1)
        return entries[0];
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            adjugate[r * order + c] = number_cofactor(entries, order, c, r);
    mpz_class determinant = 0;
    for (std::size_t j = 0; j < order; ++j)
        determinant += entries[j] * adjugate[j * order];
    return determinant;
}

mpz_class determinant_in_numbers(const ClearedMatrix& m) {
    const std::size_t order = m.rows;
    assert(order >= 1 && order <= largest_cofactor_order && m.columns == order);
    const std::vector<mpz_class> entries = numbers_of(m);
    if (order == 1)
        return entries[0];
    mpz_class determinant = 0;
    for (std::size_t j = 0; j < order; ++j)
        determinant += entries[j] * number_cofactor(entries, order, 0, j);
    return determinant;
}
