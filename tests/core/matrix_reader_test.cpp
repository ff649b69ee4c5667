#include "matrix_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Row and column count from 1, as FractionMatrix::at takes them.
struct Entry {
    std::size_t row, column;
    const char* value; // fraction_text of the entry, "n/1" for a denominator of 1
};

// Writes the denominator even when it is 1 and reduces nothing, so a stored 0/4 or 3/0 stays
// distinguishable from 0/1.
std::string entry_text(const Fraction& f) {
    return f.numerator.get_str() + "/" + f.denominator.get_str();
}

// Entries not listed are not compared, so a case names just the places that show its rule.
struct ReadingCase {
    const char* edit_text;
    std::size_t rows;
    std::vector<Entry> entries;
};

TEST(ReadMatrixText, FollowsTheInputGrammar) {
    const ReadingCase cases[] = {
        {"1 2\r\n3 4", 2, {{1, 1, "1/1"}, {1, 2, "2/1"}, {2, 1, "3/1"}, {2, 2, "4/1"}}},
        // Lines after the last row with an entry are not rows; empty lines between rows are.
        {"1 2\r\n3 4\r\n", 2, {{2, 2, "4/1"}, {3, 1, "0/1"}}},
        {"1 2\r\n3 4\r\n\r\n  \r\nx -\r\n", 2, {{2, 2, "4/1"}}},
        {"-3/4 3/-4 12-3 - 5 --5 7",
         1,
         {{1, 1, "-3/4"},
          {1, 2, "3/4"},
          {1, 3, "117/1"},
          {1, 4, "-5/1"},
          {1, 5, "-5/1"},
          {1, 6, "7/1"}}},
        {" 1  2   3", 1, {{1, 1, "1/1"}, {1, 2, "2/1"}, {1, 3, "3/1"}}},
        {"1,2 a3 4.5", 1, {{1, 1, "12/1"}, {1, 2, "3/1"}, {1, 3, "45/10"}}},
        // A decimal point makes the exact decimal: the digits after it over their power of ten.
        {"1.5 .5 -0.25 5. 1,000",
         1,
         {{1, 1, "15/10"}, {1, 2, "5/10"}, {1, 3, "-25/100"}, {1, 4, "5/1"}, {1, 5, "1000/1"}}},
        {"1.5/2 2/1.5 .5/.25", 1, {{1, 1, "15/20"}, {1, 2, "20/15"}, {1, 3, "500/250"}}},
        {"1.5.2 . 5", 1, {{1, 1, "152/100"}, {1, 2, "5/10"}}}, // a second point is skipped
        {"1.5/0", 1, {{1, 1, "15/0"}}},
        {".\r\n3", 2, {{1, 1, "0/1"}, {2, 1, "3/1"}}}, // a point goes with its line
        {"3/ 4", 1, {{1, 1, "3/0"}, {1, 2, "4/1"}}},
        {"/4 6", 1, {{1, 1, "0/4"}, {1, 2, "6/1"}}},
        {"1/2/3 8", 1, {{1, 1, "1/23"}, {1, 2, "8/1"}}},
        {"3/0\r\n4 5", 1, {{1, 1, "3/4"}, {1, 2, "5/1"}}},
        {"0/0\r\n7 8", 1, {{1, 1, "0/7"}, {1, 2, "8/1"}}},
        {"-\r\n5", 1, {{1, 1, "-5/1"}}},
        {"5- 6", 1, {{1, 1, "5/1"}, {1, 2, "6/1"}}},
        {"1\n2\n3", 1, {{1, 1, "123/1"}}},
        {"1\r2\r3", 3, {{1, 1, "1/1"}, {2, 1, "2/1"}, {3, 1, "3/1"}}},
        {"\r\n1 2", 2, {{1, 1, "0/1"}, {2, 1, "1/1"}, {2, 2, "2/1"}}},
        {"1\t2", 1, {{1, 1, "12/1"}}},
        {"", 1, {{1, 1, "0/1"}}},
        {"1 2\r\n\r\n3", 3, {{2, 1, "0/1"}, {3, 1, "3/1"}}},
        {"4294967297 -2147483649", 1, {{1, 1, "4294967297/1"}, {1, 2, "-2147483649/1"}}},
        {"1/4294967296", 1, {{1, 1, "1/4294967296"}}},
        {"\xB1\xB1 7 \xBE\xA9", 1, {{1, 1, "7/1"}}},
        // Full-width forms (GBK): "１　２", "－３／４", "１\r\n２５".
        {"\xA3\xB1\xA1\xA1\xA3\xB2", 1, {{1, 1, "1/1"}, {1, 2, "2/1"}}},
        {"\xA3\xAD\xA3\xB3\xA3\xAF\xA3\xB4 1", 1, {{1, 1, "-3/4"}, {1, 2, "1/1"}}},
        {"\xA3\xB1\r\n\xA3\xB2\xA3\xB5", 2, {{1, 1, "1/1"}, {2, 1, "25/1"}}},
        {"1\xA1\xA1"
         "2 3",
         1,
         {{1, 1, "1/1"}, {1, 2, "2/1"}, {1, 3, "3/1"}}},
        // A pair counts only where a character starts: B0 A3 is one character, B1 stands alone.
        {"\xB0\xA3\xB1 7", 1, {{1, 1, "7/1"}, {1, 2, "0/1"}}},
        {"\xA3\xA3\xB1\xA1\xA1\xA1 8", 1, {{1, 1, "8/1"}, {1, 2, "0/1"}}},
        // The full-width full stop is a decimal point: "１．５".
        {"\xA3\xB1\xA3\xAE\xA3\xB5", 1, {{1, 1, "15/10"}}},
        // Other full-width signs, and bytes that make no pair, are skipped as before.
        {"\xA3\xAB"
         "5 \xA3\xA8"
         "6",
         1,
         {{1, 1, "5/1"}, {1, 2, "6/1"}}},
        {"\x81\x31 2 \xA3", 1, {{1, 1, "1/1"}, {1, 2, "2/1"}}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.edit_text);
        const MatrixReading reading = read_matrix_text(working_text(c.edit_text));
        EXPECT_EQ(reading.rows, c.rows);
        EXPECT_FALSE(reading.exceeds_grid);
        for (const Entry& e : c.entries)
            EXPECT_EQ(entry_text(reading.matrix.at(e.row, e.column)), e.value)
                << "entry " << e.row << "," << e.column;
    }
}

