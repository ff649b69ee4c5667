// The product: integer matrices of words straight from their numerators; otherwise the left
// matrix is cleared by rows and the right by columns, so that entry (r, c) is a row of one times
// a column of the other over the two multipliers, the sums in 64- or 128-bit dot products of
// words where the cleared entries and the bound allow, in four limbs where the entries are a
// little longer, modulo primes where they are few beside the terms, or as GMP sums.
#include "chinese_remainder.h"
#include "cleared_matrix.h"
#include "engine_methods.h"
#include "limb_clearing.h"
#include "limb_sums.h"
#include "lowest_terms.h"
#include "method_choice.h"
#include "multiplier_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace {

// The bound on the product's entries is taken only where a method needs it: its lines' lengths
// cost a logarithm each, and GMP's sums need none.
struct Operands {
    const FractionMatrix& left_fractions;
    const FractionMatrix& right_fractions;
    const ClearedMatrix& left;
    const ClearedMatrix& right;
};

Operands cleared(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                 const FractionMatrix& right, std::size_t columns) {
    return {left, right, clear_into_kept(left, rows, inner, Clear::rows, KeptClearing::first),
            clear_into_kept(right, inner, columns, Clear::columns, KeptClearing::second)};
}

// What the last step needs of a row of the left or a column of the right: its multiplier, and
// the same as words where its denominators fit in limbs.
struct LineMultiplier {
    mpz_class value;
    unsigned long word = 0; // the value where it fits in one, else 0
    MultiplierWords words;
    bool in_words = false;
};

// Kept for each thread, so that the multipliers' limbs are reused from one product to the next.
thread_local std::array<LineMultiplier, max_order> row_multipliers, column_multipliers;

void assign_integer(mpz_class& target, const Integer& x) {
    if (x.is_word())
        native::assign(target, x.word);
    else
        target = *x.number;
}

// A multiplier of a limb or two is cheaper whole: GMP's gcd then starts with one division of
// the entry by it, and what is left is a gcd of words; the groups cost a division each.
constexpr std::size_t shortest_multiplier_in_groups = 3;

// The word and the groups of a multiplier whose value is in place.
void read_line(LineMultiplier& m, const std::array<const Fraction*, max_order>& line,
               std::size_t length) {
    m.word = mpz_fits_ulong_p(m.value.get_mpz_t()) ? mpz_get_ui(m.value.get_mpz_t()) : 0;
    m.in_words = mpz_size(m.value.get_mpz_t()) >= shortest_multiplier_in_groups &&
                 m.words.assign(line, length);
}

// Each line's multiplier into row_multipliers and column_multipliers, its value set by
// set_row(value, r) or set_column(value, c), then its word and groups.
template <typename SetRow, typename SetColumn>
void read_multipliers(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                      const FractionMatrix& right, std::size_t columns, SetRow set_row,
                      SetColumn set_column) {
    std::array<const Fraction*, max_order> line;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t k = 0; k < inner; ++k)
            line[k] = &left.at(r + 1, k + 1);
        set_row(row_multipliers[r].value, r);
        read_line(row_multipliers[r], line, inner);
    }
    for (std::size_t c = 0; c < columns; ++c) {
        for (std::size_t k = 0; k < inner; ++k)
            line[k] = &right.at(k + 1, c + 1);
        set_column(column_multipliers[c].value, c);
        read_line(column_multipliers[c], line, inner);
    }
}

void read_multipliers(const Operands& o) {
    read_multipliers(
        o.left_fractions, o.left.rows, o.left.columns, o.right_fractions, o.right.columns,
        [&](mpz_class& value, std::size_t r) { assign_integer(value, o.left.multipliers[r]); },
        [&](mpz_class& value, std::size_t c) { assign_integer(value, o.right.multipliers[c]); });
}

// x without its common part with the line's multiplier, and what is left of the multiplier:
// the multiplier itself, or `rest`. A multiplier in an unsigned long takes GMP's word gcd and
// divisions, cheaper than the general ones on a number of one limb.
const mpz_class& cancel(mpz_class& x, const LineMultiplier& line, mpz_class& common,
                        mpz_class& rest) {
    const mpz_ptr z = x.get_mpz_t();
    if (line.word != 0) {
        const unsigned long shared = mpz_gcd_ui(nullptr, z, line.word);
        if (shared == 1)
            return line.value;
        mpz_divexact_ui(z, z, shared);
        mpz_set_ui(rest.get_mpz_t(), line.word / shared);
        return rest;
    }
    bool shared = false;
    if (line.in_words) {
        shared = line.words.common_part(z, common);
    } else {
        mpz_gcd(common.get_mpz_t(), z, line.value.get_mpz_t());
        shared = common != 1;
    }
    if (!shared)
        return line.value;
    mpz_divexact(z, z, common.get_mpz_t());
    mpz_divexact(rest.get_mpz_t(), line.value.get_mpz_t(), common.get_mpz_t());
    return rest;
}

