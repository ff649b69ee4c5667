// The product: in 128-bit dot products of words where the cleared entries and the bound allow,
// otherwise modulo primes, or as GMP sums where the primes would be more than the terms. The
// left matrix is cleared by rows and the right by columns, so that entry (r, c) is a row of
// one times a column of the other over the two multipliers.
#include "chinese_remainder.h"
#include "cleared_matrix.h"
#include "engine_methods.h"
#include "lowest_terms.h"
#include "method_choice.h"

#include <array>
#include <limits>

namespace {

struct Operands {
    const ClearedMatrix& left;
    const ClearedMatrix& right;
    std::size_t bits;
};

Operands cleared(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                 const FractionMatrix& right, std::size_t columns) {
    Operands o{clear_into_kept(left, rows, inner, Clear::rows, KeptClearing::first),
               clear_into_kept(right, inner, columns, Clear::columns, KeptClearing::second), 0};
    o.bits = product_bits(o.left, o.right);
    return o;
}

void over_multipliers(const std::vector<mpz_class>& entries, const Operands& o,
                      WordMatrix& product) {
    const std::size_t rows = o.left.rows, columns = o.right.columns;
    product.reshape(rows, columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            assign_lowest_terms_over_product(product.at(r + 1, c + 1), entries[r * columns + c],
                                             o.left.multipliers[r], o.right.multipliers[c]);
}

// Whole sums of products fit in a Wide: the bound caps every partial sum too, since a part of
// a row is no longer than the row.
bool fits_in_words(const Operands& o) {
    return o.left.all_words && o.right.all_words &&
           o.bits < static_cast<std::size_t>(std::numeric_limits<native::Wide>::digits);
}

// The dot product of two lines of words in Sum, which the bound says holds every partial sum.
template <typename Sum> Sum dot(const std::int64_t* x, const std::int64_t* y, std::size_t length) {
    Sum sum = 0;
    for (std::size_t k = 0; k < length; ++k)
        sum += static_cast<Sum>(x[k]) * y[k];
    return sum;
}

bool in_words(const Operands& o, WordMatrix& product) {
    if (!fits_in_words(o))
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
    const bool narrow =
        o.bits < static_cast<std::size_t>(std::numeric_limits<std::int64_t>::digits);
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

void by_primes(const Operands& o, WordMatrix& out) {
    const std::size_t rows = o.left.rows, inner = o.left.columns, columns = o.right.columns;
    ChineseRemainder product(rows * columns);
    std::array<std::uint64_t, max_order * max_order> x, y, c;
    for (std::size_t i = 0; !product.covers(o.bits); ++i) {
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

void by_integers(const Operands& o, WordMatrix& out) {
    const std::size_t rows = o.left.rows, inner = o.left.columns, columns = o.right.columns;
    std::vector<mpz_class> x(rows * inner), y(inner * columns), c(rows * columns);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = o.left.entries[i].value();
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = o.right.entries[i].value();
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t j = 0; j < columns; ++j)
            for (std::size_t k = 0; k < inner; ++k)
                mpz_addmul(c[r * columns + j].get_mpz_t(), x[r * inner + k].get_mpz_t(),
                           y[k * columns + j].get_mpz_t());
    over_multipliers(c, o, out);
}

// Primes more than the terms of a sum cost more than GMP's multiplications themselves.
bool primes_are_cheaper(const Operands& o) {
    return primes_for(o.bits) <= o.left.columns;
}

} // namespace

bool product_in_words(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                      const FractionMatrix& right, std::size_t columns, WordMatrix& product) {
    return in_words(cleared(left, rows, inner, right, columns), product);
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
    const Operands o = cleared(left, rows, inner, right, columns);
    if (in_words(o, product))
        return;
    if (primes_are_cheaper(o))
        by_primes(o, product);
    else
        by_integers(o, product);
}
