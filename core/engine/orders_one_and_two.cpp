#include "orders_one_and_two.h"

#include "cofactors.h"
#include "in_words.h"
#include "lowest_terms.h"
#include "native_arithmetic.h"

#include <array>
#include <limits>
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

// a d - b c over the four denominators' product, not reduced: a d and b c as fractions of
// products of two words, each one multiplication, crossed with each other's denominator only
// where one is not 1, which it is in every matrix of integers.
native::WideFraction determinant_of_short(const std::array<std::int64_t, 8>& x) {
    const native::Wide ad_numerator = native::Wide{x[0]} * x[6];
    const native::Wide ad_denominator = native::Wide{x[1]} * x[7];
    const native::Wide bc_numerator = native::Wide{x[2]} * x[4];
    const native::Wide bc_denominator = native::Wide{x[3]} * x[5];
    if (ad_denominator == 1 && bc_denominator == 1)
        return {ad_numerator - bc_numerator, 1};
    return {ad_numerator * bc_denominator - bc_numerator * ad_denominator,
            ad_denominator * bc_denominator};
}

bool is_short(native::Wide x) {
    constexpr native::Wide bound = native::Wide{1} << short_bits;
    return x > -bound && x < bound;
}

// |x| mod m, for m > 0: one 64-bit division where x fits in 64 bits.
std::uint64_t remainder_of(native::Wide x, std::uint64_t m) {
    const auto magnitude =
        x < 0 ? 0 - static_cast<native::UnsignedWide>(x) : static_cast<native::UnsignedWide>(x);
    if (magnitude <= UINT64_MAX)
        return static_cast<std::uint64_t>(magnitude) % m;
    return static_cast<std::uint64_t>(magnitude % m);
}

native::Wide divided(native::Wide x, std::uint64_t divisor) {
    return divisor == 1 ? x : x / static_cast<native::Wide>(divisor);
}

// The entry x / y over N / D, for N / D in lowest terms, into f: x D / (y N) cancelled
// crosswise, x / y reduced first, then each member against the determinant's member across
// from it, whose common parts are then all the two products share. Short gcds of the matrix's
// members, in place of one wide gcd of the products, where N and D are long.
InWords assign_quotient_in_words(WordFraction& f, std::int64_t x, std::int64_t y, bool negated,
                                 native::WideFraction d) {
    if (x == 0) {
        f = WordFraction{};
        return InWords::written;
    }
    std::uint64_t numerator = native::word_magnitude(x), denominator = native::word_magnitude(y);
    if (const std::uint64_t common = native::gcd_of_words(numerator, denominator); common != 1) {
        numerator /= common;
        denominator /= common;
    }
    const std::uint64_t over =
        native::gcd_of_words(numerator, remainder_of(d.numerator, numerator));
    const std::uint64_t times =
        native::gcd_of_words(denominator, remainder_of(d.denominator, denominator));
    native::Wide n = 0, m = 0;
    if (__builtin_mul_overflow(static_cast<native::Wide>(numerator / over),
                               divided(d.denominator, times), &n) ||
        __builtin_mul_overflow(static_cast<native::Wide>(denominator / times),
                               divided(d.numerator, over), &m))
        return InWords::overflowed;
    // assign_reduced negates either member, which the most negative value would not survive.
    constexpr native::Wide lowest = std::numeric_limits<native::Wide>::min();
    if (n == lowest || m == lowest)
        return InWords::overflowed;
    const bool negative = ((x < 0) != (y < 0)) != negated;
    assign_reduced(f, {negative ? -n : n, m});
    return InWords::written;
}

// The entries of [[d, -b], [-c, a]] over the determinant N / D, in lowest terms, whenever
// every product fits a Wide.
InWords entries_in_words(const FractionMatrix& m, native::WideFraction d, WordMatrix& inverse) {
    inverse.reshape(2, 2);
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t c = 1; c <= 2; ++c) {
            const Fraction& entry = m.at(3 - c, 3 - r);
            const auto x = native::small_value(entry.numerator);
            const auto y = native::small_value(entry.denominator);
            if (!x || !y)
                return InWords::overflowed;
            if (assign_quotient_in_words(inverse.at(r, c), *x, *y, r != c, d) ==
                InWords::overflowed)
                return InWords::overflowed;
        }
    return InWords::written;
}