// Each entry, a row of the left times a column of the right, over the multipliers read into
// row_multipliers and column_multipliers, in lowest terms; the entries are used up.
void divide_by_multipliers(std::vector<mpz_class>& entries, std::size_t rows, std::size_t columns,
                           WordMatrix& product) {
    struct Scratch {
        mpz_class common, left_rest, right_rest, denominator;
    };
    thread_local Scratch s;
    product.reshape(rows, columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            mpz_class& x = entries[r * columns + c];
            WordFraction& f = product.at(r + 1, c + 1);
            if (x == 0) {
                f = WordFraction{};
                continue;
            }
            const mpz_class& left = cancel(x, row_multipliers[r], s.common, s.left_rest);
            const mpz_class& right = cancel(x, column_multipliers[c], s.common, s.right_rest);
            mpz_mul(s.denominator.get_mpz_t(), left.get_mpz_t(), right.get_mpz_t());
            f.assign_lowest_terms_members(x, s.denominator);
        }
}

void over_multipliers(std::vector<mpz_class>& entries, const Operands& o, WordMatrix& product) {
    read_multipliers(o);
    divide_by_multipliers(entries, o.left.rows, o.right.columns, product);
}

// The dot product of two lines of words in Sum, which the bound says holds every partial sum.
template <typename Sum> Sum dot(const std::int64_t* x, const std::int64_t* y, std::size_t length) {
    Sum sum = 0;
    for (std::size_t k = 0; k < length; ++k)
        sum += static_cast<Sum>(x[k]) * y[k];
    return sum;
}

bool in_words(const Operands& o, WordMatrix& product) {
    if (!o.left.all_words || !o.right.all_words)
        return false;
    // Whole sums of products fit in a Wide: the bound caps every partial sum too, since a part
    // of a row is no longer than the row.
    const std::size_t bits = product_bits(o.left, o.right);
    if (bits >= static_cast<std::size_t>(std::numeric_limits<native::Wide>::digits))
        return false;
    const std::size_t rows = o.left.rows, inner = o.left.columns, columns = o.right.columns;
    // The rows of one and the columns of the other as contiguous words, so that each dot
    // product runs along two arrays; in 64 bits where the bound allows, which is a single
    // multiplication a term and which the compiler can vectorise.
    std::array<std::int64_t, max_order * max_order> x, y;
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t k = 0; k < inner; ++k)
            x[r * inner + k] = o.left.at(r, k).word;
    for (std::size_t k = 0; k < inner; ++k)
        for (std::size_t c = 0; c < columns; ++c)
            y[c * inner + k] = o.right.at(k, c).word;
    const bool narrow = bits < static_cast<std::size_t>(std::numeric_limits<std::int64_t>::digits);
    product.reshape(rows, columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            const std::int64_t* row = &x[r * inner];
            const std::int64_t* column = &y[c * inner];
            const native::Wide sum = narrow ? dot<std::int64_t>(row, column, inner)
                                            : dot<native::Wide>(row, column, inner);
            const auto denominator =
                native::product({o.left.multipliers[r].word, o.right.multipliers[c].word});
            if (denominator) {
                assign_lowest_terms(product.at(r + 1, c + 1), sum, *denominator);
            } else {
                mpz_class numerator;
                native::assign(numerator, sum);
                assign_lowest_terms_over_product(product.at(r + 1, c + 1), numerator,
                                                 o.left.multipliers[r], o.right.multipliers[c]);
            }
        }
    return true;
}

// Integer matrices of words, the commonest operands, are multiplied from their numerators as
// read: no clearing, multipliers of 1, and a bound from the largest magnitudes in place of the
// lines' lengths, which cost a logarithm each.
bool is_integer_matrix(const FractionMatrix& m, std::size_t rows, std::size_t columns) {
    for (std::size_t r = 1; r <= rows; ++r)
        for (std::size_t c = 1; c <= columns; ++c) {
            const mpz_srcptr d = m.at(r, c).denominator.get_mpz_t();
            if (mpz_sgn(d) <= 0 || mpz_size(d) != 1 || mpz_getlimbn(d, 0) != 1)
                return false;
        }
    return true;
}

// The numerators of rows 1..rows and columns 1..columns into `words`, entry (r, c) at
// r * row_step + c * column_step, and the largest magnitude; false when one does not fit.
bool read_numerators(const FractionMatrix& m, std::size_t rows, std::size_t columns,
                     std::size_t row_step, std::size_t column_step, std::int64_t* words,
                     std::uint64_t& largest) {
    largest = 0;
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            const auto numerator = native::small_value(m.at(r + 1, c + 1).numerator);
            if (!numerator)
                return false;
            words[r * row_step + c * column_step] = *numerator;
            const auto magnitude =
                static_cast<std::uint64_t>(*numerator < 0 ? -*numerator : *numerator);
            largest = std::max(largest, magnitude);
        }
    return true;
}

