// |λE-A| over each row's own denominator, held to FLINT's fmpq_mat_charpoly, which clears all
// denominators at once.

// The system's headers first: FLINT defines ulong as a macro, and Emscripten's sys/types.h,
// included after it, would typedef that name again.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "characteristic_polynomial.h"

#include <flint/ulong_extras.h>

namespace {

// A square matrix of fractions given as text, "a/b" or "a", freed with its scope.
class Matrix {
  public:
    explicit Matrix(const std::vector<std::vector<std::string>>& rows) {
        const auto n = static_cast<slong>(rows.size());
        fmpq_mat_init(value, n, n);
        for (slong i = 0; i < n; ++i) {
            for (slong j = 0; j < n; ++j) {
                const std::string& entry =
                    rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                EXPECT_EQ(fmpq_set_str(fmpq_mat_entry(value, i, j), entry.c_str(), 10), 0);
                fmpq_canonicalise(fmpq_mat_entry(value, i, j));
            }
        }
    }
    ~Matrix() { fmpq_mat_clear(value); }
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;

    fmpq_mat_t value;
};

void expect_flints_charpoly(const Matrix& a) {
    fmpq_poly_t ours, flints;
    fmpq_poly_init(ours);
    fmpq_poly_init(flints);
    eigen::characteristic_polynomial(ours, a.value);
    fmpq_mat_charpoly(flints, a.value);
    EXPECT_TRUE(fmpq_poly_equal(ours, flints));
    fmpq_poly_clear(flints);
    fmpq_poly_clear(ours);
}

// Fractions with up to `digits` digits above and below, both signs, from the seed.
std::vector<std::vector<std::string>> random_fractions(std::size_t n, int digits, unsigned seed) {
    std::mt19937 random(seed);
    const auto number = [&random, digits](bool nonzero) {
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int k = 1; k < digits; ++k)
            text += static_cast<char>('0' + random() % 10);
        return nonzero || random() % 5 != 0 ? text : std::string("0");
    };
    std::vector<std::vector<std::string>> rows(n, std::vector<std::string>(n));
    for (auto& row : rows) {
        for (auto& entry : row)
            entry = (random() % 2 == 0 ? "-" : "") + number(false) + "/" + number(true);
    }
    return rows;
}

TEST(CharacteristicPolynomial, MatchesFlintsOnSmallAndDegenerateMatrices) {
    const std::vector<std::vector<std::vector<std::string>>> cases = {
        {{"-3/7"}},
        // A Jordan block for 1 beside 2, a fraction above the diagonal.
        {{"2", "1/2", "0"}, {"0", "1", "1"}, {"0", "0", "1"}},
        // Zero rows, and the zero matrix.
        {{"1/3", "2/9", "0", "5"},
         {"0", "0", "0", "0"},
         {"7/4", "1/6", "-1/10", "0"},
         {"0", "0", "0", "0"}},
        {{"0", "0"}, {"0", "0"}},
        // Denominators that share factors within a row and across rows.
        {{"1/6", "1/10", "1/15"}, {"5/12", "-7/18", "1/4"}, {"1/2", "1/3", "1/5"}},
    };
    for (const auto& rows : cases) {
        SCOPED_TRACE(rows.size());
        expect_flints_charpoly(Matrix(rows));
    }
}

TEST(CharacteristicPolynomial, SkipsAPrimeThatDividesARowsDenominator) {
    // The first primes tried are the first above 2^(word bits - 1): a denominator that is one of
    // them leaves D without an inverse modulo it.
    const mp_limb_t first_prime = n_nextprime(UWORD(1) << (FLINT_BITS - 1), 0);
    const std::string p = std::to_string(static_cast<unsigned long long>(first_prime));
    expect_flints_charpoly(
        Matrix({{"1/" + p, "2", "3/5"}, {"-1", "4/" + p, "1"}, {"7/3", "0", "1/2"}}));
}

TEST(CharacteristicPolynomial, MatchesFlintsOnLongFractions) {
    // Orders 8, 12 and 20 of 10-digit fractions, whose common denominator has thousands of
    // digits, and 20 x 20 of two-digit ones.
    expect_flints_charpoly(Matrix(random_fractions(8, 10, 1)));
    expect_flints_charpoly(Matrix(random_fractions(12, 10, 2)));
    expect_flints_charpoly(Matrix(random_fractions(20, 10, 3)));
    expect_flints_charpoly(Matrix(random_fractions(20, 2, 4)));
}

} // namespace