// The same from short members: x D and y N fit the word while N and D are short too, whether
// or not N / D is reduced, and the determinant is reduced only where they are not.
InWords inverse_of_short(const FractionMatrix& m, const std::array<std::int64_t, 8>& members,
                         WordMatrix& inverse) {
    native::WideFraction d = determinant_of_short(members);
    if (d.numerator == 0)
        return InWords::singular;
    if (!is_short(d.numerator) || !is_short(d.denominator)) {
        const auto reduced = native::reduced(d.numerator, d.denominator);
        if (!reduced)
            return InWords::overflowed;
        if (!is_short(reduced->numerator) || !is_short(reduced->denominator))
            return entries_in_words(m, *reduced, inverse);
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

// The numbers of an order 2 determinant or inverse beyond the words, kept for the thread so
// that their limbs are reused from call to call.
struct TwoByTwo {
    mpz_class determinant_numerator, determinant_denominator;
    mpz_class numerator, denominator, common, numerator_common, denominator_common;
};
thread_local TwoByTwo two_by_two;

void divide_out(mpz_class& x, const mpz_class& divisor) {
    if (divisor != 1)
        mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), divisor.get_mpz_t());
}

// factor / common * word: a member of the determinant with its common part with the entry
// taken out, times the rest of the entry's member.
void times_rest(mpz_class& product, const mpz_class& factor, std::uint64_t common,
                std::uint64_t word) {
    if (common == 1) {
        mpz_mul_ui(product.get_mpz_t(), factor.get_mpz_t(), static_cast<unsigned long>(word));
        return;
    }
    mpz_divexact_ui(product.get_mpz_t(), factor.get_mpz_t(), static_cast<unsigned long>(common));
    mpz_mul_ui(product.get_mpz_t(), product.get_mpz_t(), static_cast<unsigned long>(word));
}

// The same as assign_quotient below where x's members are words and GMP's unsigned long
// holds one: the short gcds on words, each against a remainder of N or D, not GMP's; false,
// f untouched, otherwise.
bool assign_quotient_of_words(WordFraction& f, const Fraction& x, bool negated,
                              const mpz_class& over, const mpz_class& times) {
    if constexpr (!unsigned_long_holds_a_word)
        return false;
    const auto n = native::small_value(x.numerator), d = native::small_value(x.denominator);
    if (!n || !d)
        return false;
    std::uint64_t numerator = native::word_magnitude(*n), denominator = native::word_magnitude(*d);
    if (const std::uint64_t common = native::gcd_of_words(numerator, denominator); common != 1) {
        numerator /= common;
        denominator /= common;
    }
    const std::uint64_t numerator_common =
        native::gcd_of_words(numerator, mpz_tdiv_ui(over.get_mpz_t(), numerator));
    const std::uint64_t denominator_common =
        native::gcd_of_words(denominator, mpz_tdiv_ui(times.get_mpz_t(), denominator));
    TwoByTwo& t = two_by_two;
    times_rest(t.numerator, times, denominator_common, numerator / numerator_common);
    times_rest(t.denominator, over, numerator_common, denominator / denominator_common);
    const bool negative = ((*n < 0) != (*d < 0)) != negated;
    if ((t.denominator < 0) != negative)
        mpz_neg(t.numerator.get_mpz_t(), t.numerator.get_mpz_t());
    mpz_abs(t.denominator.get_mpz_t(), t.denominator.get_mpz_t());
    f.assign_lowest_terms_members(t.numerator, t.denominator);
    return true;
}

