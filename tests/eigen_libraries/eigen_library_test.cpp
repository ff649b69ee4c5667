// FLINT's factorisation and Arb's certified roots, as this platform's build of them gives
// them: the cross builds compile both libraries themselves, with words of long long.
#include <arb_fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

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
