// Properties every analysis must have, over random matrices and families built to be hard:
// repeated eigenvalues hidden by a change of basis, Jordan blocks, clustered roots and huge
// entries. The checks are independent of how the analysis finds its answers: FLINT's
// determinant at sample points, ranks by FLINT, Arb's own root isolation.
// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "certified_roots.h"
#include "eigen_analysis.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

namespace {

using eigen::Analysis;
using eigen::Factor;
using eigen::Polynomial;

// FLINT values that free themselves.
struct Matrix {
    fmpq_mat_t m;
    Matrix(slong rows, slong columns) { fmpq_mat_init(m, rows, columns); }
    ~Matrix() { fmpq_mat_clear(m); }
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;
};

slong rank(const Matrix& a) {
    Matrix reduced(fmpq_mat_nrows(a.m), fmpq_mat_ncols(a.m));
    return fmpq_mat_rref(reduced.m, a.m);
}

mpq_class entry(const SizedMatrix& a, std::size_t i, std::size_t j) {
    mpq_class q(a.at(i, j).numerator, a.at(i, j).denominator);
    q.canonicalize();
    return q;
}

void set(fmpq_t out, const mpq_class& q) {
    fmpq_set_mpq(out, q.get_mpq_t());
}

void to_flint(Matrix& out, const SizedMatrix& a) {
    for (std::size_t i = 1; i <= a.rows(); ++i) {
        for (std::size_t j = 1; j <= a.columns(); ++j) {
            set(fmpq_mat_entry(out.m, i - 1, j - 1), entry(a, i, j));
        }
    }
}

Polynomial product(const Polynomial& a, const Polynomial& b) {
    Polynomial c(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j)
            c[i + j] += a[i] * b[j];
    }
    return c;
}

mpq_class value(const Polynomial& p, const mpq_class& t) {
    mpq_class v = 0;
    for (std::size_t k = p.size(); k-- > 0;)
        v = v * t + p[k];
    return v;
}

// det(tE - A) by FLINT's determinant.
mpq_class characteristic_at(const SizedMatrix& a, const mpq_class& t) {
    const slong n = static_cast<slong>(a.rows());
    Matrix m(n, n);
    to_flint(m, a);
    fmpq_mat_neg(m.m, m.m);
    for (slong i = 0; i < n; ++i) {
        mpq_class d;
        fmpq_get_mpq(d.get_mpq_t(), fmpq_mat_entry(m.m, i, i));
        set(fmpq_mat_entry(m.m, i, i), d + t);
    }
    fmpq_t det;
    fmpq_init(det);
    fmpq_mat_det(det, m.m);
    mpq_class out;
    fmpq_get_mpq(out.get_mpq_t(), det);
    fmpq_clear(det);
    return out;
}

// The rank of f(A) over the rationals: its null space over C is the sum of the eigenspaces of
// f's roots, each of the same dimension, so that dimension is (n - rank) / deg f.
slong geometric_multiplicity(const SizedMatrix& a, const Polynomial& f) {
    const slong n = static_cast<slong>(a.rows());
    Matrix m(n, n);
    to_flint(m, a);
    Matrix sum(n, n);
    Matrix scratch(n, n);
    // Horner: sum = (...(f_d A + f_(d-1)) A + ...) + f_0, as matrices.
    for (std::size_t k = f.size(); k-- > 0;) {
        fmpq_mat_mul(scratch.m, sum.m, m.m);
        fmpq_mat_swap(scratch.m, sum.m);
        for (slong i = 0; i < n; ++i) {
            mpq_class d;
            fmpq_get_mpq(d.get_mpq_t(), fmpq_mat_entry(sum.m, i, i));
            set(fmpq_mat_entry(sum.m, i, i), d + f[k]);
        }
    }
    return (n - rank(sum)) / static_cast<slong>(f.size() - 1);
}

void expect_factors_multiply_back(const SizedMatrix& a, const Analysis& analysis) {
    Polynomial all{1};
    for (const Factor& f : analysis.factors) {
        for (std::size_t k = 0; k < f.multiplicity; ++k)
            all = product(all, f.polynomial);
    }
    EXPECT_EQ(all, analysis.characteristic);
    for (int t : {-3, 0, 2, 7}) {
        EXPECT_EQ(value(analysis.characteristic, t), characteristic_at(a, t)) << "at " << t;
    }
}

