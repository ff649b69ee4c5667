// Hostile edit texts through all four calculations: each gives an exact result or a clear box,
// never a crash, and within a bounded amount of memory. Every text goes to the determinant,
// the inverse, the sum of the text with itself and the rank.
#include "determinant_calculation.h"
#include "gbk.h"
#include "inverse_calculation.h"
#include "matrix_operation_calculation.h"
#include "rank_calculation.h"
#include "rational_reference.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* done = "计算完毕";
constexpr const char* error = "Error";
constexpr const char* grid_limit = "矩阵不能超过20行20列";
constexpr const char* zero_denominator = "分母不能为0";
constexpr const char* not_square = "矩阵有误";

// What a box must show: caption and text, UTF-8.
struct Outcome {
    std::string caption;
    std::string text;
};

Outcome shows(std::string text) {
    return {done, std::move(text)};
}
Outcome refuses(const char* text) {
    return {error, text};
}
const Outcome singular{"False !", "该矩阵的值为0,不存在逆矩阵!"};

struct HostileCase {
    std::string name;
    std::string text; // GBK bytes as an edit box would deliver them
    Outcome determinant;
    Outcome inverse;
    Outcome sum; // the text added to itself
    Outcome rank;
};

// The case by its name: its text runs to megabytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

std::string determinant_text(const mpq_class& value) {
    return "行列式的值为 " + value.get_str();
}

std::string rank_text(const RationalMatrix& stepped, int rank) {
    return written_rows(stepped) + "\n矩阵的秩为" + std::to_string(rank);
}

mpq_class reduced(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class q(numerator, denominator);
    q.canonicalize();
    return q;
}

// A typed 1 x 1 matrix holding x, written as the text gives it.
HostileCase one_by_one(std::string name, std::string text, const mpq_class& x) {
    const mpq_class twice = 2 * x;
    return {std::move(name),
            std::move(text),
            shows(determinant_text(x)),
            x == 0 ? singular : shows(written_rows({{1 / x}})),
            shows(written_rows({{twice}})),
            shows(rank_text({{x}}, x == 0 ? 0 : 1))};
}

// A typed 2 x 2 integer matrix with a non-zero first entry, so that the elimination of the
// rank needs no repair and shows its entries in lowest terms.
HostileCase two_by_two(std::string name, std::string text, const mpz_class& a, const mpz_class& b,
                       const mpz_class& c, const mpz_class& d) {
    const mpz_class det = a * d - b * c;
    const mpq_class qa(a), qb(b), qc(c), qd(d);
    return {std::move(name),
            std::move(text),
            shows(determinant_text(mpq_class(det))),
            det == 0 ? singular
                     : shows(written_rows({{reduced(d, det), reduced(-b, det)},
                                           {reduced(-c, det), reduced(a, det)}})),
            shows(written_rows({{2 * qa, 2 * qb}, {2 * qc, 2 * qd}})),
            shows(rank_text({{qa, qb}, {0, reduced(det, a)}}, det != 0 ? 2 : 1))};
}

// Refused the same way by all four calculations.
HostileCase refused_by_all(std::string name, std::string text, const char* refusal) {
    return {std::move(name),  std::move(text),  refuses(refusal),
            refuses(refusal), refuses(refusal), refuses(refusal)};
}

