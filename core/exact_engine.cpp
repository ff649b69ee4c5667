#include "exact_engine.h"

#include "chinese_remainder.h"
#include "native_arithmetic.h"
#include "prime_field.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// An integer of a cleared matrix: in a word while it fits, which it mostly does, since GMP
// numbers cost their setting up and an allocation each.
struct ClearedEntry {
    std::int64_t word = 0;
    std::unique_ptr<mpz_class> big; // set when the value does not fit in the word

    bool is_big() const { return big != nullptr; }
    void set_big(mpz_class value) { big = std::make_unique<mpz_class>(std::move(value)); }

    mpz_class value() const {
        if (big)
            return *big;
        mpz_class x;
        native::assign(x, word);
        return x;
    }
    std::uint64_t residue(const PrimeField& field) const {
        if (big)
            return field.from_integer(*big);
        const std::uint64_t magnitude = field.from_word(
            word < 0 ? 0 - static_cast<std::uint64_t>(word) : static_cast<std::uint64_t>(word));
        return word < 0 ? field.negate(magnitude) : magnitude;
    }
    // log2 |x|, from below by a relative error of a few units of the last place; 0 for zero.
    double log2_magnitude() const {
        if (big) {
            long exponent = 0;
            const double mantissa = std::fabs(mpz_get_d_2exp(&exponent, big->get_mpz_t()));
            return mantissa == 0 ? 0 : std::log2(mantissa) + static_cast<double>(exponent);
        }
        return word == 0 ? 0 : std::log2(std::fabs(static_cast<double>(word)));
    }
};

// Integers in row-major order, each row (or column) of fractions multiplied by the least
// common multiple of its denominators.
struct ClearedMatrix {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<ClearedEntry> entries;
    std::vector<mpz_class> multipliers; // one per row, or one per column

    const ClearedEntry& at(std::size_t r, std::size_t c) const { return entries[r * columns + c]; }
};

enum class Clear { rows, columns };

// The least common multiple of the denominators and each numerator times its share of it, in
// words; false when something does not fit.
bool clear_in_words(const std::vector<const Fraction*>& line, std::vector<ClearedEntry*>& targets,
                    mpz_class& multiple) {
    std::int64_t common = 1;
    for (const Fraction* f : line) {
        const auto denominator = native::small_value(f->denominator);
        if (!denominator || !native::small_value(f->numerator))
            return false;
        const std::int64_t d = *denominator < 0 ? -*denominator : *denominator;
        if (d != 1 && common % d != 0 &&
            __builtin_mul_overflow(common / std::gcd(common, d), d, &common))
            return false;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::int64_t d = *native::small_value(line[i]->denominator);
        // Mostly the denominator is 1 or the whole multiple: no division then.
        const std::int64_t magnitude = d < 0 ? -d : d;
        const std::int64_t share_magnitude = magnitude == 1        ? common
                                             : magnitude == common ? 1
                                                                   : common / magnitude;
        const std::int64_t share = d < 0 ? -share_magnitude : share_magnitude;
        const std::int64_t numerator = *native::small_value(line[i]->numerator);
        ClearedEntry& target = *targets[i];
        if (__builtin_mul_overflow(numerator, share, &target.word)) {
            mpz_class factor;
            native::assign(factor, share);
            mpz_class value;
            native::assign(value, numerator);
            target.set_big(value * factor);
        }
    }
    native::assign(multiple, common);
    return true;
}

void clear_in_numbers(const std::vector<const Fraction*>& line, std::vector<ClearedEntry*>& targets,
                      mpz_class& multiple) {
    multiple = 1;
    for (const Fraction* f : line)
        mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), f->denominator.get_mpz_t());
    for (std::size_t i = 0; i < line.size(); ++i) {
        ClearedEntry& target = *targets[i];
        mpz_class value;
        mpz_divexact(value.get_mpz_t(), multiple.get_mpz_t(), line[i]->denominator.get_mpz_t());
        target.set_big(value * line[i]->numerator);
    }
}

