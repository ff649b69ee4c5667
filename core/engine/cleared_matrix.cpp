#include "cleared_matrix.h"

#include "native_arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Numbers given back by integers that became words, for the next that do not fit: at most as
// many as the kept clearings ever held at once.
thread_local std::vector<std::unique_ptr<mpz_class>> spare_numbers;

} // namespace

void Integer::set(mpz_class value) {
    set_in_place() = std::move(value);
}

mpz_class& Integer::set_in_place() {
    if (number)
        return *number;
    if (spare_numbers.empty()) {
        // Room for both kept clearings of the largest order, taken with the first number made,
        // so that giving numbers back never grows the spares: that growth would first run at a
        // second clearing of long entries, in the browser the user's press after the rehearsal,
        // which would then wait for it to be compiled.
        spare_numbers.reserve(2 * (max_order * max_order + max_order));
        number = std::make_unique<mpz_class>();
    } else {
        number = std::move(spare_numbers.back());
        spare_numbers.pop_back();
    }
    return *number;
}

void Integer::set_word(std::int64_t value) {
    word = value;
    if (number)
        spare_numbers.push_back(std::move(number));
}

mpz_class Integer::value() const {
    if (number)
        return *number;
    mpz_class x;
    native::assign(x, word);
    return x;
}

std::uint64_t Integer::residue(const PrimeField& field) const {
    if (number)
        return field.from_integer(*number);
    // Negating as unsigned gives the magnitude even of the least 64-bit value, whose negative has
    // no signed form.
    const std::uint64_t magnitude = field.from_word(word < 0 ? 0 - static_cast<std::uint64_t>(word)
                                                             : static_cast<std::uint64_t>(word));
    return word < 0 ? field.negate(magnitude) : magnitude;
}

namespace {

using Line = std::array<const Fraction*, max_order>;
using Targets = std::array<Integer*, max_order>;

// The least common multiple of the denominators and each numerator times its share of it, in
// words; false when something does not fit.
bool clear_in_words(const Line& line, const Targets& targets, std::size_t length,
                    Integer& multiple) {
    // The members as words, read from GMP once for both passes.
    std::array<std::int64_t, max_order> numerators, denominators;
    std::int64_t common = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const auto denominator = native::small_value(line[i]->denominator);
        const auto numerator = native::small_value(line[i]->numerator);
        if (!denominator || !numerator)
            return false;
        numerators[i] = *numerator;
        denominators[i] = *denominator;
        const std::int64_t d = *denominator < 0 ? -*denominator : *denominator;
        if (d != 1 && common % d != 0 &&
            __builtin_mul_overflow(common / std::gcd(common, d), d, &common))
            return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const std::int64_t d = denominators[i];
        // Mostly the denominator is 1 or the whole multiple: no division then.
        const std::int64_t magnitude = d < 0 ? -d : d;
        const std::int64_t share_magnitude = magnitude == 1        ? common
                                             : magnitude == common ? 1
                                                                   : common / magnitude;
        const std::int64_t share = d < 0 ? -share_magnitude : share_magnitude;
        const std::int64_t numerator = numerators[i];
        Integer& target = *targets[i];
        if (__builtin_mul_overflow(numerator, share, &target.word)) {
            thread_local mpz_class factor;
            mpz_class& product = target.set_in_place();
            native::assign(product, numerator);
            native::assign(factor, share);
            product *= factor;
        }
    }
    multiple.word = common;
    return true;
}

void clear_in_numbers(const Line& line, const Targets& targets, std::size_t length,
                      Integer& multiple) {
    // Every number written in place, into the spares' limbs where there are any. The
    // multiple starts at the first denominator's magnitude (clear_in_words takes every empty line,
    // and a least common multiple is never negative): one with 1 is a gcd lost.
    const mpz_ptr common = multiple.set_in_place().get_mpz_t();
    mpz_abs(common, line[0]->denominator.get_mpz_t());
    for (std::size_t i = 1; i < length; ++i)
        mpz_lcm(common, common, line[i]->denominator.get_mpz_t());
    for (std::size_t i = 0; i < length; ++i) {
        const mpz_ptr value = targets[i]->set_in_place().get_mpz_t();
        mpz_divexact(value, common, line[i]->denominator.get_mpz_t());
        mpz_mul(value, value, line[i]->numerator.get_mpz_t());
    }
}