// Each root of a monic f of degree d adds up to -f_(d-1) over its roots and multiplies to
// (-1)^d f_0, so the factors give the sum and product of all eigenvalues exactly.
void expect_trace_and_determinant(const SizedMatrix& a, const Analysis& analysis) {
    mpq_class sum = 0;
    mpq_class prod = 1;
    for (const Factor& f : analysis.factors) {
        const std::size_t d = f.polynomial.size() - 1;
        for (std::size_t k = 0; k < f.multiplicity; ++k) {
            sum -= f.polynomial[d - 1];
            prod *= d % 2 == 0 ? f.polynomial[0] : mpq_class(-f.polynomial[0]);
        }
    }
    mpq_class trace = 0;
    for (std::size_t i = 1; i <= a.rows(); ++i)
        trace += entry(a, i, i);
    EXPECT_EQ(sum, trace);
    const mpq_class det = characteristic_at(a, 0) * (a.rows() % 2 == 0 ? 1 : -1);
    EXPECT_EQ(prod, det);
}

void expect_rational_eigenvectors(const SizedMatrix& a, const Factor& f) {
    const std::size_t n = a.rows();
    const mpq_class lambda = f.rational_root;
    Matrix vectors(static_cast<slong>(f.eigenvectors.size()), static_cast<slong>(n));
    for (std::size_t v = 0; v < f.eigenvectors.size(); ++v) {
        const auto& vector = f.eigenvectors[v];
        mpz_class content = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            const mpz_class x = vector[i - 1].empty() ? mpz_class(0) : vector[i - 1][0];
            EXPECT_LE(vector[i - 1].size(), 1u);
            content = gcd(content, x);
            set(fmpq_mat_entry(vectors.m, static_cast<slong>(v), static_cast<slong>(i - 1)), x);
            mpq_class av = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                av += entry(a, i, j) * (vector[j - 1].empty() ? mpz_class(0) : vector[j - 1][0]);
            }
            EXPECT_EQ(av, lambda * x) << "row " << i << " of eigenvalue " << lambda;
        }
        EXPECT_EQ(content, 1) << "a vector of " << lambda << " is not primitive";
    }
    EXPECT_EQ(rank(vectors), static_cast<slong>(f.eigenvectors.size()));
}

// (λE-A)v = 0 in Q[λ]/f, entry by entry, and v is not zero there.
void expect_eigenvectors_in_lambda(const SizedMatrix& a, const Factor& f) {
    const std::size_t n = a.rows();
    fmpq_poly_t modulus;
    fmpq_poly_t row;
    fmpq_poly_t term;
    fmpq_poly_init(modulus);
    fmpq_poly_init(row);
    fmpq_poly_init(term);
    for (std::size_t k = 0; k < f.polynomial.size(); ++k) {
        fmpq_poly_set_coeff_mpq(modulus, static_cast<slong>(k), f.polynomial[k].get_mpq_t());
    }
    auto as_poly = [](fmpq_poly_t out, const eigen::IntegerPolynomial& p) {
        fmpq_poly_zero(out);
        for (std::size_t k = 0; k < p.size(); ++k) {
            fmpq_poly_set_coeff_mpz(out, static_cast<slong>(k), p[k].get_mpz_t());
        }
    };
    for (const auto& vector : f.eigenvectors) {
        bool non_zero = false;
        for (std::size_t i = 1; i <= n; ++i) {
            as_poly(row, vector[i - 1]);
            non_zero = non_zero || !fmpq_poly_is_zero(row);
            fmpq_poly_shift_left(row, row, 1);
            for (std::size_t j = 1; j <= n; ++j) {
                as_poly(term, vector[j - 1]);
                const mpq_class e = entry(a, i, j);
                fmpq_poly_scalar_mul_mpq(term, term, e.get_mpq_t());
                fmpq_poly_sub(row, row, term);
            }
            fmpq_poly_rem(row, row, modulus);
            EXPECT_TRUE(fmpq_poly_is_zero(row)) << "row " << i;
        }
        EXPECT_TRUE(non_zero);
    }
    fmpq_poly_clear(term);
    fmpq_poly_clear(row);
    fmpq_poly_clear(modulus);
}

// e with 10^e <= |x| < 10^(e+1) for x written as d.ddd, 0.00ddd or d.ddde-N.
slong decimal_exponent(const std::string& digits) {
    const std::string magnitude = digits[0] == '-' ? digits.substr(1) : digits;
    if (const auto e = magnitude.find('e'); e != std::string::npos) {
        return std::stol(magnitude.substr(e + 1));
    }
    if (magnitude.rfind("0.", 0) == 0) {
        return -static_cast<slong>(magnitude.find_first_not_of('0', 2) - 1);
    }
    return static_cast<slong>(magnitude.find('.') == std::string::npos ? magnitude.size()
                                                                       : magnitude.find('.')) -
           1;
}