// Ten thousand digits fit no machine word, so the numbers must be held as GMP integers throughout.
// The second one also shows that the sign ends up in the numerator.
TEST(ReadMatrixText, ReadsLongNumbersExactly) {
    const std::string digits(10000, '7');
    const MatrixReading reading = read_matrix_text(working_text(digits + " -" + digits + "/3"));
    EXPECT_EQ(reading.matrix.at(1, 1).numerator, mpz_class(digits));
    EXPECT_EQ(reading.matrix.at(1, 2).numerator, -mpz_class(digits));
    EXPECT_EQ(reading.matrix.at(1, 2).denominator, 3);
}

// Numbers the entries from 1, row by row, so the last of 20 x 20 is 19 * 20 + 19 + 1 = 400.
std::string rows_of(std::size_t rows, std::size_t columns) {
    std::string text;
    for (std::size_t r = 0; r < rows; ++r) {
        // Breaks stand between rows only; one after the last row would be read as a further, empty
        // row.
        if (r > 0)
            text += "\r\n";
        for (std::size_t c = 0; c < columns; ++c)
            text += std::to_string(r * columns + c + 1) + " ";
    }
    return text;
}

TEST(ReadMatrixText, FlagsTextsBeyondTwentyRowsOrColumns) {
    const struct {
        std::string text;
        bool exceeds;
    } cases[] = {
        {rows_of(20, 20), false},
        {rows_of(21, 1), true},
        {rows_of(1, 21), true},
        {rows_of(20, 20) + "\r\n", false},    // a final line break adds no row
        {rows_of(20, 1) + "\r\n\r\n1", true}, // an empty line between rows is one
        {rows_of(3, 2) + "\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21", true},
        {"1" + std::string(30, '\r') + "1", true},
        {std::string(30, '\r'), false},
    };
    for (const auto& c : cases) {
        const MatrixReading reading = read_matrix_text(working_text(c.text));
        EXPECT_EQ(reading.exceeds_grid, c.exceeds) << c.text;
    }
    const MatrixReading full = read_matrix_text(working_text(rows_of(20, 20)));
    EXPECT_EQ(full.matrix.at(20, 20).numerator, 400);
}

