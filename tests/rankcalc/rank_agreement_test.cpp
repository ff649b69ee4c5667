// The rank line against an independent exact rank, and the stepped form against the matrix
// typed: the same row space, nothing left below the diagonal.
#include "rank_dialog.h"
#include "rational_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

// The matrix part of a result text read back as exact rationals.
RationalMatrix shown_matrix(const std::string& text) {
    RationalMatrix m;
    std::istringstream lines(text.substr(0, text.rfind('\n'))); // up to the rank line
    for (std::string line; std::getline(lines, line);) {
        std::istringstream entries(line);
        std::vector<mpq_class>& row = m.emplace_back();
        for (std::string entry; entries >> entry;) {
            row.emplace_back(entry);
            row.back().canonicalize();
        }
    }
    return m;
}

std::size_t shown_rank(const std::string& text) {
    const std::string prefix = "矩阵的秩为";
    const std::size_t at = text.rfind(prefix);
    EXPECT_NE(at, std::string::npos) << text;
    return std::stoul(text.substr(at + prefix.size()));
}

RationalMatrix stacked(RationalMatrix top, const RationalMatrix& bottom) {
    top.insert(top.end(), bottom.begin(), bottom.end());
    return top;
}

// Checks one press: the true rank, and a stepped form with the typed matrix's row space.
void expect_rank_and_row_space(RankDialog& dialog, const RationalMatrix& typed,
                               std::size_t expected_rank) {
    const std::string text = dialog.press(typed_rows(typed), rank_only).text;
    const std::string context = typed_rows(typed);
    EXPECT_EQ(shown_rank(text), expected_rank) << context;
    const RationalMatrix shown = shown_matrix(text);
    ASSERT_EQ(shown.size(), typed.size()) << context;
    EXPECT_EQ(reference_rank(shown), expected_rank) << context;
    EXPECT_EQ(reference_rank(stacked(typed, shown)), expected_rank) << context;
    for (std::size_t r = 0; r < shown.size(); ++r)
        for (std::size_t c = 0; c < std::min(r, shown[r].size()); ++c)
            EXPECT_EQ(shown[r][c], 0) << context << "\nat " << r + 1 << ", " << c + 1;
}

TEST(RankAgreement, RandomMatricesOfEveryShape) {
    std::mt19937 random(5101);
    std::uniform_int_distribution<std::size_t> size(1, 20);
    RankDialog dialog;
    for (int trial = 0; trial < 24; ++trial) {
        const std::size_t rows = trial < 4 ? 20 : size(random);
        const std::size_t columns = trial < 4 ? 20 : size(random);
        const RationalMatrix m = random_rational_matrix(random, rows, columns, trial % 2 == 0);
        expect_rank_and_row_space(dialog, m, reference_rank(m));
    }
}

// A rows x columns matrix of rank exactly `rank`: the product of a factor with an identity on
// top and one with an identity on the left, every row scaled by a non-zero fraction, zero rows
// added (the elimination keeps them where they stand), then rows and columns shuffled.
RationalMatrix matrix_of_rank(std::mt19937& random, std::size_t rows, std::size_t columns,
                              std::size_t rank) {
    const std::size_t zero_rows =
        std::uniform_int_distribution<std::size_t>(0, rows - rank)(random);
    RationalMatrix left = random_rational_matrix(random, rows - zero_rows, rank, false);
    RationalMatrix right = random_rational_matrix(random, rank, columns, false);
    for (std::size_t k = 0; k < rank; ++k)
        for (std::size_t j = 0; j < rank; ++j)
            left[k][j] = right[k][j] = k == j ? 1 : 0;
    RationalMatrix m = reference_product(left, right);
    std::uniform_int_distribution<int> numerator(-9, 9), denominator(1, 9);
    for (auto& row : m) {
        mpq_class scale(numerator(random), denominator(random));
        scale.canonicalize();
        if (scale == 0)
            scale = 1;
        for (mpq_class& x : row)
            x *= scale;
    }
    m.resize(rows, std::vector<mpq_class>(columns));
    std::shuffle(m.begin(), m.end(), random);
    std::vector<std::size_t> order(columns);
    for (std::size_t c = 0; c < columns; ++c)
        order[c] = c;
    std::shuffle(order.begin(), order.end(), random);
    for (auto& row : m) {
        std::vector<mpq_class> shuffled(columns);
        for (std::size_t c = 0; c < columns; ++c)
            shuffled[c] = row[order[c]];
        row = std::move(shuffled);
    }
    return m;
}

TEST(RankAgreement, MatricesBuiltWithAKnownLowerRank) {
    std::mt19937 random(5102);
    std::uniform_int_distribution<std::size_t> size(2, 20);
    RankDialog dialog;
    for (int trial = 0; trial < 40; ++trial) {
        const std::size_t rows = size(random), columns = size(random);
        const std::size_t rank =
            std::uniform_int_distribution<std::size_t>(1, std::min(rows, columns) - 1)(random);
        expect_rank_and_row_space(dialog, matrix_of_rank(random, rows, columns, rank), rank);
    }
}

TEST(RankAgreement, ExtremeShapes) {
    RationalMatrix identity(20, std::vector<mpq_class>(20));
    for (std::size_t k = 0; k < 20; ++k)
        identity[k][k] = 1;
    const RationalMatrix cases[] = {
        identity,
        RationalMatrix(20, std::vector<mpq_class>(20)),
        RationalMatrix(20, std::vector<mpq_class>(1, 3)),
        RationalMatrix(1, std::vector<mpq_class>(20, -1)),
    };
    const std::size_t ranks[] = {20, 0, 1, 1};
    RankDialog dialog;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expect_rank_and_row_space(dialog, cases[i], ranks[i]);
}

} // namespace
