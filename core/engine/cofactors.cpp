#include "cofactors.h"

#include "lowest_terms.h"

#include <cassert>

namespace {

// Word arithmetic on a cleared matrix's entries that remembers an overflow instead of wrapping.
struct WordArithmetic {
    const ClearedMatrix& m;
    bool overflowed = false;

    native::Wide at(std::size_t r, std::size_t c) const { return m.at(r, c).word; }
    native::Wide times(native::Wide a, native::Wide b) {
        native::Wide product = 0;
        overflowed = overflowed || __builtin_mul_overflow(a, b, &product);
        return product;
    }
    native::Wide plus(native::Wide a, native::Wide b) {
        native::Wide sum = 0;
        overflowed = overflowed || __builtin_add_overflow(a, b, &sum);
        return sum;
    }
    native::Wide minus(native::Wide a, native::Wide b) {
        native::Wide difference = 0;
        overflowed = overflowed || __builtin_sub_overflow(a, b, &difference);
        return difference;
    }
};

// The same on GMP numbers, which cannot overflow.
struct NumberArithmetic {
    std::vector<mpz_class> entries;
    std::size_t order;

    explicit NumberArithmetic(const ClearedMatrix& m) : entries(m.entries.size()), order(m.rows) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = m.entries[i].value();
    }
    const mpz_class& at(std::size_t r, std::size_t c) const { return entries[r * order + c]; }
    static mpz_class times(const mpz_class& a, const mpz_class& b) { return a * b; }
    static mpz_class plus(const mpz_class& a, const mpz_class& b) { return a + b; }
    static mpz_class minus(const mpz_class& a, const mpz_class& b) { return a - b; }
};

// The determinant of the square part of the matrix on `count` rows and columns, by expansion
// along its first row.
template <typename Value, typename Arithmetic>
Value minor_determinant(Arithmetic& a, const std::size_t* rows, const std::size_t* columns,
                        std::size_t count) {
    if (count == 1)
        return a.at(rows[0], columns[0]);
    if (count == 2)
        return a.minus(a.times(a.at(rows[0], columns[0]), a.at(rows[1], columns[1])),
                       a.times(a.at(rows[0], columns[1]), a.at(rows[1], columns[0])));
    Value sum = 0;
    for (std::size_t j = 0; j < count; ++j) {
        std::array<std::size_t, largest_cofactor_order> rest{};
        for (std::size_t k = 0, m = 0; k < count; ++k)
            if (k != j)
                rest[m++] = columns[k];
        const Value term = a.times(a.at(rows[0], columns[j]),
                                   minor_determinant<Value>(a, rows + 1, rest.data(), count - 1));
        sum = j % 2 == 0 ? a.plus(sum, term) : a.minus(sum, term);
    }
    return sum;
}

// The cofactor of entry (i, j): the minor with row i and column j left out, signed.
template <typename Value, typename Arithmetic>
Value cofactor(Arithmetic& a, std::size_t order, std::size_t i, std::size_t j) {
    if (order == 1)
        return 1;
    std::array<std::size_t, largest_cofactor_order> rows{}, columns{};
    for (std::size_t k = 0, m = 0, n = 0; k < order; ++k) {
        if (k != i)
            rows[m++] = k;
        if (k != j)
            columns[n++] = k;
    }
    const Value minor = minor_determinant<Value>(a, rows.data(), columns.data(), order - 1);
    return (i + j) % 2 == 1 ? a.minus(0, minor) : minor;
}

// The determinant: the first row times its cofactors.
template <typename Value, typename Arithmetic> Value determinant(Arithmetic& a, std::size_t order) {
    Value sum = 0;
    for (std::size_t j = 0; j < order; ++j)
        sum = a.plus(sum, a.times(a.at(0, j), cofactor<Value>(a, order, 0, j)));
    return sum;
}

void check_order(const ClearedMatrix& m) {
    assert(m.rows >= 1 && m.rows <= largest_cofactor_order && m.columns == m.rows);
    (void)m;
}

} // namespace