TEST(ReadMatrixText, CountsAllRowsEvenPastTheGrid) {
    EXPECT_EQ(read_matrix_text(working_text(rows_of(25, 2))).rows, 25u);
}

// Where the reader starts a new row, for fracmat's notes: at the carriage returns it counts.
TEST(RowBreaks, AreTheCarriageReturnsThatEndARow) {
    const struct {
        const char* edit_text;
        std::vector<std::size_t> breaks;
    } cases[] = {
        {"1 2", {}},     {"1 2\r\n3 4", {3}}, {"1 2\r\n3 4\r\n", {3}}, {"1\r\n\r\n2", {1, 3}},
        {"1\r2", {1}},   {"1 -\r\n2", {}}, // a lone minus sign waits for its digits
        {"1/\r\n2", {}},                   // so does a denominator without a value
        {"x\r\n1", {1}},                   // a line without numbers is a row
    };
    for (const auto& c : cases)
        EXPECT_EQ(row_breaks(working_text(c.edit_text)), c.breaks) << c.edit_text;
}

// The characters the reader acts on, with the full-width forms as ASCII; everything else it
// skips, and a double-byte character is skipped whole.
TEST(ReadCharacter, GivesTheByteTheReaderActsOn) {
    const struct {
        const char* text;
        std::size_t length;
        char byte;
    } cases[] = {
        {"7", 1, '7'},
        {"-", 1, '-'},
        {"/", 1, '/'},
        {" ", 1, ' '},
        {"\r", 1, '\r'},
        {"\n", 1, 0},
        {".", 1, '.'},
        {"\t", 1, 0},
        {"\xA3\xB7", 2, '7'},
        {"\xA3\xAF", 2, '/'},
        {"\xA3\xAD", 2, '-'},
        {"\xA1\xA1", 2, ' '},
        {"\xA3\xAE", 2, '.'},
        {"\xD0\xD0", 2, 0},
        {"\xD0"
         "1",
         1, 0},
        {"\x80", 1, 0},
    };
    for (const auto& c : cases) {
        const ReadCharacter character = read_character(c.text, 0);
        EXPECT_EQ(character.length, c.length) << c.text;
        EXPECT_EQ(character.byte, c.byte) << c.text;
    }
}

// With a single row the whole text is counted. With more, the first line alone decides: "1 2\r\n3
// 4 5 6" has 2 columns, and a text that begins with a line break has 0.
TEST(CountColumns, CountsEntriesOfOneRowOrDigitRunsOfTheFirstLine) {
    const struct {
        const char* edit_text;
        std::size_t columns;
    } cases[] = {
        {"1 2 3", 3},
        {"1/2 3/4", 2},
        {"-1 -2", 2},
        {"1/2 -3\r\n4 5", 2},
        {"\r\n1 2\r\n3 4", 0},
        {"1 2\r\n3 4 5 6", 2},
        {"", 0},
        {" 5", 1},
        {"1 2 \r\n3", 2},
        {"\xA3\xB1\xA1\xA1\xA3\xB2", 2},
        {"\xA3\xB1\xA1\xA1\xA3\xB2\r\n3", 2},
        {"\xB0\xA3\xB1 7", 1},
    };
    for (const auto& c : cases) {
        const std::string text = working_text(c.edit_text);
        EXPECT_EQ(count_columns(text, read_matrix_text(text).rows), c.columns) << c.edit_text;
    }
}

} // namespace
