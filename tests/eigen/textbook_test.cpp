// Textbook matrices and the box text eigcalc shows for each, written out by hand.
#include "eigen_analysis.h"
#include "eigen_text.h"
#include "gbk.h"
#include "matrix_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The entries are kept as text, so a row can hold a fraction that is not in lowest terms: "-2/6"
// has to come back as -1/3. Both expected strings are compared whole, so the space after each
// matrix entry and after each listed eigenvalue counts, and so does whether the text ends in a
// newline.
struct Textbook {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    const char* box;  // UTF-8
    const char* list; // rankcalc's line, UTF-8
};

// Subscripts run on through repeated roots, so a double root takes two numbers. The two roots of a
// quadratic factor share one entry such as λ1,2, while those of the cubic and the quartic are
// listed singly as decimals. To derive a row by hand, take {4, 1}, {2, 3}: trace 7 and determinant
// 10 give λ^2-7λ+10 = (λ-5)(λ-2). For {1, 2}, {3, 4} the discriminant is 25+8 = 33, hence
// (5±√33)/2.
const Textbook textbook[] = {
    {"diagonalisable_with_a_double_root",
     {{"2", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}},
     "|λE-A| = (λ-2)(λ-1)^2\n"
     "λ1 = 2, λ2 = λ3 = 1\n"
     "属于 λ1 = 2 的特征向量: k(1, 0, 0)^T, k≠0\n"
     "属于 λ2 = λ3 = 1 的特征向量: k1 ξ1 + k2 ξ2, k1, k2 不全为0; ξ1 = (0, 1, 0)^T, "
     "ξ2 = (0, 0, 1)^T\n"
     "可以对角化, P^-1AP = Λ\nP =\n1 0 0 \n0 1 0 \n0 0 1 \nΛ =\n2 0 0 \n0 1 0 \n0 0 1 \n",
     "特征值为 2 1 1 "},
    {"jordan_block",
     {{"1", "1"}, {"0", "1"}},
     "|λE-A| = (λ-1)^2\n"
     "λ1 = λ2 = 1\n"
     "属于 λ1 = λ2 = 1 的特征向量: k(1, 0)^T, k≠0\n"
     "不能对角化",
     "特征值为 1 1 "},
    {"nilpotent",
     {{"0", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}},
     "|λE-A| = λ^3\n"
     "λ1 = λ2 = λ3 = 0\n"
     "属于 λ1 = λ2 = λ3 = 0 的特征向量: k(1, 0, 0)^T, k≠0\n"
     "不能对角化",
     "特征值为 0 0 0 "},
    {"one_by_one_fraction",
     {{"-2/6"}},
     "|λE-A| = λ+1/3\n"
     "λ1 = -1/3\n"
     "属于 λ1 = -1/3 的特征向量: k(1)^T, k≠0\n"
     "可以对角化, P^-1AP = Λ\nP =\n1 \nΛ =\n-1/3 \n",
     "特征值为 -1/3 "},
    {"rational_roots_with_fractional_vectors",
     {{"4", "1"}, {"2", "3"}},
     "|λE-A| = (λ-5)(λ-2)\n"
     "λ1 = 5, λ2 = 2\n"
     "属于 λ1 = 5 的特征向量: k(1, 1)^T, k≠0\n"
     "属于 λ2 = 2 的特征向量: k(-1, 2)^T, k≠0\n"
     "可以对角化, P^-1AP = Λ\nP =\n1 -1 \n1 2 \nΛ =\n5 0 \n0 2 \n",
     "特征值为 5 2 "},
    {"quadratic_surd",
     {{"1", "2"}, {"3", "4"}},
     "|λE-A| = λ^2-5λ-2\n"
     "λ1,2 = (5±√33)/2\n"
     "属于 λ1,2 = (5±√33)/2 的特征向量: k(λ-4, 3)^T, k≠0, λ 为 λ^2-5λ-2=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 (5±√33)/2 "},
    {"surd_without_rational_part",
     {{"0", "3/4"}, {"1", "0"}},
     "|λE-A| = λ^2-3/4\n"
     "λ1,2 = ±√3/2\n"
     "属于 λ1,2 = ±√3/2 的特征向量: k(λ, 1)^T, k≠0, λ 为 λ^2-3/4=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 ±√3/2 "},
    {"fractional_coefficient_of_lambda",
     {{"1/2", "1"}, {"1", "0"}},
     "|λE-A| = λ^2-(1/2)λ-1\n"
     "λ1,2 = (1±√17)/4\n"
     "属于 λ1,2 = (1±√17)/4 的特征向量: k(λ, 1)^T, k≠0, λ 为 λ^2-(1/2)λ-1=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 (1±√17)/4 "},
    {"complex_pair",
     {{"1", "-2"}, {"2", "1"}},
     "|λE-A| = λ^2-2λ+5\n"
     "λ1,2 = 1±2i\n"
     "属于 λ1,2 = 1±2i 的特征向量: k(λ-1, 2)^T, k≠0, λ 为 λ^2-2λ+5=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 1±2i "},
    {"complex_surd_over_two",
     {{"0", "-1"}, {"1", "1"}},
     "|λE-A| = λ^2-λ+1\n"
     "λ1,2 = (1±√3 i)/2\n"
     "属于 λ1,2 = (1±√3 i)/2 的特征向量: k(λ-1, 1)^T, k≠0, λ 为 λ^2-λ+1=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 (1±√3 i)/2 "},
    {"irreducible_cubic",
     {{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "0"}},
     "|λE-A| = λ^3-λ-1\n"
     "λ1 = 1.32471795724475, λ2 = -0.662358978622373+0.562279512062301i, "
     "λ3 = -0.662358978622373-0.562279512062301i\n"
     "属于 λ1 = 1.32471795724475, λ2 = -0.662358978622373+0.562279512062301i, "
     "λ3 = -0.662358978622373-0.562279512062301i 的特征向量: k(λ^2-1, λ, 1)^T, k≠0, "
     "λ 为 λ^3-λ-1=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 1.32471795724475 -0.662358978622373+0.562279512062301i "
     "-0.662358978622373-0.562279512062301i "},
    {"purely_imaginary_roots",
     {{"0", "0", "0", "-1"}, {"1", "0", "0", "0"}, {"0", "1", "0", "-3"}, {"0", "0", "1", "0"}},
     "|λE-A| = λ^4+3λ^2+1\n"
     "λ1 = 1.61803398874989i, λ2 = 0.618033988749895i, λ3 = -0.618033988749895i, "
     "λ4 = -1.61803398874989i\n"
     "属于 λ1 = 1.61803398874989i, λ2 = 0.618033988749895i, λ3 = -0.618033988749895i, "
     "λ4 = -1.61803398874989i 的特征向量: k(λ^3+3λ, λ^2+3, λ, 1)^T, k≠0, "
     "λ 为 λ^4+3λ^2+1=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 1.61803398874989i 0.618033988749895i -0.618033988749895i -1.61803398874989i "},
    {"repeated_complex_pair",
     {{"0", "-1", "0", "0"}, {"1", "0", "0", "0"}, {"0", "0", "0", "-1"}, {"0", "0", "1", "0"}},
     "|λE-A| = (λ^2+1)^2\n"
     "λ1,2 = λ3,4 = ±i\n"
     "属于 λ1,2 = λ3,4 = ±i 的特征向量: k1 ξ1 + k2 ξ2, k1, k2 不全为0; ξ1 = (λ, 1, 0, 0)^T, "
     "ξ2 = (0, 0, λ, 1)^T, λ 为 λ^2+1=0 的根\n"
     "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)",
     "特征值为 ±i ±i "},
};

