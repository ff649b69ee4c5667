// FLINT's factorisation and Arb's certified roots, as this platform's build of them gives
// them: the cross builds compile both libraries themselves, with words of long long.

// The system's headers first: FLINT defines ulong as a macro, and Emscripten's sys/types.h,
// included after it, would typedef that name again.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <arb_fmpz_poly.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly_factor.h>

namespace {

// An integer polynomial from its coefficients, lowest first, freed with its scope.
class Polynomial {
  public:
    explicit Polynomial(const std::vector<long long>& coefficients) {
        fmpz_poly_init(value);
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            fmpz_poly_set_coeff_si(value, static_cast<slong>(i),
                                   static_cast<slong>(coefficients[i]));
        }
    }
    ~Polynomial() { fmpz_poly_clear(value); }
    Polynomial(const Polynomial&) = delete;
    Polynomial& operator=(const Polynomial&) = delete;

    fmpz_poly_t value;
};

// The monic linear factors' roots, each with its multiplicity.
std::map<long long, slong> linear_factor_roots(const fmpz_poly_factor_t factors) {
    std::map<long long, slong> roots;
    for (slong i = 0; i < factors->num; ++i) {
        const fmpz_poly_struct* factor = factors->p + i;
        EXPECT_EQ(fmpz_poly_degree(factor), 1);
        EXPECT_TRUE(fmpz_is_one(factor->coeffs + 1));
        roots[-fmpz_get_si(factor->coeffs)] = factors->exp[i];
    }
    return roots;
}

TEST(EigenLibraries, FlintFactorsACharacteristicPolynomialWithARepeatedRoot) {
    // λ^3 - 4λ^2 + 5λ - 2 = (λ - 2)(λ - 1)^2, the characteristic polynomial of a matrix with a
    // double eigenvalue.
    Polynomial polynomial({-2, 5, -4, 1});
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, polynomial.value);
    EXPECT_TRUE(fmpz_is_one(&factors->c));
    EXPECT_EQ(linear_factor_roots(factors), (std::map<long long, slong>{{1, 2}, {2, 1}}));
    fmpz_poly_factor_clear(factors);
}

struct Fraction {
    slong numerator;
    ulong denominator = 1;
};

// A matrix of fractions from its rows.
class RationalMatrix {
  public:
    explicit RationalMatrix(const std::vector<std::vector<Fraction>>& rows) {
        fmpq_mat_init(value, static_cast<slong>(rows.size()), static_cast<slong>(rows[0].size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) {
                fmpq_set_si(fmpq_mat_entry(value, i, j), rows[i][j].numerator,
                            rows[i][j].denominator);
            }
        }
    }
    ~RationalMatrix() { fmpq_mat_clear(value); }
    RationalMatrix(const RationalMatrix&) = delete;
    RationalMatrix& operator=(const RationalMatrix&) = delete;

    fmpq_mat_t value;
};

TEST(EigenLibraries, FlintFindsTheCharacteristicPolynomialAndAnEigenspace) {
    // A Jordan block for 1 beside the eigenvalue 2, with a fraction above the diagonal: the
    // characteristic polynomial is (λ - 2)(λ - 1)^2, and the eigenvalue 1 has one eigenvector.
    RationalMatrix matrix({{{2}, {1, 2}, {0}}, {{0}, {1}, {1}}, {{0}, {0}, {1}}});
    fmpq_poly_t charpoly, expected;
    fmpq_poly_init(charpoly);
    fmpq_poly_init(expected);
    fmpq_mat_charpoly(charpoly, matrix.value);
    Polynomial integer_expected({-2, 5, -4, 1});
    fmpq_poly_set_fmpz_poly(expected, integer_expected.value);
    EXPECT_TRUE(fmpq_poly_equal(charpoly, expected));

    // gcd(p, p') is λ - 1, the repeated factor, with p s + p' t equal to it.
    fmpq_poly_t derivative, gcd, s, t, combination, product;
    for (auto* poly : {derivative, gcd, s, t, combination, product}) {
        fmpq_poly_init(poly);
    }
    fmpq_poly_derivative(derivative, charpoly);
    fmpq_poly_xgcd(gcd, s, t, charpoly, derivative);
    EXPECT_EQ(fmpq_poly_degree(gcd), 1);
    EXPECT_EQ(fmpz_get_si(fmpq_poly_numref(gcd)), -1);
    fmpq_poly_mul(combination, charpoly, s);
    fmpq_poly_mul(product, derivative, t);
    fmpq_poly_add(combination, combination, product);
    EXPECT_TRUE(fmpq_poly_equal(combination, gcd));

    // A - I has rank 2 and a null space of one vector, (1, -2, 0) up to scale.
    RationalMatrix shifted({{{1}, {1, 2}, {0}}, {{0}, {0}, {1}}, {{0}, {0}, {0}}});
    EXPECT_EQ(fmpq_mat_rref(shifted.value, shifted.value), 2);
    fmpz_mat_t integer_rows, kernel;
    fmpz_mat_init(integer_rows, 3, 3);
    fmpz_mat_init(kernel, 3, 3);
    fmpq_mat_get_fmpz_mat_rowwise(integer_rows, nullptr, shifted.value);
    ASSERT_EQ(fmpz_mat_nullspace(kernel, integer_rows), 1);
    const slong x = fmpz_get_si(fmpz_mat_entry(kernel, 0, 0));
    EXPECT_NE(x, 0);
    EXPECT_EQ(fmpz_get_si(fmpz_mat_entry(kernel, 1, 0)), -2 * x);
    EXPECT_EQ(fmpz_get_si(fmpz_mat_entry(kernel, 2, 0)), 0);
    fmpz_mat_clear(kernel);
    fmpz_mat_clear(integer_rows);
    for (auto* poly : {derivative, gcd, s, t, combination, product, charpoly, expected}) {
        fmpq_poly_clear(poly);
    }
}