// Too large, and not square: the determinant and the inverse refuse the shape first.
HostileCase too_large_and_not_square(std::string name, std::string text) {
    return {std::move(name),     std::move(text),     refuses(not_square),
            refuses(not_square), refuses(grid_limit), refuses(grid_limit)};
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

mpz_class power_of_ten(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

std::vector<HostileCase> hostile_cases() {
    const std::string one_to_four = "1 2\r\n3 4";
    const mpz_class ten_thousand_digits = power_of_ten(9999) + 7;
    const mpz_class million_digits = power_of_ten(1'000'000) - 1;
    // Entries of 600 digits: the elimination multiplies four of them at once.
    const mpz_class a = power_of_ten(600) + 1, b = power_of_ten(599) + 3,
                    c = 7 * power_of_ten(598) + 11, d = power_of_ten(601) + 13;
    const mpz_class past_32 = 2147483648, past_64("18446744073709551617");
    std::string twenty_by_twenty;
    for (int r = 1; r <= 20; ++r) {
        for (int col = 1; col <= 20; ++col)
            twenty_by_twenty += r == col ? "1 " : "0 ";
        twenty_by_twenty += r < 20 ? "\r\n" : "";
    }
    RationalMatrix identity(20, std::vector<mpq_class>(20));
    for (int i = 0; i < 20; ++i)
        identity[i][i] = 1;
    RationalMatrix twice_identity = identity;
    for (int i = 0; i < 20; ++i)
        twice_identity[i][i] = 2;
    const Outcome empty_rank = shows("\n\n矩阵的秩为0");

    return {
        {"empty", "", shows(determinant_text(0)), singular, shows("\n"), empty_rank},
        {"blanks_only", std::string(1000, ' '), shows(determinant_text(0)), singular, shows("\n"),
         empty_rank},
        // Line feeds alone separate nothing; carriage returns make empty rows.
        {"line_feeds_only", std::string(1000, '\n'), shows(determinant_text(0)), singular,
         shows("\n"), empty_rank},
        // Line breaks with no entry after them make no rows.
        {"line_breaks_only", "\r\n\r\n\r\n", shows(determinant_text(0)), singular, shows("\n"),
         empty_rank},
        two_by_two("nul_and_control_bytes",
                   std::string("1\0 2\x01\r\n\x1b"
                               "3 4\x7f\t\b",
                               15),
                   1, 2, 3, 4),
        two_by_two("invalid_gbk_sequences",
                   "\xff"
                   "1\x81 2\x80\r\n3\xfe 4\x81\xa1",
                   1, 2, 3, 4),
        // Double-byte characters are skipped, and do not separate what stands around them.
        two_by_two("gbk_characters_between_entries", gbk("矩阵1 二 2\r\n3，4 5"), 1, 2, 34, 5),
        one_by_one("ten_thousand_digits", ten_thousand_digits.get_str(), ten_thousand_digits),
        one_by_one("ten_thousand_digit_fraction",
                   mpz_class(2 * ten_thousand_digits).get_str() + "/" +
                       mpz_class(6 * ten_thousand_digits).get_str(),
                   mpq_class(1, 3)),
        one_by_one("million_digit_number", million_digits.get_str(), million_digits),
        two_by_two("million_characters_of_filler", one_to_four + std::string(1'000'000, 'x'), 1, 2,
                   3, 4),
        two_by_two("million_blanks_inside", "1" + std::string(1'000'000, ' ') + "2\r\n3 4", 1, 2, 3,
                   4),
        too_large_and_not_square("million_character_row", repeated("1 ", 500'000)),
        too_large_and_not_square("half_a_million_rows", repeated("1\r\n", 500'000)),
        too_large_and_not_square("half_a_million_empty_rows_between",
                                 "1" + repeated("\r\n", 500'000) + "1"),
        too_large_and_not_square("twenty_one_rows", repeated("1\r\n", 20) + "1"),
        too_large_and_not_square("twenty_one_columns",
                                 "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21"),
        {"twenty_by_twenty", twenty_by_twenty, shows(determinant_text(1)),
         shows(written_rows(identity)), shows(written_rows(twice_identity)),
         shows(rank_text(identity, 20))},
        refused_by_all("zero_denominator_in_use", "1/0 2\r\n3 4", zero_denominator),
        refused_by_all("empty_denominator_in_use", "1 2/ \r\n3 4", zero_denominator),
        // Outside the rows and columns a calculation reads, a zero denominator does no harm.
        two_by_two("zero_denominator_outside_the_columns", "1 2\r\n3 4 5/0", 1, 2, 3, 4),
        {"zero_denominator_outside_the_square", "1 2 3/0 \r\n4 5 6", refuses(not_square),
         refuses(not_square), refuses(zero_denominator), refuses(zero_denominator)},
        // A line break cannot end a denominator of 0: the row goes on.
        {"zero_over_zero_at_line_end", "0/0\r\n7 8", refuses(not_square), refuses(not_square),
         shows("0 16 \n"), shows("0 8 \n\n矩阵的秩为1")},
        two_by_two("past_32_and_64_bits",
                   past_32.get_str() + " " + past_64.get_str() + "\r\n-" + past_64.get_str() + " " +
                       past_32.get_str(),
                   past_32, past_64, -past_64, past_32),
        two_by_two("products_past_ten_to_the_thousand",
                   a.get_str() + " " + b.get_str() + "\r\n" + c.get_str() + " -" + d.get_str(), a,
                   b, c, -d),
        two_by_two("singular_with_products_past_ten_to_the_thousand",
                   a.get_str() + " " + b.get_str() + "\r\n" + mpz_class(3 * a).get_str() + " " +
                       mpz_class(3 * b).get_str(),
                   a, b, 3 * a, 3 * b),
    };
}

// Long texts are compared without printing them whole.
void expect_box(const ResultBox& box, const Outcome& expected, BoxOwner result_owner,
                const char* calculation) {
    SCOPED_TRACE(calculation);
    EXPECT_EQ(utf8(box.caption), expected.caption);
    EXPECT_EQ(box.owner, expected.caption == done ? result_owner : BoxOwner::dialog);
    const std::string shown = utf8(box.text);
    if (shown == expected.text)
        return;
    std::size_t first_difference = 0;
    while (first_difference < shown.size() && first_difference < expected.text.size() &&
           shown[first_difference] == expected.text[first_difference])
        ++first_difference;
    ADD_FAILURE() << "the text differs at byte " << first_difference << " of " << shown.size()
                  << " (expected " << expected.text.size() << "): ["
                  << shown.substr(first_difference, 80) << "] instead of ["
                  << expected.text.substr(first_difference, 80) << "]";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool memory_is_measured = false; // the sanitizer's shadow memory would count too
#elif defined(__has_feature)
constexpr bool memory_is_measured = !__has_feature(address_sanitizer);
#else
constexpr bool memory_is_measured = true;
#endif

// The most memory a case may take, the texts it is given included.
constexpr long peak_memory_bound_mib = 64;

long peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, GivesAnExactResultOrAClearBoxInBoundedMemory) {
    const HostileCase& c = GetParam();
    expect_box(calculate_determinant(c.text), c.determinant, BoxOwner::dialog, "determinant");
    expect_box(calculate_inverse(c.text), c.inverse, BoxOwner::none, "inverse");
    expect_box(calculate_matrix_operation(c.text, c.text, choice_of(Operation::add)), c.sum,
               BoxOwner::none, "sum");
    expect_box(calculate_rank(c.text, RankOptions{.rank = true}), c.rank, BoxOwner::none, "rank");
    if (memory_is_measured) {
        EXPECT_LE(peak_resident_mib(), peak_memory_bound_mib);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInput, testing::ValuesIn(hostile_cases()),
                         [](const testing::TestParamInfo<HostileCase>& tested) {
                             return tested.param.name;
                         });

} // namespace