std::optional<WordAdjugate> adjugate_in_words(const ClearedMatrix& m) {
    check_order(m);
    if (!m.all_words)
        return std::nullopt;
    const std::size_t order = m.rows;
    WordArithmetic words{m};
    WordAdjugate result{};
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c) {
            // The adjugate is the transposed matrix of cofactors.
            result.adjugate[r * order + c] = cofactor<native::Wide>(words, order, c, r);
            if (words.overflowed)
                return std::nullopt;
        }
    for (std::size_t j = 0; j < order; ++j)
        result.determinant =
            words.plus(result.determinant, words.times(words.at(0, j), result.adjugate[j * order]));
    if (words.overflowed)
        return std::nullopt;
    return result;
}

std::optional<native::Wide> determinant_in_words(const ClearedMatrix& m) {
    check_order(m);
    if (!m.all_words)
        return std::nullopt;
    WordArithmetic words{m};
    const native::Wide d = determinant<native::Wide>(words, m.rows);
    if (words.overflowed)
        return std::nullopt;
    return d;
}

mpz_class adjugate_in_numbers(const ClearedMatrix& m, std::vector<mpz_class>& adjugate) {
    check_order(m);
    const std::size_t order = m.rows;
    NumberArithmetic numbers(m);
    adjugate.assign(order * order, 0);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            adjugate[r * order + c] = cofactor<mpz_class>(numbers, order, c, r);
    mpz_class d = 0;
    for (std::size_t j = 0; j < order; ++j)
        d += numbers.at(0, j) * adjugate[j * order];
    return d;
}

mpz_class determinant_in_numbers(const ClearedMatrix& m) {
    check_order(m);
    NumberArithmetic numbers(m);
    return determinant<mpz_class>(numbers, m.rows);
}

std::optional<native::WideFraction> determinant_of_two_in_words(const FractionMatrix& m) {
    const auto a = in_words(m.at(1, 1)), b = in_words(m.at(1, 2));
    const auto c = in_words(m.at(2, 1)), d = in_words(m.at(2, 2));
    if (!a || !b || !c || !d)
        return std::nullopt;
    // a d - b c over the four denominators' product.
    const auto ad = native::product({a->numerator, d->numerator, b->denominator, c->denominator});
    const auto bc = native::product({b->numerator, c->numerator, a->denominator, d->denominator});
    const auto denominator =
        native::product({a->denominator, b->denominator, c->denominator, d->denominator});
    native::Wide numerator = 0;
    if (!ad || !bc || !denominator || __builtin_sub_overflow(*ad, *bc, &numerator))
        return std::nullopt;
    // Integer matrices, the common case, need no gcd.
    if (*denominator == 1)
        return native::WideFraction{numerator, 1};
    return native::reduced(numerator, *denominator);
}

namespace {

// a d and b c as fractions, kept for the thread so that their limbs are reused.
struct ProductsOfTwo {
    mpz_class ad_numerator, ad_denominator, bc_numerator, bc_denominator;
};
thread_local ProductsOfTwo products_of_two;

} // namespace

void determinant_of_two_in_numbers(const FractionMatrix& m, mpz_class& numerator,
                                   mpz_class& denominator) {
    const Fraction &a = m.at(1, 1), &b = m.at(1, 2), &c = m.at(2, 1), &d = m.at(2, 2);
    ProductsOfTwo& p = products_of_two;
    mpz_mul(p.ad_numerator.get_mpz_t(), a.numerator.get_mpz_t(), d.numerator.get_mpz_t());
    mpz_mul(p.ad_denominator.get_mpz_t(), a.denominator.get_mpz_t(), d.denominator.get_mpz_t());
    mpz_mul(p.bc_numerator.get_mpz_t(), b.numerator.get_mpz_t(), c.numerator.get_mpz_t());
    mpz_mul(p.bc_denominator.get_mpz_t(), b.denominator.get_mpz_t(), c.denominator.get_mpz_t());
    mpz_mul(numerator.get_mpz_t(), p.ad_numerator.get_mpz_t(), p.bc_denominator.get_mpz_t());
    mpz_submul(numerator.get_mpz_t(), p.bc_numerator.get_mpz_t(), p.ad_denominator.get_mpz_t());
    mpz_mul(denominator.get_mpz_t(), p.ad_denominator.get_mpz_t(), p.bc_denominator.get_mpz_t());
}
