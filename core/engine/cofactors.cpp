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
        // After the first overflow the built-in is skipped and the result is 0; the flag stays
        // set, so the expansion can run on and be judged at its end.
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

// The entries as GMP numbers without copying a long one: those in words go through numbers
// kept for the thread, whose limbs are reused from call to call.
class EntryNumbers {
  public:
    explicit EntryNumbers(const ClearedMatrix& m) : order_(m.rows) {
        thread_local std::array<mpz_class, largest_cofactor_order * largest_cofactor_order> words;
        for (std::size_t i = 0; i < m.entries.size(); ++i) {
            const Integer& x = m.entries[i];
            if (x.is_word()) {
                native::assign(words[i], x.word);
                entries_[i] = words[i].get_mpz_t();
            } else {
                entries_[i] = x.number->get_mpz_t();
            }
        }
    }
    mpz_srcptr operator()(std::size_t r, std::size_t c) const { return entries_[r * order_ + c]; }

  private:
    std::size_t order_;
    std::array<mpz_srcptr, largest_cofactor_order * largest_cofactor_order> entries_{};
};

// The minors the formulas on GMP numbers form on their way, kept for the thread.
struct Minors {
    mpz_class first;
    mpz_class second;
};
thread_local Minors kept_minors;

// a b - c d into r, which is none of them.
void times_less_times(mpz_ptr r, mpz_srcptr a, mpz_srcptr b, mpz_srcptr c, mpz_srcptr d) {
    mpz_mul(r, a, b);
    mpz_submul(r, c, d);
}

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
        // The columns without column j, in order; the rows need no copy, since the first row is
        // the one left out and rows + 1 is the rest. A count of 3 with j = 1 leaves the first and
        // third columns.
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
    // With no rows left the minor counts as 1, which makes the determinant of a 1 x 1 matrix its
    // entry.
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
    // Negation goes through minus, so that word arithmetic can record its overflow too.
    return (i + j) % 2 == 1 ? a.minus(0, minor) : minor;
}

// The determinant: the first row times its cofactors.
template <typename Value, typename Arithmetic> Value determinant(Arithmetic& a, std::size_t order) {
    Value sum = 0;
    for (std::size_t j = 0; j < order; ++j)
        sum = a.plus(sum, a.times(a.at(0, j), cofactor<Value>(a, order, 0, j)));
    return sum;
}

// The index arrays hold largest_cofactor_order places, so callers must keep the order within them.
// With NDEBUG defined the assertion disappears, and the cast keeps the parameter used.
void check_order(const ClearedMatrix& m) {
    assert(m.rows >= 1 && m.rows <= largest_cofactor_order && m.columns == m.rows);
    (void)m;
}

// At order 3 each cofactor is, with indices taken modulo 3, the minor of the next two rows and
// columns, its sign included: a product and a multiply-subtract straight into the adjugate.
mpz_class adjugate_of_three(const ClearedMatrix& m, std::vector<mpz_class>& adjugate) {
    const EntryNumbers e(m);
    adjugate.resize(9);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3,
                              j2 = (j + 2) % 3;
            // The adjugate is the transposed matrix of cofactors.
            times_less_times(adjugate[j * 3 + i].get_mpz_t(), e(i1, j1), e(i2, j2), e(i1, j2),
                             e(i2, j1));
        }
    mpz_class d;
    for (std::size_t j = 0; j < 3; ++j)
        mpz_addmul(d.get_mpz_t(), e(0, j), adjugate[j * 3].get_mpz_t());
    return d;
}

} // namespace

std::optional<WordAdjugate> adjugate_in_words(const ClearedMatrix& m) {
    check_order(m);
    // The arithmetic reads words alone, which mean nothing for an entry held as a GMP number.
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
    // The adjugate's first column holds the cofactors of the first row, so the determinant needs
    // no second expansion. For rows (2 1) and (4 5) the adjugate's rows are (5 -1) and (-4 2), and
    // 2 * 5 + 1 * -4 = 6.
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
    if (order == 3)
        return adjugate_of_three(m, adjugate);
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

void determinant_in_numbers(const ClearedMatrix& m, mpz_class& determinant) {
    check_order(m);
    const EntryNumbers e(m);
    const mpz_ptr d = determinant.get_mpz_t();
    switch (m.rows) {
    case 1:
        mpz_set(d, e(0, 0));
        return;
    case 2:
        times_less_times(d, e(0, 0), e(1, 1), e(0, 1), e(1, 0));
        return;
    case 3: {
        // Along the first row, each cofactor a minor of the two rows below.
        const mpz_ptr minor = kept_minors.first.get_mpz_t();
        times_less_times(minor, e(1, 1), e(2, 2), e(1, 2), e(2, 1));
        mpz_mul(d, minor, e(0, 0));
        times_less_times(minor, e(1, 2), e(2, 0), e(1, 0), e(2, 2));
        mpz_addmul(d, minor, e(0, 1));
        times_less_times(minor, e(1, 0), e(2, 1), e(1, 1), e(2, 0));
        mpz_addmul(d, minor, e(0, 2));
        return;
    }
    default: {
        // Laplace's expansion along the first two rows: each of their six minors times the
        // complementary minor of the last two, 30 products where the cofactors take 40.
        const mpz_ptr upper = kept_minors.first.get_mpz_t();
        const mpz_ptr lower = kept_minors.second.get_mpz_t();
        mpz_set_ui(d, 0);
        // Columns a, b above and c, f below, each choice listed in the order that makes the
        // permutation (a, b, c, f) even, so that every term is added.
        constexpr std::array<std::array<std::size_t, 4>, 6> pairs{{
            {0, 1, 2, 3},
            {0, 2, 3, 1},
            {0, 3, 1, 2},
            {1, 2, 0, 3},
            {1, 3, 2, 0},
            {2, 3, 0, 1},
        }};
        for (const auto& [a, b, c, f] : pairs) {
            times_less_times(upper, e(0, a), e(1, b), e(0, b), e(1, a));
            times_less_times(lower, e(2, c), e(3, f), e(2, f), e(3, c));
            mpz_addmul(d, upper, lower);
        }
        return;
    }
    }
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