// Arb's own isolation at 256 bits: every root lies in exactly one of the analysis' balls, and
// the digits written are within half a unit of their last place of it.
void expect_certified_decimals(const Factor& f) {
    ASSERT_TRUE(f.roots_certified);
    const slong d = static_cast<slong>(f.polynomial.size()) - 1;
    ASSERT_EQ(f.decimals.size(), static_cast<std::size_t>(d));
    fmpz_poly_t integer;
    fmpz_poly_init(integer);
    fmpq_poly_t rational;
    fmpq_poly_init(rational);
    for (slong k = 0; k <= d; ++k) {
        fmpq_poly_set_coeff_mpq(rational, k, f.polynomial[static_cast<std::size_t>(k)].get_mpq_t());
    }
    fmpq_poly_get_numerator(integer, rational);
    acb_ptr roots = _acb_vec_init(d);
    arb_fmpz_poly_complex_roots(roots, integer, 0, 256);
    for (slong r = 0; r < d; ++r) {
        int holders = 0;
        for (const eigen::DecimalRoot& root : f.decimals) {
            acb_t ball;
            acb_init(ball);
            fmpq_t q;
            fmpq_init(q);
            fmpq_set_mpq(q, root.centre_real.get_mpq_t());
            arb_set_fmpq(acb_realref(ball), q, 256);
            fmpq_set_mpq(q, root.centre_imaginary.get_mpq_t());
            arb_set_fmpq(acb_imagref(ball), q, 256);
            fmpq_set_mpq(q, root.radius.get_mpq_t());
            arb_t radius;
            arb_init(radius);
            arb_set_fmpq(radius, q, 256);
            arb_add_error(acb_realref(ball), radius);
            arb_add_error(acb_imagref(ball), radius);
            if (acb_contains(ball, roots + r)) {
                ++holders;
                for (auto [digits, part] :
                     {std::pair{root.real_digits, acb_realref(roots + r)},
                      std::pair{root.imaginary_digits, acb_imagref(roots + r)}}) {
                    if (digits.empty()) {
                        EXPECT_TRUE(arb_contains_zero(part));
                        continue;
                    }
                    // digits as a number, and half a unit of its 15th significant digit.
                    arb_t written;
                    arb_init(written);
                    arb_set_str(written, digits.c_str(), 256);
                    arb_t half_unit;
                    arb_init(half_unit);
                    const slong unit = decimal_exponent(digits) - 14;
                    arb_ui_pow_ui(half_unit, 10, static_cast<ulong>(unit < 0 ? -unit : unit), 256);
                    if (unit < 0)
                        arb_inv(half_unit, half_unit, 256);
                    arb_mul_2exp_si(half_unit, half_unit, -1);
                    arb_sub(written, written, part, 256);
                    arb_abs(written, written);
                    EXPECT_TRUE(arb_lt(written, half_unit)) << digits;
                    arb_clear(half_unit);
                    arb_clear(written);
                }
            }
            arb_clear(radius);
            fmpq_clear(q);
            acb_clear(ball);
        }
        EXPECT_EQ(holders, 1) << "root " << r;
    }
    _acb_vec_clear(roots, d);
    fmpq_poly_clear(rational);
    fmpz_poly_clear(integer);
}

// The basis as elimination writes it, for a rational root or a space of two dimensions or
// more (a single vector for another root is the adjugate's column): each vector's last
// non-zero entry is its free coordinate, a constant, and the other vectors are 0 there.
void expect_echelon_basis(const Factor& f) {
    std::vector<std::size_t> free;
    for (const auto& v : f.eigenvectors) {
        std::size_t last = v.size();
        while (last > 0 && v[last - 1].empty())
            --last;
        ASSERT_GT(last, 0u);
        EXPECT_EQ(v[last - 1].size(), 1u) << "a free coordinate is not a constant";
        free.push_back(last - 1);
    }
    for (std::size_t k = 0; k < f.eigenvectors.size(); ++k) {
        for (std::size_t other = 0; other < free.size(); ++other) {
            if (other != k) {
                EXPECT_TRUE(f.eigenvectors[k][free[other]].empty())
                    << "vector " << k << " at the free coordinate of vector " << other;
            }
        }
    }
}