// A denominator of 1 read from its limbs in place: GMP's comparison is a call for every entry.
bool is_one(const mpz_class& x) {
    const mpz_srcptr z = x.get_mpz_t();
    return mpz_sgn(z) > 0 && mpz_size(z) == 1 && mpz_getlimbn(z, 0) == 1;
}

// An integer matrix is its numerators, each line's multiplier 1: no multiple to form and no
// shares to multiply by. Each fraction is read once, its denominator checked as its numerator
// is copied; false at the first denominator other than 1, the entries then partly written,
// some perhaps as numbers.
bool copy_numerators_of_integers(const FractionMatrix& matrix, ClearedMatrix& cleared) {
    bool all_words = true;
    for (std::size_t r = 0; r < cleared.rows; ++r)
        for (std::size_t c = 0; c < cleared.columns; ++c) {
            const Fraction& x = matrix.at(r + 1, c + 1);
            if (!is_one(x.denominator))
                return false;
            Integer& target = cleared.entries[r * cleared.columns + c];
            if (const auto word = native::small_value(x.numerator)) {
                target.set_word(*word);
            } else {
                target.set_in_place() = x.numerator;
                all_words = false;
            }
        }
    for (Integer& multiplier : cleared.multipliers)
        multiplier.word = 1;
    cleared.all_words = all_words;
    return true;
}

// log2 of the Euclidean length of a row or column; 0 for a line of zeros, which no bound
// needs to count. Squares of words add up in a double without overflow; long numbers are
// taken as m 2^e, 1/2 <= |m| < 1 (GMP's mantissa truncated, so from below), and their squares
// scaled by the largest exponent: one logarithm a line, not two an entry.
double length_log2(const ClearedMatrix& m, std::size_t line, Clear along) {
    const std::size_t length = along == Clear::rows ? m.columns : m.rows;
    const auto entry = [&](std::size_t i) -> const Integer& {
        return along == Clear::rows ? m.at(line, i) : m.at(i, line);
    };
    bool all_words = true;
    double squares = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (!entry(i).is_word()) {
            all_words = false;
            break;
        }
        const auto x = static_cast<double>(entry(i).word);
        squares += x * x;
    }
    if (all_words)
        return squares == 0 ? 0 : std::log2(squares) / 2;
    // A system's lines are longer than a matrix's: each entry read twice, not stored.
    const auto mantissa = [&](std::size_t i, long& power) {
        const Integer& x = entry(i);
        if (!x.is_word())
            return mpz_get_d_2exp(&power, x.number->get_mpz_t());
        int word_power = 0;
        const double fraction = std::frexp(static_cast<double>(x.word), &word_power);
        power = word_power;
        return fraction;
    };
    long largest = 0, exponent = 0; // of the entries not zero, each of an exponent of at least 1
    for (std::size_t i = 0; i < length; ++i)
        if (mantissa(i, exponent) != 0)
            largest = std::max(largest, exponent);
    squares = 0; // each term below 1 now, the largest at least 1/4
    for (std::size_t i = 0; i < length; ++i) {
        const double fraction = mantissa(i, exponent);
        // Far below the largest a square is lost to the double's range, as it would be in the sum.
        if (fraction != 0)
            squares += std::ldexp(fraction * fraction,
                                  static_cast<int>(std::max(2 * (exponent - largest), -4000L)));
    }
    if (squares == 0)
        return 0;
    return static_cast<double>(largest) + std::log2(squares) / 2;
}

// log2 of the product of the rows' squared lengths, each counted as at least 1, for a matrix of
// words: one logarithm for the matrix, not one a row. Squares of words add up in a double
// without overflow; the product keeps below 2^512 by taking its exponent out.
double squared_lengths_log2_in_words(const ClearedMatrix& m) {
    double product = 1;
    int exponent = 0;
    for (std::size_t r = 0; r < m.rows; ++r) {
        double squares = 0;
        for (std::size_t c = 0; c < m.columns; ++c) {
            const auto x = static_cast<double>(m.at(r, c).word);
            squares += x * x;
        }
        product *= std::max(squares, 1.0);
        if (product > 0x1p512) {
            int taken = 0;
            product = std::frexp(product, &taken);
            exponent += taken;
        }
    }
    return std::log2(product) + exponent;
}

// The bits of every integer x with log2 |x| at most a sum of logarithms t, from the sum s as
// formed in doubles. For t itself floor(t) + 1 would do, since |x| <= 2^t < 2^(floor(t) + 1);
// ceil(s) + 1 also covers the doubles' rounding, a relative error of a few units of the last
// place and so far below one: t < s + 1 <= ceil(s) + 1. That is the bounds' only margin, a bit
// at most; modulus_covers adds none.
std::size_t bits_above(double log2_sum) {
    return static_cast<std::size_t>(std::ceil(std::max(log2_sum, 0.0))) + 1;
}

} // namespace