ClearedMatrix clear_denominators(const FractionMatrix& matrix, std::size_t rows,
                                 std::size_t columns, Clear along) {
    ClearedMatrix cleared{rows, columns, std::vector<ClearedEntry>(rows * columns),
                          std::vector<mpz_class>(along == Clear::rows ? rows : columns)};
    const std::size_t length = along == Clear::rows ? columns : rows;
    std::vector<const Fraction*> line(length);
    std::vector<ClearedEntry*> targets(length);
    for (std::size_t l = 0; l < cleared.multipliers.size(); ++l) {
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t r = along == Clear::rows ? l : i, c = along == Clear::rows ? i : l;
            line[i] = &matrix.at(r + 1, c + 1);
            targets[i] = &cleared.entries[r * columns + c];
        }
        if (!clear_in_words(line, targets, cleared.multipliers[l]))
            clear_in_numbers(line, targets, cleared.multipliers[l]);
    }
    return cleared;
}

// log2 of the Euclidean length of a row or column; 0 for a line of zeros, which no bound
// below needs to count. Squares of words add up in a double without overflow; long numbers
// are scaled by the largest first.
double length_log2(const ClearedMatrix& m, std::size_t line, Clear along) {
    const std::size_t length = along == Clear::rows ? m.columns : m.rows;
    const auto entry = [&](std::size_t i) -> const ClearedEntry& {
        return along == Clear::rows ? m.at(line, i) : m.at(i, line);
    };
    bool all_words = true;
    double squares = 0;
    for (std::size_t i = 0; i < length && all_words; ++i) {
        const auto x = static_cast<double>(entry(i).word);
        squares += x * x;
        all_words = !entry(i).is_big();
    }
    if (all_words)
        return squares == 0 ? 0 : std::log2(squares) / 2;
    double largest = 0;
    for (std::size_t i = 0; i < length; ++i)
        largest = std::max(largest, entry(i).log2_magnitude());
    squares = 0; // each term at most 1 now
    for (std::size_t i = 0; i < length; ++i)
        if (entry(i).is_big() || entry(i).word != 0)
            squares += std::exp2(2 * (entry(i).log2_magnitude() - largest));
    return largest + std::log2(squares) / 2;
}

// Whole bits above a sum of logarithms: one bit more than the sum covers every rounding of
// the doubles it was formed in, by far.
std::size_t bits_above(double log2_sum) {
    return static_cast<std::size_t>(std::ceil(std::max(log2_sum, 0.0))) + 1;
}

// Hadamard's bound, in bits, on the determinant and on every minor of order n - 1: the product
// of the rows' lengths, each at least 1.
std::size_t hadamard_bits(const ClearedMatrix& m) {
    double bits = 0;
    for (std::size_t r = 0; r < m.rows; ++r)
        bits += std::max(length_log2(m, r, Clear::rows), 0.0);
    return bits_above(bits);
}

