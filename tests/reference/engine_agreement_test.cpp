// The exact engine against the elimination it replaced in the calculators: the same texts,
// byte for byte, for the determinant, the inverse (or its absence) and the product, on random
// and hostile matrices up to 20 x 20 from fixed seeds; the engine's choice and each of its
// methods alike, whatever the choice would take.
#include "cleared_matrix.h"
#include "elimination_reference.h"
#include "engine_families.h"
#include "engine_methods.h"
#include "matrix_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The reader never gives a negative denominator, and the product's sums reduce a fraction only
// when its denominator is positive: the product is compared on matrices as read.
FractionMatrix as_read(FractionMatrix m) {
    // Covers the whole grid, so it needs no dimensions; the matrix is taken by value and the
    // caller's keeps its signs.
    for (std::size_t r = 1; r <= max_order; ++r)
        for (std::size_t c = 1; c <= max_order; ++c)
            normalise_sign(m.at(r, c));
    return m;
}

void expect_determinants_agree(const FractionMatrix& m, std::size_t order) {
    const std::string reference = fraction_text(determinant_by_elimination(m, order));
    WordFraction ours;
    exact_determinant(m, order, ours);
    EXPECT_EQ(fraction_text(ours), reference) << "as chosen";
    for (const DeterminantMethod& method : determinant_methods)
        if (order <= method.largest_order) {
            method.determinant(m, order, ours);
            EXPECT_EQ(fraction_text(ours), reference) << method.name;
        }
}

void expect_inverses_agree(const FractionMatrix& m, std::size_t order) {
    const std::optional<FractionMatrix> reference = inverse_by_cofactors(m, order);
    WordMatrix ours;
    const auto expect_reference = [&](bool found, const char* name) {
        ASSERT_EQ(found, reference.has_value()) << name;
        if (found) {
            EXPECT_EQ(write_matrix_text(ours), write_matrix_text(*reference, order, order)) << name;
        }
    };
    expect_reference(exact_inverse(m, order, ours), "as chosen");
    for (const InverseMethod& method : inverse_methods)
        if (order <= method.largest_order)
            expect_reference(method.inverse(m, order, ours), method.name);
}

void expect_products_agree(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                           const FractionMatrix& right, std::size_t columns) {
    const std::string reference =
        write_matrix_text(product_by_sums(left, rows, inner, right, columns), rows, columns);
    WordMatrix ours;
    exact_product(left, rows, inner, right, columns, ours);
    EXPECT_EQ(write_matrix_text(ours), reference) << "as chosen";
    for (const ProductMethod& method : product_methods)
        if (method.product(left, rows, inner, right, columns, ours)) {
            EXPECT_EQ(write_matrix_text(ours), reference) << method.name;
        }
}

class EngineAgreement : public testing::TestWithParam<std::size_t> {};

TEST_P(EngineAgreement, GivesTheReferenceTextsByteForByte) {
    const Family& family = families[GetParam()];
    Random random(20261216 + GetParam());
    const std::size_t orders[] = {1, 2, 3, 4, 5, 7, 10, 13, 16, 20};
    for_each_case(
        family, random, orders, [&](const FractionMatrix& m, std::size_t order, int trial) {
            const FractionMatrix other = as_read(matrix_from(family, random, order, order));
            SCOPED_TRACE(family.name + (" at order " + std::to_string(order)) + ", trial " +
                         std::to_string(trial) + ":\n" + write_matrix_text(m, order, order));

            expect_determinants_agree(m, order);
            expect_products_agree(as_read(m), order, order, other, order);
            if (order <= family.largest_inverse)
                expect_inverses_agree(m, order);
        });
}

// The range excludes its end, so the indices are exactly those of the table, and a new family is
// run without a change here.
INSTANTIATE_TEST_SUITE_P(Families, EngineAgreement,
                         testing::Range<std::size_t>(0, std::size(families)));