// Real roots first, then the complex ones by real part, those of one real part from the top
// down: each pair's root above the real axis first.
void expect_roots_in_order(const Factor& f) {
    for (std::size_t k = 1; k < f.decimals.size(); ++k) {
        const eigen::DecimalRoot& before = f.decimals[k - 1];
        const eigen::DecimalRoot& root = f.decimals[k];
        if (before.imaginary_digits.empty() || root.imaginary_digits.empty()) {
            EXPECT_FALSE(before.imaginary_digits.size() && root.imaginary_digits.empty());
            continue;
        }
        if (before.real_digits == root.real_digits) {
            EXPECT_GT(before.centre_imaginary, root.centre_imaginary)
                << before.imaginary_digits << " before " << root.imaginary_digits;
        }
    }
}

void expect_properties(const SizedMatrix& a) {
    const auto analysis = eigen::analyse(a);
    ASSERT_TRUE(analysis);
    expect_factors_multiply_back(a, *analysis);
    expect_trace_and_determinant(a, *analysis);
    bool diagonalisable = true;
    for (const Factor& f : analysis->factors) {
        const std::size_t degree = f.polynomial.size() - 1;
        EXPECT_EQ(static_cast<slong>(f.eigenvectors.size()),
                  geometric_multiplicity(a, f.polynomial));
        diagonalisable = diagonalisable && f.eigenvectors.size() == f.multiplicity;
        if (degree == 1) {
            expect_rational_eigenvectors(a, f);
        } else {
            expect_eigenvectors_in_lambda(a, f);
        }
        if (degree == 1 || f.eigenvectors.size() > 1)
            expect_echelon_basis(f);
        if (degree >= 3) {
            expect_certified_decimals(f);
            expect_roots_in_order(f);
        }
    }
    EXPECT_EQ(analysis->diagonalisable, diagonalisable);
}

// Bounds of long long, as 10 digits need where long has 32 bits (Windows, WebAssembly); GMP's
// C++ interface takes such a number as its digits.
SizedMatrix random_matrix(std::mt19937& random, std::size_t n, long long numerator,
                          long long denominator) {
    std::uniform_int_distribution<long long> top(-numerator, numerator);
    std::uniform_int_distribution<long long> bottom(1, denominator);
    const auto integer = [](long long value) { return mpz_class(std::to_string(value)); };
    SizedMatrix a(n, n);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= n; ++j)
            a.at(i, j) = Fraction{integer(top(random)), integer(bottom(random))};
    }
    return a;
}

// S J S^-1 for a block-diagonal J of Jordan blocks with small rational eigenvalues, repeated,
// S a product of random integer row operations: repeated eigenvalues that the entries hide.
SizedMatrix hidden_jordan_form(std::mt19937& random, std::size_t n) {
    std::uniform_int_distribution<int> value(-2, 2);
    std::uniform_int_distribution<int> coin(0, 2);
    std::vector<mpq_class> j(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        j[i * n + i] = value(random);
        if (i > 0 && coin(random) == 0) {
            j[i * n + i] = j[(i - 1) * n + i - 1];
            j[(i - 1) * n + i] = 1;
        }
    }
    // Conjugate by E = E + c e_r e_s^T: A -> E A E^-1, with E^-1 = E - c e_r e_s^T.
    std::uniform_int_distribution<std::size_t> index(0, n - 1);
    std::uniform_int_distribution<int> c(-2, 2);
    for (int step = 0; step < 3 * static_cast<int>(n); ++step) {
        const std::size_t r = index(random);
        const std::size_t s = index(random);
        const int k = c(random);
        if (r == s || k == 0)
            continue;
        for (std::size_t col = 0; col < n; ++col)
            j[r * n + col] += k * j[s * n + col];
        for (std::size_t row = 0; row < n; ++row)
            j[row * n + s] -= k * j[row * n + r];
    }
    SizedMatrix a(n, n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            a.at(i + 1, k + 1) = Fraction{j[i * n + k].get_num(), j[i * n + k].get_den()};
        }
    }
    return a;
}

// The companion matrix of the monic polynomial with these coefficients (constant term first).
SizedMatrix companion(const std::vector<mpz_class>& coefficients) {
    const std::size_t n = coefficients.size();
    SizedMatrix a(n, n);
    for (std::size_t i = 2; i <= n; ++i)
        a.at(i, i - 1) = Fraction{1, 1};
    for (std::size_t i = 1; i <= n; ++i)
        a.at(i, n) = Fraction{-coefficients[i - 1], 1};
    return a;
}

TEST(EigenProperties, RandomIntegersAndFractions) {
    std::mt19937 random(2027);
    for (std::size_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE("order " + std::to_string(n));
        expect_properties(random_matrix(random, n, 9, 1));
        expect_properties(random_matrix(random, n, 99, 99));
    }
}