// The cleared matrix modulo the field's prime, in form.
std::vector<std::uint64_t> residues(const PrimeField& field, const ClearedMatrix& m) {
    std::vector<std::uint64_t> result(m.entries.size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = m.entries[i].residue(field);
    return result;
}

std::vector<mpz_class> values(const ClearedMatrix& m) {
    std::vector<mpz_class> result(m.entries.size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = m.entries[i].value();
    return result;
}

// The first of rows k..order - 1 of the row-major matrix a with a non-zero entry in column k;
// order when there is none.
template <typename Entry>
std::size_t pivot_row_of(const std::vector<Entry>& a, std::size_t width, std::size_t k,
                         std::size_t order) {
    std::size_t r = k;
    while (r < order && a[r * width + k] == 0)
        ++r;
    return r;
}

// The determinant of the order x order matrix a, which is changed. Each lower row is replaced
// by pivot * row - entry * pivot row, which needs no inverse in the loop; the determinant is
// then the diagonal's product divided, once, by the pivots the rows were multiplied with.
std::uint64_t determinant_modulo(const PrimeField& prime_field, std::vector<std::uint64_t>& a,
                                 std::size_t order) {
    // A copy of its own, which no store into the matrix can alias, stays in registers.
    const PrimeField field = prime_field;
    std::uint64_t diagonal = field.one();
    std::uint64_t scale = field.one();
    for (std::size_t k = 0; k < order; ++k) {
        const std::size_t pivot_row = pivot_row_of(a, order, k, order);
        if (pivot_row == order)
            return 0;
        if (pivot_row != k) {
            std::swap_ranges(a.begin() + static_cast<std::ptrdiff_t>(k * order + k),
                             a.begin() + static_cast<std::ptrdiff_t>(k * order + order),
                             a.begin() + static_cast<std::ptrdiff_t>(pivot_row * order + k));
            diagonal = field.negate(diagonal);
        }
        const std::uint64_t pivot = a[k * order + k];
        diagonal = field.multiply(diagonal, pivot);
        const std::uint64_t* pivot_entries = &a[k * order];
        for (std::size_t i = k + 1; i < order; ++i) {
            std::uint64_t* row = &a[i * order];
            const std::uint64_t below = row[k];
            if (below == 0)
                continue;
            scale = field.multiply(scale, pivot);
            const std::uint64_t minus_below = field.negate(below);
            for (std::size_t j = k + 1; j < order; ++j)
                row[j] = field.multiply_add(pivot, row[j], minus_below, pivot_entries[j]);
        }
    }
    return field.multiply(diagonal, field.inverse(scale));
}

// Gauss-Jordan inversion in place of the order x order matrix a: the determinant, and a
// holding the inverse when it is not zero.
std::uint64_t invert_modulo(const PrimeField& prime_field, std::vector<std::uint64_t>& a,
                            std::size_t order) {
    const PrimeField field = prime_field; // in registers, as in determinant_modulo
    std::vector<std::pair<std::size_t, std::size_t>> exchanges;
    std::uint64_t determinant = field.one();
    for (std::size_t k = 0; k < order; ++k) {
        const std::size_t pivot_row = pivot_row_of(a, order, k, order);
        if (pivot_row == order)
            return 0;
        std::uint64_t* pivot_entries = &a[k * order];
        if (pivot_row != k) {
            std::swap_ranges(pivot_entries, pivot_entries + order, &a[pivot_row * order]);
            exchanges.emplace_back(k, pivot_row);
            determinant = field.negate(determinant);
        }
        const std::uint64_t pivot = pivot_entries[k];
        determinant = field.multiply(determinant, pivot);
        const std::uint64_t inverse = field.inverse(pivot);
        pivot_entries[k] = field.one();
        for (std::size_t j = 0; j < order; ++j)
            pivot_entries[j] = field.multiply(pivot_entries[j], inverse);
        for (std::size_t i = 0; i < order; ++i) {
            std::uint64_t* row = &a[i * order];
            const std::uint64_t factor = row[k];
            if (i == k || factor == 0)
                continue;
            row[k] = 0;
            for (std::size_t j = 0; j < order; ++j)
                row[j] = field.subtract(row[j], field.multiply(factor, pivot_entries[j]));
        }
    }
    // An exchange of rows of the matrix is an exchange of columns of its inverse.
    for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it)
        for (std::size_t i = 0; i < order; ++i)
            std::swap(a[i * order + it->first], a[i * order + it->second]);
    return determinant;
}

// How many primes the Chinese remaindering takes for integers of the given bits.
std::size_t primes_for(std::size_t bits) {
    return bits / 61 + 1;
}

// Rebuilding m values from k primes costs about m k^2 word operations, the eliminations n^3 k:
// when the members are long beside the order (a few huge numbers), fraction-free elimination
// on the integers themselves is faster, since its multiplications are GMP's.
bool members_dominate(std::size_t bits, std::size_t order) {
    return primes_for(bits) > order * order;
}

// Fraction-free Gauss-Jordan elimination (Bareiss) of the order x width integer matrix a: every
// row but the pivot row becomes pivot * row - entry * pivot row, divided exactly by the
// previous pivot. With width 2 * order and the identity on the right, the left ends as
// d times the identity and the right as the adjugate times the same sign, where d is the
// determinant up to that sign. Returns false when a column has no pivot: the determinant is
// zero. With `forward_only`, only lower rows are cleared, and the last pivot is d.
bool bareiss(std::vector<mpz_class>& a, std::size_t order, std::size_t width, bool forward_only,
             bool& odd_exchanges) {
    mpz_class previous = 1, product, other;
    odd_exchanges = false;
    for (std::size_t k = 0; k < order; ++k) {
        const std::size_t pivot_row = pivot_row_of(a, width, k, order);
        if (pivot_row == order)
            return false;
        if (pivot_row != k) {
            for (std::size_t j = 0; j < width; ++j)
                swap(a[k * width + j], a[pivot_row * width + j]);
            odd_exchanges = !odd_exchanges;
        }
        const mpz_class& pivot = a[k * width + k];
        for (std::size_t i = forward_only ? k + 1 : 0; i < order; ++i) {
            if (i == k)
                continue;
            const mpz_class& entry = a[i * width + k];
            for (std::size_t j = forward_only ? k + 1 : 0; j < width; ++j) {
                if (j == k)
                    continue;
                mpz_class& x = a[i * width + j];
                mpz_mul(product.get_mpz_t(), pivot.get_mpz_t(), x.get_mpz_t());
                mpz_mul(other.get_mpz_t(), entry.get_mpz_t(), a[k * width + j].get_mpz_t());
                mpz_sub(product.get_mpz_t(), product.get_mpz_t(), other.get_mpz_t());
                mpz_divexact(x.get_mpz_t(), product.get_mpz_t(), previous.get_mpz_t());
            }
        }
        for (std::size_t i = forward_only ? k + 1 : 0; i < order; ++i)
            if (i != k)
                a[i * width + k] = 0;
        previous = pivot;
    }
    return true;
}

// numerator / denominator in lowest terms with a positive denominator.
Fraction lowest_terms(mpz_class numerator, mpz_class denominator) {
    if (numerator == 0)
        return Fraction{};
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Fraction f{std::move(numerator), std::move(denominator)};
    reduce_fraction(f, Bound::denominator, SignRule::by_magnitude);
    return f;
}

// Takes out of x its common part with a positive factor, and returns what is left of the
// factor. A factor that fits in a word costs a word gcd, far cheaper than a GMP one.
mpz_class cancel(mpz_class& x, const mpz_class& factor) {
    if (mpz_fits_ulong_p(factor.get_mpz_t())) {
        const unsigned long f = mpz_get_ui(factor.get_mpz_t());
        const unsigned long common = mpz_gcd_ui(nullptr, x.get_mpz_t(), f);
        if (common == 1)
            return factor;
        mpz_divexact_ui(x.get_mpz_t(), x.get_mpz_t(), common);
        return f / common;
    }
    mpz_class common = gcd(x, factor);
    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), common.get_mpz_t());
    return factor / common;
}