TEST(EngineAgreement, MultipliesRectangularMatrices) {
    Random random(7);
    // Rows, inner size, columns. {1, 20, 1} sums twenty products into one entry, {20, 1, 20} makes
    // 400 entries of one product each.
    const std::size_t shapes[][3] = {{1, 20, 1}, {20, 1, 20}, {3, 7, 5}, {20, 20, 1}, {2, 13, 20}};
    for (const auto& shape : shapes) {
        const auto [rows, inner, columns] = shape;
        // Family 1 draws its denominators from 1 to 99 and can be used as it is; family 4 has
        // negative ones, so the right matrix goes through as_read.
        const FractionMatrix left = matrix_from(families[1], random, rows, inner);
        const FractionMatrix right = as_read(matrix_from(families[4], random, inner, columns));
        expect_products_agree(left, rows, inner, right, columns);
    }
}

// Sylvester's Hadamard matrix of order 4 or 8 with its rows scaled by powers of two, whose
// determinant meets Hadamard's bound: |det| = 2^log2_det, as many bits as the bound allows.
// Every row's length is a power of the square root of two, which the doubles take exactly.
// Exchanging the first two rows makes the determinant negative.
FractionMatrix scaled_hadamard(std::size_t order, std::size_t log2_det, bool negative) {
    const std::size_t log2_order = order == 4 ? 2 : 3;
    std::size_t scale_bits = log2_det - order * log2_order / 2; // spread over the rows
    FractionMatrix m;
    for (std::size_t r = 0; r < order; ++r) {
        const std::size_t row_bits = scale_bits / (order - r);
        scale_bits -= row_bits;
        const std::size_t row = negative && r < 2 ? 2 - r : r + 1;
        for (std::size_t c = 0; c < order; ++c) {
            const mpz_class entry = mpz_class(1) << static_cast<mp_bitcnt_t>(row_bits);
            m.at(row, c + 1) = Fraction{std::popcount(r & c) % 2 ? mpz_class(-entry) : entry, 1};
        }
    }
    return m;
}

TEST(EngineAgreement, WhereTheBoundJustFitsOneOrTwoPrimes) {
    // Bounds of 59, 60 and 61 bits on either side of what one prime of 62 bits covers, and of
    // 121, 122 and 123 around two primes' 124.
    for (std::size_t order : {4u, 8u})
        for (std::size_t log2_det : {58u, 59u, 60u, 120u, 121u, 122u})
            for (bool negative : {false, true}) {
                const FractionMatrix m = scaled_hadamard(order, log2_det, negative);
                const mpz_class expected = mpz_class(1) << static_cast<mp_bitcnt_t>(log2_det);
                ASSERT_EQ(fraction_text(determinant_by_elimination(m, order)),
                          (negative ? mpz_class(-expected) : expected).get_str());
                ASSERT_EQ(determinant_bits(clear_denominators(m, order, order, Clear::rows)),
                          log2_det + 1);
                SCOPED_TRACE(std::to_string(log2_det) + " bits at order " + std::to_string(order) +
                             ":\n" + write_matrix_text(m, order, order));
                expect_determinants_agree(m, order);
                expect_inverses_agree(m, order);
            }
}

// Rows of (2 I plus ones down the first column) over one denominator D: each row's multiplier
// is D, and the determinant, 3 * 2^(n-1), shares up to n - 1 factors of two with it, so the
// inverse's entries lose part of D to the determinant and keep the rest; exchanging the first
// two rows makes the determinant negative. D runs from a word whose product with an entry of
// the adjugate leaves 64 bits, to a number beyond the word.
TEST(EngineAgreement, WhereTheRowsMultipliersShareFactorsWithTheDeterminant) {
    const mpz_class denominators[] = {2, 12, mpz_class(1) << 59, mpz_class(3) << 58,
                                      mpz_class(1) << 100};
    for (std::size_t order : {3u, 4u, 5u, 8u})
        for (const mpz_class& denominator : denominators)
            for (bool negative : {false, true}) {
                FractionMatrix m;
                for (std::size_t r = 1; r <= order; ++r) {
                    const std::size_t row = negative && r <= 2 ? 3 - r : r;
                    for (std::size_t c = 1; c <= order; ++c) {
                        const int entry = (c == 1 ? 1 : 0) + (c == r ? 2 : 0);
                        m.at(row, c) = Fraction{entry, denominator};
                        reduce_fraction(m.at(row, c), Bound::denominator, SignRule::by_magnitude);
                    }
                }
                SCOPED_TRACE("order " + std::to_string(order) + ":\n" +
                             write_matrix_text(m, order, order));
                expect_inverses_agree(m, order);
            }
}

