#include "orders_one_and_two.h"

#include "cofactors.h"
#include "lowest_terms.h"

#include <array>
#include <optional>

namespace {

// Members of magnitude below 2^31 (2^15 where a Wide is 64 bits): a difference of two products
// of four of them fits a Wide, so the determinant of two needs no overflow check, and a
// product of two fits the word.
constexpr int short_bits = (8 * static_cast<int>(sizeof(native::Wide)) - 2) / 4;

// The members of rows and columns 1 and 2 row by row, each numerator beside its denominator,
// when all of them are short; nothing otherwise.
std::optional<std::array<std::int64_t, 8>> short_members(const FractionMatrix& m) {
    std::array<std::int64_t, 8> members{};
    std::uint64_t magnitudes = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Fraction& x = m.at(i / 2 + 1, i % 2 + 1);
        const auto numerator = native::small_value(x.numerator);
        const auto denominator = native::small_value(x.denominator);
        if (!numerator || !denominator)
            return std::nullopt;
        members[2 * i] = *numerator;
        members[2 * i + 1] = *denominator;
        // Neither is the most negative int64, which small_value leaves out.
        magnitudes |= static_cast<std::uint64_t>(*numerator < 0 ? -*numerator : *numerator) |
                      static_cast<std::uint64_t>(*denominator < 0 ? -*denominator : *denominator);
    }
    if (magnitudes >> short_bits != 0)
        return std::nullopt;
    return members;
}

// a d - b c over the four denominators' product, not reduced.
native::WideFraction determinant_of_short(const std::array<std::int64_t, 8>& x) {
    const native::Wide an = x[0], ad = x[1], bn = x[2], bd = x[3];
    const native::Wide cn = x[4], cd = x[5], dn = x[6], dd = x[7];
    return {an * dn * bd * cd - bn * cn * ad * dd, ad * bd * cd * dd};
}

bool is_short(native::Wide x) {
    constexpr native::Wide bound = native::Wide{1} << short_bits;
    return x > -bound && x < bound;
}

// What a method in words came to: the inverse written, a zero determinant, or a product that
// left the words, for a method on GMP numbers to take over.
enum class InWords { written, singular, overflowed };

// The entries of [[d, -b], [-c, a]] over the determinant, from short members: each x / y
// over N / D is x D / (y N), which fits the word while N and D are short too, whether or not
// N / D is reduced.
InWords inverse_of_short(const std::array<std::int64_t, 8>& members, WordMatrix& inverse) {
    native::WideFraction d = determinant_of_short(members);
    if (d.numerator == 0)
        return InWords::singular;
    if (!is_short(d.numerator) || !is_short(d.denominator)) {
        const auto reduced = native::reduced(d.numerator, d.denominator);
        if (!reduced || !is_short(reduced->numerator) || !is_short(reduced->denominator))
            return InWords::overflowed;
        d = *reduced;
    }
    const auto over = static_cast<std::int64_t>(d.numerator);
    const auto times = static_cast<std::int64_t>(d.denominator);
    inverse.reshape(2, 2);
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t c = 1; c <= 2; ++c) {
            // Entry (r, c) of the inverse comes from entry (3 - c, 3 - r), negated off the
            // diagonal.
            const std::size_t from = 2 * (2 - c) + (2 - r);
            const std::int64_t x = members[2 * from], y = members[2 * from + 1];
            assign_lowest_terms_of_words(inverse.at(r, c), r == c ? x * times : -x * times,
                                         y * over);
        }
    return InWords::written;
}

// The same where the members are longer but every product of the formula fits a Wide.
InWords inverse_in_words(const FractionMatrix& m, WordMatrix& inverse) {
    const auto d = determinant_of_two_in_words(m);
    if (!d)
        return InWords::overflowed;
    if (d->numerator == 0)
        return InWords::singular;
    inverse.reshape(2, 2);
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t c = 1; c <= 2; ++c) {
            const native::Wide sign = r == c ? 1 : -1;
            const auto entry = in_words(m.at(3 - c, 3 - r));
            const auto numerator = native::product({sign, entry->numerator, d->denominator});
            const auto denominator = native::product({entry->denominator, d->numerator});
            if (!numerator || !denominator)
                return InWords::overflowed;
            assign_lowest_terms(inverse.at(r, c), *numerator, *denominator);
        }
    return InWords::written;
}

// The numbers of an order 2 determinant or inverse beyond the words, kept for the thread so
// that their limbs are reused from call to call.
struct TwoByTwo {
    mpz_class determinant_numerator, determinant_denominator, numerator, denominator;
};
thread_local TwoByTwo two_by_two;

// The inverse on GMP numbers: each entry of [[d, -b], [-c, a]] divided by the determinant
// N / D is x D / (y N) for the entry x / y.
bool inverse_in_numbers(const FractionMatrix& m, WordMatrix& inverse) {
    TwoByTwo& t = two_by_two;
    determinant_of_two_in_numbers(m, t.determinant_numerator, t.determinant_denominator);
    if (t.determinant_numerator == 0)
        return false;
    inverse.reshape(2, 2);
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t c = 1; c <= 2; ++c) {
            const Fraction& entry = m.at(3 - c, 3 - r);
            mpz_mul(t.numerator.get_mpz_t(), entry.numerator.get_mpz_t(),
                    t.determinant_denominator.get_mpz_t());
            if (r != c)
                mpz_neg(t.numerator.get_mpz_t(), t.numerator.get_mpz_t());
            mpz_mul(t.denominator.get_mpz_t(), entry.denominator.get_mpz_t(),
                    t.determinant_numerator.get_mpz_t());
            assign_lowest_terms(inverse.at(r, c), t.numerator, t.denominator);
        }
    return true;
}

// numerator / denominator of any length, without a GMP number where both are words.
void assign_members(WordFraction& f, const mpz_class& numerator, const mpz_class& denominator) {
    const auto n = native::small_value(numerator), d = native::small_value(denominator);
    if (n && d)
        assign_lowest_terms_of_words(f, *n, *d);
    else
        assign_lowest_terms(f, numerator, denominator);
}

} // namespace

// One entry is its own determinant: clearing it would only multiply it by its denominator and
// divide again.
void determinant_of_one(const Fraction& x, WordFraction& determinant) {
    assign_members(determinant, x.numerator, x.denominator);
}

// The entry's members exchanged.
bool inverse_of_one(const Fraction& x, WordMatrix& inverse) {
    if (x.is_zero())
        return false;
    inverse.reshape(1, 1);
    assign_members(inverse.at(1, 1), x.denominator, x.numerator);
    return true;
}

void determinant_of_two(const FractionMatrix& m, WordFraction& determinant) {
    if (const auto members = short_members(m)) {
        const native::WideFraction d = determinant_of_short(*members);
        assign_lowest_terms(determinant, d.numerator, d.denominator);
        return;
    }
    if (const auto d = determinant_of_two_in_words(m)) {
        assign_reduced(determinant, *d);
        return;
    }
    TwoByTwo& t = two_by_two;
    determinant_of_two_in_numbers(m, t.determinant_numerator, t.determinant_denominator);
    assign_lowest_terms(determinant, t.determinant_numerator, t.determinant_denominator);
}

bool inverse_of_two(const FractionMatrix& m, WordMatrix& inverse) {
    const auto members = short_members(m);
    const InWords in_words = members ? inverse_of_short(*members, inverse) : InWords::overflowed;
    if (in_words != InWords::overflowed)
        return in_words == InWords::written;
    if (const InWords longer = inverse_in_words(m, inverse); longer != InWords::overflowed)
        return longer == InWords::written;
    return inverse_in_numbers(m, inverse);
}