// numerator / (left * right) in lowest terms, for positive factors: each factor's common part
// with the numerator is taken out on its own.
Fraction lowest_terms_over_product(mpz_class numerator, const mpz_class& left,
                                   const mpz_class& right) {
    if (numerator == 0)
        return Fraction{};
    const mpz_class left_rest = cancel(numerator, left);
    const mpz_class right_rest = cancel(numerator, right);
    return Fraction{std::move(numerator), left_rest * right_rest};
}

mpz_class product_of(const std::vector<mpz_class>& factors) {
    mpz_class product = 1;
    for (const mpz_class& x : factors)
        product *= x;
    return product;
}

} // namespace

Fraction exact_determinant(const FractionMatrix& matrix, std::size_t order) {
    ClearedMatrix cleared = clear_denominators(matrix, order, order, Clear::rows);
    const mpz_class multiplier = product_of(cleared.multipliers);
    const std::size_t bits = hadamard_bits(cleared);
    if (members_dominate(bits, order)) {
        bool odd_exchanges = false;
        std::vector<mpz_class> a = values(cleared);
        if (!bareiss(a, order, order, true, odd_exchanges))
            return Fraction{};
        mpz_class& last = a.back();
        return lowest_terms(odd_exchanges ? mpz_class(-last) : last, multiplier);
    }
    ChineseRemainder determinant(1);
    for (std::size_t i = 0; !determinant.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        std::vector<std::uint64_t> a = residues(field, cleared);
        determinant.add(field, {determinant_modulo(field, a, order)});
    }
    return lowest_terms(std::move(determinant.take_values()[0]), multiplier);
}