class TextbookMatrix : public testing::TestWithParam<Textbook> {};

// Runs once for each row of the table. Both texts are made from the same analysis, so a wrong
// eigenvalue shows up in both, while a mistake in the layout of one leaves the other passing.
TEST_P(TextbookMatrix, BoxAndListReadAsWrittenByHand) {
    const auto analysis = eigen::analyse(matrix(GetParam().rows));
    // A refused matrix gives an empty result, so the test must stop here, before the result is
    // dereferenced below.
    ASSERT_TRUE(analysis);
    // The table is written in UTF-8, so the text has to go through utf8() before it can be
    // compared.
    EXPECT_EQ(utf8(eigen::analysis_box_text(*analysis)), GetParam().box);
    EXPECT_EQ(utf8(eigen::eigenvalue_list_text(*analysis)), GetParam().list);
}

// GoogleTest appends this to the test's name, so each name in the table must be unique and made of
// letters, digits and underscores.
std::string case_name(const testing::TestParamInfo<Textbook>& matrix_case) {
    return matrix_case.param.name;
}

INSTANTIATE_TEST_SUITE_P(Eigen, TextbookMatrix, testing::ValuesIn(textbook), case_name);

TEST(EigenText, AFactorWhoseRootsWereNotToldApartStandsForThem) {
    // λ^3-λ-1 has no rational root, since both 1 and -1 give -1. It therefore stays a single
    // factor, and factors[0] below is the whole polynomial with all three roots.
    auto analysis = eigen::analyse(matrix({{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "0"}}));
    ASSERT_TRUE(analysis);
    // The flag and the decimals are changed together to put the factor in the state of roots that
    // could not be separated. Setting it by hand keeps the test independent of which polynomials
    // reach the precision limit.
    analysis->factors[0].roots_certified = false;
    analysis->factors[0].decimals.clear();
    const std::string uncertified = "λ^3-λ-1=0 的根 (精度上限内未能分离其根)";
    EXPECT_EQ(utf8(eigen::eigenvalue_list_text(*analysis)), "特征值为 " + uncertified + " ");
    // Only the reading of the roots changes. The eigenvectors and the verdict on diagonalising are
    // the same as for the irreducible cubic in the table, because they are written in terms of λ
    // and need no decimals.
    EXPECT_EQ(utf8(eigen::analysis_box_text(*analysis)),
              "|λE-A| = λ^3-λ-1\nλ1,2,3 = " + uncertified + "\n属于 λ1,2,3 = " + uncertified +
                  " 的特征向量: k(λ^2-1, λ, 1)^T, k≠0, λ 为 λ^3-λ-1=0 的根\n"
                  "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)");
}

TEST(EigenRefusal, NoAnalysisOfWhatIsNotASquareMatrixOfFractions) {
    EXPECT_FALSE(eigen::analyse(matrix({{"1", "2"}})));
    EXPECT_FALSE(eigen::analyse(SizedMatrix(0, 0)));
    // One more than 20, the order of the largest grid.
    EXPECT_FALSE(eigen::analyse(SizedMatrix(21, 21)));
    // The matrix starts out valid and one denominator is zeroed afterwards, so nothing but that
    // entry can cause the refusal. Indices start at 1: at(2, 1) is the 3.
    SizedMatrix zero_denominator = matrix({{"1", "2"}, {"3", "4"}});
    zero_denominator.at(2, 1).denominator = 0;
    EXPECT_FALSE(eigen::analyse(zero_denominator));
}

} // namespace