// x / y over N / D, for N / D in lowest terms, into f: x D / (y N) cancelled crosswise as
// FLINT's quotients are. With x / y reduced first, each member's common part with the
// determinant's member across from it is all the two products share; these gcds of a member
// of the matrix against one of the determinant cost far less than the one gcd of the products,
// long against long, that each entry took otherwise (most of the time of 10 and 20 digits).
void assign_quotient(WordFraction& f, const Fraction& x, bool negated, const mpz_class& over,
                     const mpz_class& times) {
    TwoByTwo& t = two_by_two;
    if (x.is_zero()) {
        f = WordFraction{};
        return;
    }
    if (assign_quotient_of_words(f, x, negated, over, times))
        return;
    mpz_gcd(t.common.get_mpz_t(), x.numerator.get_mpz_t(), x.denominator.get_mpz_t());
    t.numerator = x.numerator;
    t.denominator = x.denominator;
    divide_out(t.numerator, t.common);
    divide_out(t.denominator, t.common);
    mpz_gcd(t.numerator_common.get_mpz_t(), t.numerator.get_mpz_t(), over.get_mpz_t());
    mpz_gcd(t.denominator_common.get_mpz_t(), t.denominator.get_mpz_t(), times.get_mpz_t());
    divide_out(t.numerator, t.numerator_common);
    divide_out(t.denominator, t.denominator_common);
    if (t.denominator_common == 1) {
        t.numerator *= times;
    } else {
        mpz_divexact(t.common.get_mpz_t(), times.get_mpz_t(), t.denominator_common.get_mpz_t());
        t.numerator *= t.common;
    }
    if (t.numerator_common == 1) {
        t.denominator *= over;
    } else {
        mpz_divexact(t.common.get_mpz_t(), over.get_mpz_t(), t.numerator_common.get_mpz_t());
        t.denominator *= t.common;
    }
    if ((t.denominator < 0) != negated)
        mpz_neg(t.numerator.get_mpz_t(), t.numerator.get_mpz_t());
    mpz_abs(t.denominator.get_mpz_t(), t.denominator.get_mpz_t());
    f.assign_lowest_terms_members(t.numerator, t.denominator);
}

// The inverse on GMP numbers: each entry of [[d, -b], [-c, a]] over the determinant.
bool inverse_in_numbers(const FractionMatrix& m, WordMatrix& inverse) {
    TwoByTwo& t = two_by_two;
    determinant_of_two_in_numbers(m, t.determinant_numerator, t.determinant_denominator);
    if (t.determinant_numerator == 0)
        return false;
    mpz_gcd(t.common.get_mpz_t(), t.determinant_numerator.get_mpz_t(),
            t.determinant_denominator.get_mpz_t());
    divide_out(t.determinant_numerator, t.common);
    divide_out(t.determinant_denominator, t.common);
    inverse.reshape(2, 2);
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t c = 1; c <= 2; ++c)
            assign_quotient(inverse.at(r, c), m.at(3 - c, 3 - r), r != c, t.determinant_numerator,
                            t.determinant_denominator);
    return true;
}

// numerator / denominator of any length, without a GMP number where both are words, and by
// the native gcd where both fit a Wide: for members of two limbs GMP's gcd costs more.
void assign_members(WordFraction& f, const mpz_class& numerator, const mpz_class& denominator) {
    if (const auto n = native::small_value(numerator), d = native::small_value(denominator); n && d)
        assign_lowest_terms_of_words(f, *n, *d);
    else if (const auto wide_n = native::wide_value(numerator),
             wide_d = native::wide_value(denominator);
             wide_n && wide_d)
        assign_lowest_terms(f, *wide_n, *wide_d);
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
    InWords in_words = InWords::overflowed;
    if (const auto members = short_members(m))
        in_words = inverse_of_short(m, *members, inverse);
    else if (const auto d = determinant_of_two_in_words(m))
        in_words = d->numerator == 0 ? InWords::singular : entries_in_words(m, *d, inverse);
    if (in_words != InWords::overflowed)
        return in_words == InWords::written;
    return inverse_in_numbers(m, inverse);
}