namespace {

// The inverse from the adjugate (or any multiple d * A^-1 of the inverse of the cleared
// matrix) and d: the cleared rows' multipliers come back as column factors.
FractionMatrix inverse_from(std::vector<mpz_class>& multiple, std::size_t width, const mpz_class& d,
                            const ClearedMatrix& cleared) {
    FractionMatrix inverse;
    const std::size_t order = cleared.rows;
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            inverse.at(r + 1, c + 1) =
                lowest_terms(std::move(multiple[r * width + c]) * cleared.multipliers[c], d);
    return inverse;
}

std::optional<FractionMatrix> inverse_by_bareiss(const ClearedMatrix& cleared) {
    const std::size_t order = cleared.rows, width = 2 * order;
    std::vector<mpz_class> a(order * width);
    for (std::size_t r = 0; r < order; ++r) {
        for (std::size_t c = 0; c < order; ++c)
            a[r * width + c] = cleared.at(r, c).value();
        a[r * width + order + r] = 1;
    }
    bool odd_exchanges = false;
    if (!bareiss(a, order, width, false, odd_exchanges))
        return std::nullopt;
    // The rows were combined into [d I | d A^-1], whatever the exchanges.
    const mpz_class d = a[0];
    std::vector<mpz_class> right(order * order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            right[r * order + c] = std::move(a[r * width + order + c]);
    return inverse_from(right, order, d, cleared);
}

} // namespace

std::optional<FractionMatrix> exact_inverse(const FractionMatrix& matrix, std::size_t order) {
    const ClearedMatrix cleared = clear_denominators(matrix, order, order, Clear::rows);
    const std::size_t bits = hadamard_bits(cleared);
    if (members_dominate(bits, order))
        return inverse_by_bareiss(cleared);
    // The adjugate is det * inverse modulo every prime that does not divide the determinant.
    ChineseRemainder determinant(1), adjugate(order * order);
    std::optional<mpz_class> d;
    for (std::size_t i = 0; !d || !adjugate.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        std::vector<std::uint64_t> a = residues(field, cleared);
        const std::uint64_t d_modulo = invert_modulo(field, a, order);
        if (!d) {
            determinant.add(field, {d_modulo});
            if (determinant.covers(bits)) {
                d = std::move(determinant.take_values()[0]);
                if (*d == 0)
                    return std::nullopt;
            }
        }
        if (d_modulo == 0)
            continue;
        for (std::uint64_t& x : a)
            x = field.multiply(x, d_modulo);
        adjugate.add(field, a);
    }
    std::vector<mpz_class> entries = adjugate.take_values();
    return inverse_from(entries, order, *d, cleared);
}

namespace {

// The integer product a b as sums of GMP products.
std::vector<mpz_class> integer_product(const ClearedMatrix& a, const ClearedMatrix& b) {
    const std::vector<mpz_class> x = values(a), y = values(b);
    const std::size_t rows = a.rows, inner = a.columns, columns = b.columns;
    std::vector<mpz_class> c(rows * columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t j = 0; j < columns; ++j)
            for (std::size_t k = 0; k < inner; ++k)
                mpz_addmul(c[r * columns + j].get_mpz_t(), x[r * inner + k].get_mpz_t(),
                           y[k * columns + j].get_mpz_t());
    return c;
}

// The integer product a b, of at most `bits` bits an entry, from its residues.
std::vector<mpz_class> modular_product(const ClearedMatrix& a, const ClearedMatrix& b,
                                       std::size_t bits) {
    const std::size_t rows = a.rows, inner = a.columns, columns = b.columns;
    ChineseRemainder product(rows * columns);
    std::vector<std::uint64_t> c(rows * columns);
    for (std::size_t i = 0; !product.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        const std::vector<std::uint64_t> x = residues(field, a), y = residues(field, b);
        for (std::size_t r = 0; r < rows; ++r)
            for (std::size_t j = 0; j < columns; ++j)
                c[r * columns + j] = field.dot(&x[r * inner], &y[j], columns, inner);
        product.add(field, c);
    }
    return product.take_values();
}

} // namespace

FractionMatrix exact_product(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                             const FractionMatrix& right, std::size_t columns) {
    const ClearedMatrix a = clear_denominators(left, rows, inner, Clear::rows);
    const ClearedMatrix b = clear_denominators(right, inner, columns, Clear::columns);
    // Each entry is a row of a times a column of b, no longer than their lengths' product.
    double row_log2 = 0, column_log2 = 0;
    for (std::size_t r = 0; r < rows; ++r)
        row_log2 = std::max(row_log2, length_log2(a, r, Clear::rows));
    for (std::size_t c = 0; c < columns; ++c)
        column_log2 = std::max(column_log2, length_log2(b, c, Clear::columns));
    const std::size_t bits = bits_above(row_log2 + column_log2);
    std::vector<mpz_class> entries =
        primes_for(bits) > inner ? integer_product(a, b) : modular_product(a, b, bits);
    FractionMatrix result;
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t j = 0; j < columns; ++j)
            result.at(r + 1, j + 1) = lowest_terms_over_product(std::move(entries[r * columns + j]),
                                                                a.multipliers[r], b.multipliers[j]);
    return result;
}