// Every sum at most inner times the two largest magnitudes, here within 63 bits.
bool integer_product_in_words(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                              const FractionMatrix& right, std::size_t columns,
                              WordMatrix& product) {
    // The left's rows and the right's columns contiguous, as the dot products read them.
    std::array<std::int64_t, max_order * max_order> x, y;
    std::uint64_t largest_left = 0, largest_right = 0, bound = 0;
    // The denominators first, in a loop of their own: for matrices of fractions a denominator
    // other than 1 mostly comes within the first few, and nothing else is read for them.
    if (!is_integer_matrix(left, rows, inner) || !is_integer_matrix(right, inner, columns) ||
        !read_numerators(left, rows, inner, inner, 1, x.data(), largest_left) ||
        !read_numerators(right, inner, columns, 1, inner, y.data(), largest_right) ||
        __builtin_mul_overflow(largest_left, largest_right, &bound) ||
        __builtin_mul_overflow(bound, inner, &bound) ||
        bound > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    product.reshape(rows, columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            assign_lowest_terms(product.at(r + 1, c + 1),
                                dot<std::int64_t>(&x[r * inner], &y[c * inner], inner), 1);
    return true;
}

void by_primes(const Operands& o, WordMatrix& out) {
    const std::size_t rows = o.left.rows, inner = o.left.columns, columns = o.right.columns;
    ChineseRemainder product(rows * columns);
    std::array<std::uint64_t, max_order * max_order> x, y, c;
    const std::size_t bits = product_bits(o.left, o.right);
    for (std::size_t i = 0; !product.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        residues(field, o.left, x.data());
        residues(field, o.right, y.data());
        for (std::size_t r = 0; r < rows; ++r)
            for (std::size_t j = 0; j < columns; ++j)
                c[r * columns + j] = field.dot(&x[r * inner], &y[j], columns, inner);
        product.add(field, c.data());
    }
    std::vector<mpz_class> entries = product.take_values();
    over_multipliers(entries, o, out);
}

// The product's sums before their multipliers, kept for each thread, so that a product no
// larger than the one before allocates nothing for them.
std::vector<mpz_class>& kept_sums() {
    thread_local std::vector<mpz_class> sums;
    return sums;
}

bool in_limbs(const Operands& o, WordMatrix& out) {
    std::vector<mpz_class>& sums = kept_sums();
    if (!sums_in_limbs(o.left, o.right, sums))
        return false;
    over_multipliers(sums, o, out);
    return true;
}

#if FRACMAT_WIDE_PRODUCTS && GMP_NUMB_BITS == 64

void assign_limbs(mpz_class& target, Unsigned128 x) {
    const auto low = static_cast<mp_limb_t>(x), high = static_cast<mp_limb_t>(x >> 64);
    mp_limb_t* limbs = mpz_limbs_write(target.get_mpz_t(), 2);
    limbs[0] = low;
    limbs[1] = high;
    mpz_limbs_finish(target.get_mpz_t(), high != 0 ? 2 : low != 0 ? 1 : 0);
}

bool beyond_a_word(const std::array<Unsigned128, max_order>& multipliers, std::size_t count) {
    return std::any_of(multipliers.begin(),
                       multipliers.begin() + static_cast<std::ptrdiff_t>(count),
                       [](Unsigned128 m) { return m > std::numeric_limits<std::int64_t>::max(); });
}

// Fractions of word members whose lines' multipliers pass a word, cleared straight into limbs
// and summed there: the general clearing would make a GMP number, and an allocation, of each
// such entry and multiplier. Where every multiplier is a word the cells are the words' own.
bool short_members_in_limbs(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                            const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    std::array<Unsigned128, max_order> row_values, column_values;
    // A term a line is a product of two fractions, no sum to save GMP's calls on.
    if (inner < 2 ||
        (!worth_clearing_into_limbs(left, inner, Clear::rows) &&
         !worth_clearing_into_limbs(right, inner, Clear::columns)) ||
        !limb_multipliers(left, rows, inner, Clear::rows, row_values.data()) ||
        !limb_multipliers(right, inner, columns, Clear::columns, column_values.data()) ||
        (!beyond_a_word(row_values, rows) && !beyond_a_word(column_values, columns)))
        return false;
    std::array<LimbEntry, max_order * max_order> x, y;
    std::size_t left_bits = 0, right_bits = 0;
    // |sum| < inner 2^left_bits 2^right_bits, which four limbs with a sign hold up to 2^255.
    if (!clear_into_limbs(left, rows, inner, Clear::rows, row_values.data(), x.data(), left_bits) ||
        !clear_into_limbs(right, inner, columns, Clear::columns, column_values.data(), y.data(),
                          right_bits) ||
        left_bits + right_bits + static_cast<std::size_t>(std::bit_width(inner)) > 255)
        return false;
    std::vector<mpz_class>& sums = kept_sums();
    limb_sums(x.data(), y.data(), rows, inner, columns, sums);
    read_multipliers(
        left, rows, inner, right, columns,
        [&](mpz_class& value, std::size_t r) { assign_limbs(value, row_values[r]); },
        [&](mpz_class& value, std::size_t c) { assign_limbs(value, column_values[c]); });
    divide_by_multipliers(sums, rows, columns, product);
    return true;
}

#else

// Limb products are library calls on the portable path: the general clearing's sums it is.
bool short_members_in_limbs(const FractionMatrix&, std::size_t, std::size_t, const FractionMatrix&,
                            std::size_t, WordMatrix&) {
    return false;
}

#endif

void by_integers(const Operands& o, WordMatrix& out) {
    const std::size_t rows = o.left.rows, inner = o.left.columns, columns = o.right.columns;
    thread_local std::vector<mpz_class> x, y;
    std::vector<mpz_class>& c = kept_sums();
    x.resize(std::max(x.size(), rows * inner));
    y.resize(std::max(y.size(), inner * columns));
    c.resize(std::max(c.size(), rows * columns));
    for (std::size_t i = 0; i < rows * inner; ++i)
        assign_integer(x[i], o.left.entries[i]);
    for (std::size_t i = 0; i < inner * columns; ++i)
        assign_integer(y[i], o.right.entries[i]);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t j = 0; j < columns; ++j) {
            mpz_class& sum = c[r * columns + j];
            sum = 0;
            for (std::size_t k = 0; k < inner; ++k)
                mpz_addmul(sum.get_mpz_t(), x[r * inner + k].get_mpz_t(),
                           y[k * columns + j].get_mpz_t());
        }
    over_multipliers(c, o, out);
}

// The bits of the longest entry.
std::size_t longest_bits(const ClearedMatrix& m) {
    std::size_t longest = 0;
    for (const Integer& x : m.entries) {
        const std::size_t bits =
            x.is_word() ? static_cast<std::size_t>(
                              std::bit_width(x.word < 0 ? 0 - static_cast<std::uint64_t>(x.word)
                                                        : static_cast<std::uint64_t>(x.word)))
                        : mpz_sizeinbase(x.number->get_mpz_t(), 2);
        longest = std::max(longest, bits);
    }
    return longest;
}

// Each prime costs a residue of every entry and a dot product modulo it, and the values are
// rebuilt from all of them; GMP's sums cost a product of the entries' limbs a term. Measured on
// the sweep, the primes win only with at most a third as many primes as terms (fractions of two
// digits at orders 16 and 20); entries of 5 to 20 digits are cheaper as sums at every order.
// The choice takes its bound from the longest entries, a bit or so above the lines' lengths and
// far cheaper: inner terms of at most 2^a 2^b each.
bool primes_are_cheaper(const Operands& o) {
    const std::size_t inner = o.left.columns;
    const std::size_t bits = longest_bits(o.left) + longest_bits(o.right) +
                             static_cast<std::size_t>(std::bit_width(inner));
    return primes_for(bits) * 3 <= inner;
}

} // namespace

bool product_in_words(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                      const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    return integer_product_in_words(left, rows, inner, right, columns, product) ||
           in_words(cleared(left, rows, inner, right, columns), product);
}

bool product_in_limbs(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                      const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    return short_members_in_limbs(left, rows, inner, right, columns, product) ||
           in_limbs(cleared(left, rows, inner, right, columns), product);
}

void product_by_primes(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                       const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    by_primes(cleared(left, rows, inner, right, columns), product);
}

void product_by_integers(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                         const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    by_integers(cleared(left, rows, inner, right, columns), product);
}

void exact_product(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                   const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    if (integer_product_in_words(left, rows, inner, right, columns, product) ||
        short_members_in_limbs(left, rows, inner, right, columns, product))
        return;
    const Operands o = cleared(left, rows, inner, right, columns);
    if (in_words(o, product))
        return;
    // A sum of fewer terms costs GMP no more calls than the limbs' reading and writing.
    constexpr std::size_t fewest_terms_in_limbs = 5;
    if (inner >= fewest_terms_in_limbs && in_limbs(o, product))
        return;
    if (primes_are_cheaper(o))
        by_primes(o, product);
    else
        by_integers(o, product);
}