TEST(EigenLibraries, FlintKeepsCoefficientsBeyondThirtyTwoBits) {
    // (x - 2^40)(x + 3): a word of 32 bits would cut the root off.
    const long long big = 1LL << 40;
    Polynomial polynomial({-3 * big, 3 - big, 1});
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, polynomial.value);
    EXPECT_EQ(linear_factor_roots(factors), (std::map<long long, slong>{{-3, 1}, {big, 1}}));
    fmpz_poly_factor_clear(factors);
}

// m 10^e, at least 10^e: a coefficient of e + 1 digits.
void set_times_power_of_ten(fmpz_t value, ulong m, ulong e) {
    fmpz_set_ui(value, 10);
    fmpz_pow_ui(value, value, e);
    fmpz_mul_ui(value, value, m);
}

TEST(EigenLibraries, FlintFactorsAProductWithCoefficientsOfHundredsOfDigits) {
    // (x^8 + 2 10^250 x + 2)(x^8 + 3 10^240 x^3 + 3), each factor irreducible by Eisenstein's
    // criterion (at 2, at 3). Its factorisation lifts the factors modulo a prime until their
    // coefficients outgrow the product's, and multiplies factors of 7 to 15 terms with
    // coefficients that long by Karatsuba's method, whose scratch must hold a coefficient per
    // place, not a pointer: in WebAssembly a pointer is half as wide.
    Polynomial first({2, 0, 0, 0, 0, 0, 0, 0, 1});
    Polynomial second({3, 0, 0, 0, 0, 0, 0, 0, 1});
    fmpz_t coefficient;
    fmpz_init(coefficient);
    set_times_power_of_ten(coefficient, 2, 250);
    fmpz_poly_set_coeff_fmpz(first.value, 1, coefficient);
    set_times_power_of_ten(coefficient, 3, 240);
    fmpz_poly_set_coeff_fmpz(second.value, 3, coefficient);
    fmpz_clear(coefficient);
    // The product of two factors of 9 terms of 13 words is itself one of Karatsuba's.
    Polynomial product({});
    Polynomial schoolbook_product({});
    fmpz_poly_mul(product.value, first.value, second.value);
    fmpz_poly_mul_classical(schoolbook_product.value, first.value, second.value);
    ASSERT_TRUE(fmpz_poly_equal(product.value, schoolbook_product.value));

    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, product.value);
    EXPECT_TRUE(fmpz_is_one(&factors->c));
    ASSERT_EQ(factors->num, 2);
    const auto factor_is = [&factors](slong i, const Polynomial& expected) {
        return fmpz_poly_equal(factors->p + i, expected.value) != 0;
    };
    EXPECT_TRUE((factor_is(0, first) && factor_is(1, second)) ||
                (factor_is(0, second) && factor_is(1, first)));
    EXPECT_EQ(factors->exp[0], 1);
    EXPECT_EQ(factors->exp[1], 1);
    fmpz_poly_factor_clear(factors);
}

TEST(EigenLibraries, ArbIsolatesTheRealCubeRootOfTwoInANarrowBall) {
    Polynomial polynomial({-2, 0, 0, 1}); // x^3 - 2
    const slong degree = fmpz_poly_degree(polynomial.value);
    acb_ptr roots = _acb_vec_init(degree);
    arb_fmpz_poly_complex_roots(roots, polynomial.value, 0, 53);
    // Real roots come first; the pair of complex ones after.
    const acb_struct* real_root = roots;
    EXPECT_TRUE(arb_is_zero(acb_imagref(real_root)));
    // The root is 1.2599210498948732 to 17 digits: the certified ball lies within half a unit
    // of the last digit around it (a ball of 53 bits is far narrower than the digits' gap to
    // the root, so it cannot hold the decimal itself), and is narrower than 1e-15.
    fmpq_t digits;
    fmpq_init(digits);
    fmpz_set_si(fmpq_numref(digits), 12599210498948732);
    fmpz_set_si(fmpq_denref(digits), 10000000000000000);
    arb_t seventeen_digits;
    arb_init(seventeen_digits);
    arb_set_fmpq(seventeen_digits, digits, 128);
    mag_set_d(arb_radref(seventeen_digits), 5e-17);
    EXPECT_TRUE(arb_contains(seventeen_digits, acb_realref(real_root)));
    EXPECT_LT(2 * mag_get_d(arb_radref(acb_realref(real_root))), 1e-15);
    for (slong i = 1; i < degree; ++i) {
        EXPECT_FALSE(arb_contains_zero(acb_imagref(roots + i))) << "root " << i;
    }
    arb_clear(seventeen_digits);
    fmpq_clear(digits);
    _acb_vec_clear(roots, degree);
}

} // namespace