// C = U diag(p, 2, ..., 2) over 6, for U of ones down the diagonal and minus ones below it and
// a prime p beyond two words: C^-1 = diag(1/p, 1/2, ..., 1/2) L for L the lower triangle of
// ones, so the adjugate's first column holds p below its first entry while its first row holds
// no p at all, and the rows' multiplier 6 shares its 2 with the determinant p 2^(n-1). An
// entry's gcd taken against the shared divisor found from any other column, or a row, leaves it
// out of lowest terms.
TEST(EngineAgreement, WhereAColumnsEntriesShareALongPrimeWithTheDeterminant) {
    const mpz_class long_prime("340282366920938463463374607431768211507");
    for (std::size_t order : {3u, 5u, 8u}) {
        FractionMatrix m;
        for (std::size_t r = 1; r <= order; ++r)
            for (std::size_t c = std::max<std::size_t>(r, 2) - 1; c <= r; ++c) {
                const mpz_class scale = c == 1 ? long_prime : mpz_class(2);
                m.at(r, c) = Fraction{c == r ? scale : mpz_class(-scale), 6};
                reduce_fraction(m.at(r, c), Bound::denominator, SignRule::by_magnitude);
            }
        SCOPED_TRACE("order " + std::to_string(order) + ":\n" + write_matrix_text(m, order, order));
        expect_inverses_agree(m, order);
    }
}

// Members where the shortcuts of orders 1 and 2 change hands: 2^31, below which a product of
// four fits 128 bits; 2^62, where the word ends; 2^63 and 2^64, where an int64 and a limb end;
// unreduced, negative denominators and the singular matrices of rows that are multiples. The
// first `around_2_to_31` of them, either sign, reach no further than 2^32.
constexpr std::size_t around_2_to_31 = 14;
std::vector<mpz_class> members_at_the_limits() {
    const mpz_class one = 1;
    const mpz_class magnitudes[] = {1,
                                    2,
                                    6,
                                    (one << 31) - 1,
                                    one << 31,
                                    (one << 31) + 1,
                                    (one << 32) - 1,
                                    3 * (one << 31),
                                    (one << 62) - 1,
                                    one << 62,
                                    (one << 63) - 1,
                                    one << 63,
                                    (one << 64) + 1};
    std::vector<mpz_class> members;
    for (const mpz_class& m : magnitudes) {
        members.push_back(m);
        members.push_back(-m);
    }
    return members;
}

TEST(EngineAgreement, AtOrdersOneAndTwoWhereMembersCrossTheWordsLimits) {
    const std::vector<mpz_class> members = members_at_the_limits();
    FractionMatrix m;
    for (const mpz_class& n : members)
        for (const mpz_class& d : members) {
            m.at(1, 1) = Fraction{n, d};
            SCOPED_TRACE(n.get_str() + "/" + d.get_str());
            expect_determinants_agree(m, 1);
            expect_inverses_agree(m, 1);
        }
    m.at(1, 1) = Fraction{0, -members.back()};
    expect_determinants_agree(m, 1);
    expect_inverses_agree(m, 1);

    // Half the matrices of members around 2^31 alone, where the products come nearest to
    // overflowing; a quarter with a zero row, a quarter with rows that are multiples.
    Random random(20270104);
    for (int trial = 0; trial < 800; ++trial) {
        const std::size_t reach = trial % 2 == 0 ? around_2_to_31 : members.size();
        const auto any_member = [&] { return members[random() % reach]; };
        for (std::size_t r = 1; r <= 2; ++r)
            for (std::size_t c = 1; c <= 2; ++c)
                m.at(r, c) = Fraction{any_member(), any_member()};
        for (std::size_t c = 1; c <= 2 && trial % 4 == 1; ++c)
            m.at(2, c) = Fraction{m.at(1, c).numerator * 3, m.at(1, c).denominator * -3};
        for (std::size_t c = 1; c <= 2 && trial % 4 == 3; ++c)
            m.at(2, c) = Fraction{0, any_member()};
        SCOPED_TRACE(write_matrix_text(m, 2, 2));
        expect_determinants_agree(m, 2);
        expect_inverses_agree(m, 2);
    }
}

} // namespace