TEST(EigenProperties, HiddenRepeatedEigenvaluesAndJordanBlocks) {
    std::mt19937 random(31);
    for (std::size_t n = 2; n <= 9; ++n) {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("order " + std::to_string(n));
            expect_properties(hidden_jordan_form(random, n));
        }
    }
}

// Copies of a block on the diagonal, block b above copy b+1 when coupled: the block's every
// factor repeated, with as many eigenvectors as copies, or with one when coupled.
SizedMatrix block_diagonal(const SizedMatrix& block, std::size_t copies, bool coupled) {
    const std::size_t h = block.rows();
    SizedMatrix a(h * copies, h * copies);
    for (std::size_t c = 0; c < copies; ++c) {
        for (std::size_t i = 1; i <= h; ++i) {
            for (std::size_t j = 1; j <= h; ++j)
                a.at(c * h + i, c * h + j) = block.at(i, j);
            if (coupled && c + 1 < copies)
                a.at(c * h + i, (c + 1) * h + i) = Fraction{1, 1};
        }
    }
    return a;
}

TEST(EigenProperties, RepeatedIrreducibleFactorsOfTenDigitFractions) {
    std::mt19937 random(7);
    for (std::size_t h : {2u, 3u, 5u}) {
        SCOPED_TRACE("block of order " + std::to_string(h));
        const SizedMatrix block = random_matrix(random, h, 9999999999LL, 9999999999LL);
        expect_properties(block_diagonal(block, 2, false));
        expect_properties(block_diagonal(block, 2, true));
    }
    const SizedMatrix small = random_matrix(random, 3, 9, 1);
    expect_properties(block_diagonal(small, 3, false));
    expect_properties(block_diagonal(small, 3, true));
}

// A quartic's two complex roots, whose balls' centres differ in their last bits: the pair once
// came out with its lower root first, alone and with the block twice on the diagonal.
TEST(EigenRootOrder, AComplexPairComesUpperRootFirst) {
    const std::vector<std::vector<int>> rows = {
        {-2, 3, -8, -7}, {5, 4, -4, -7}, {-1, 2, -4, -7}, {1, -6, 2, 8}};
    SizedMatrix block(4, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            block.at(i + 1, j + 1) = Fraction{rows[i][j], 1};
    }
    for (std::size_t copies : {1u, 2u}) {
        const auto analysis = eigen::analyse(block_diagonal(block, copies, false));
        ASSERT_TRUE(analysis);
        ASSERT_EQ(analysis->factors.size(), 1u);
        ASSERT_EQ(analysis->factors[0].decimals.size(), 4u);
        expect_roots_in_order(analysis->factors[0]);
    }
}

// Mignotte's x^n - 2 (a x - 1)^2: two real roots within about a^-(n+2)/2 of each other.
std::vector<mpz_class> mignotte(std::size_t n, const mpz_class& a) {
    std::vector<mpz_class> coefficients(n, 0);
    coefficients[0] = -2;
    coefficients[1] = 4 * a;
    coefficients[2] = -2 * a * a;
    return coefficients;
}

TEST(EigenRootCap, RootsTooCloseForTheCapAreLeftUncertifiedNotGuessed) {
    fmpz_poly_t f;
    fmpz_poly_init(f);
    const auto coefficients = mignotte(8, mpz_class("10000000000"));
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        fmpz_poly_set_coeff_mpz(f, static_cast<slong>(k), coefficients[k].get_mpz_t());
    }
    fmpz_poly_set_coeff_si(f, static_cast<slong>(coefficients.size()), 1);
    EXPECT_FALSE(eigen::certified_roots(f, 64));
    const auto roots = eigen::certified_roots(f);
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->size(), 8u);
    fmpz_poly_clear(f);
}

TEST(EigenProperties, ClusteredRootsAndHugeCoefficients) {
    // x^n - 2 (10^10 x - 1)^2, Mignotte's polynomial: two real roots within 10^-15 of
    // 10^-10 and each other; x^3 - 10^40 x - 1 with its roots 40 digits apart in size;
    // and a 10-digit random fraction matrix of order 12.
    for (std::size_t n : {3u, 5u, 8u})
        expect_properties(companion(mignotte(n, mpz_class("10000000000"))));
    expect_properties(companion({-1, -mpz_class("10000000000000000000000000000000000000000"), 0}));
    // λ^4+3λ^2+1: its roots purely imaginary, their real parts exactly 0.
    expect_properties(companion({1, 0, 3, 0}));
    std::mt19937 random(5);
    expect_properties(random_matrix(random, 12, 9999999999LL, 9999999999LL));
}

} // namespace