ClearedMatrix clear_denominators(const FractionMatrix& matrix, std::size_t rows,
                                 std::size_t columns, Clear along) {
    ClearedMatrix cleared;
    clear_denominators(matrix, rows, columns, along, cleared);
    return cleared;
}

const ClearedMatrix& clear_into_kept(const FractionMatrix& matrix, std::size_t rows,
                                     std::size_t columns, Clear along, KeptClearing kept) {
    thread_local std::array<ClearedMatrix, 2> clearings;
    ClearedMatrix& cleared = clearings[kept == KeptClearing::first ? 0 : 1];
    clear_denominators(matrix, rows, columns, along, cleared);
    return cleared;
}

void clear_denominators(const FractionMatrix& matrix, std::size_t rows, std::size_t columns,
                        Clear along, ClearedMatrix& cleared) {
    cleared.rows = rows;
    cleared.columns = columns;
    cleared.entries.resize(rows * columns);
    cleared.multipliers.resize(along == Clear::rows ? rows : columns);
    // Every entry and multiplier is written below as a word, or set in its number.
    for (Integer& x : cleared.multipliers)
        x.set_word(0);
    if (copy_numerators_of_integers(matrix, cleared))
        return;
    for (Integer& x : cleared.entries)
        x.set_word(0);
    cleared.all_words = true;
    const std::size_t length = along == Clear::rows ? columns : rows;
    // Filled up to the line's length before each use.
    Line line;
    Targets targets;
    for (std::size_t l = 0; l < cleared.multipliers.size(); ++l) {
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t r = along == Clear::rows ? l : i;
            const std::size_t c = along == Clear::rows ? i : l;
            line[i] = &matrix.at(r + 1, c + 1);
            targets[i] = &cleared.entries[r * columns + c];
        }
        if (!clear_in_words(line, targets, length, cleared.multipliers[l]))
            clear_in_numbers(line, targets, length, cleared.multipliers[l]);
    }
    for (const Integer& x : cleared.entries)
        cleared.all_words = cleared.all_words && x.is_word();
    for (const Integer& x : cleared.multipliers)
        cleared.all_words = cleared.all_words && x.is_word();
}

std::size_t determinant_bits(const ClearedMatrix& m) {
    // The product of the rows' lengths, each counted as at least 1, so that it also bounds
    // every minor with a row left out.
    if (m.all_words)
        return bits_above(squared_lengths_log2_in_words(m) / 2);
    double bits = 0;
    for (std::size_t r = 0; r < m.rows; ++r)
        bits += std::max(length_log2(m, r, Clear::rows), 0.0);
    return bits_above(bits);
}

std::size_t zero_entries(const ClearedMatrix& m) {
    return static_cast<std::size_t>(
        std::count_if(m.entries.begin(), m.entries.end(),
                      [](const Integer& x) { return x.is_word() && x.word == 0; }));
}

// By the Cauchy-Schwarz inequality an entry's magnitude is at most its row's length times its
// column's, so the longest row and the longest column together bound every entry.
std::size_t product_bits(const ClearedMatrix& a, const ClearedMatrix& b) {
    double row_log2 = 0, column_log2 = 0;
    for (std::size_t r = 0; r < a.rows; ++r)
        row_log2 = std::max(row_log2, length_log2(a, r, Clear::rows));
    for (std::size_t c = 0; c < b.columns; ++c)
        column_log2 = std::max(column_log2, length_log2(b, c, Clear::columns));
    return bits_above(row_log2 + column_log2);
}

void residues(const PrimeField& field, const ClearedMatrix& m, std::uint64_t* out) {
    for (std::size_t i = 0; i < m.entries.size(); ++i)
        out[i] = m.entries[i].residue(field);
}

Integer product_of(const std::vector<Integer>& factors) {
    Integer product;
    product.word = 1;
    for (const Integer& x : factors)
        if (!x.is_word() || __builtin_mul_overflow(product.word, x.word, &product.word)) {
            // The word may already hold an overflowed product, so the multiplication restarts from
            // the first factor.
            mpz_class number = 1;
            for (const Integer& y : factors)
                number *= y.value();
            product.set(std::move(number));
            break;
        }
    return product;
}
