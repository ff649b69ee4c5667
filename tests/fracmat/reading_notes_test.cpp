/*
 * Checks the remarks made about a matrix text whose reading differs from its look, and the text
 * that gives a matrix's size. The first test passes each input through a small helper that
 * flattens the notes into strings, then compares the whole list, so wording, line number, order
 * and absence of notes all count. The second test compares size strings directly. The cases share
 * no state, so a new one can go anywhere in the table.
 */
#include "reading_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joins each note's line number and text as "2: ...", so a case can state both in one string and a
// failed comparison prints them readably. The order of reading_notes is kept, which lets the cases
// check it.
std::vector<std::string> notes_of(const std::string& edit_text) {
    std::vector<std::string> notes;
    for (const ReadingNote& note : reading_notes(edit_text))
        notes.push_back(std::to_string(note.line) + ": " + note.text);
    return notes;
}

// Characters the reader skips between two digits of an entry, signs it reads leniently, and
// rows of zeros from lines without numbers; nothing for what reads as it looks.
TEST(ReadingNotes, NameWhatTheReaderTakesOtherwise) {
    // The values quoted in the notes follow from reading digit by digit: in 12-3 the 3 is
    // subtracted after the shift, 12 × 10 - 3 = 117. In 1e-3 the skipped e leaves 1-3, hence a
    // second note with 10 - 3 = 7. For 1.5.2 the digits give 1.52 = 152/100, reduced to 38/25.
    const struct {
        const char* name;
        std::string edit_text; // GBK, with the edit box's line breaks
        // Complete and in order; an empty list demands that the text gives no note at all.
        std::vector<std::string> notes;
    } cases[] = {
        {"plain", "1/2 -3\r\n4 5", {}},
        {"skipped outside numbers", "x1 1x (7) 2;", {}},
        {"decimals", "1.5 .5 -0.25 5. 1.5/2 2/1.5", {}},
        {"signs as they look", "-3/4 --5 - 5 -", {}},
        {"a comma on the second line",
         "1 2\r\n1,000 4",
         {"2: ',' between digits is skipped: 1,000 reads as 1000"}},
        {"an exponent", "1e3", {"1: 'e' between digits is skipped: 1e3 reads as 13"}},
        {"across a minus sign",
         "1e-3",
         {"1: 'e' between digits is skipped: 1e-3 reads as 1-3",
          "1: a minus sign inside a number subtracts the digits after it: 1e-3 reads as 7"}},
        {"in a denominator", "1/2,5", {"1: ',' between digits is skipped: 1/2,5 reads as 1/25"}},
        {"several in one entry",
         "1,5e3",
         {"1: ',', 'e' between digits are skipped: 1,5e3 reads as 153"}},
        {"a run", "1;;5", {"1: ';;' between digits are skipped: 1;;5 reads as 15"}},
        {"one note for each entry",
         "1,5 2,5",
         {"1: ',' between digits is skipped: 1,5 reads as 15",
          "1: ',' between digits is skipped: 2,5 reads as 25"}},
        {"a second '/'", "1/2/3", {"1: a second '/' in an entry is skipped: 1/2/3 reads as 1/23"}},
        {"a minus sign inside a number",
         "7 12-3",
         {"1: a minus sign inside a number subtracts the digits after it: 12-3 reads as 117"}},
        {"a minus sign in a denominator",
         "3/-4",
         {"1: a minus sign in a denominator is skipped: 3/-4 reads as 3/4"}},
        {"a second decimal point",
         "1.5.2",
         {"1: a second decimal point in a number is skipped: 1.5.2 reads as 38/25"}},
        {"a tab", "1\t2", {"1: '\\t' between digits is skipped: 1\\t2 reads as 12"}},
        {"Chinese",
         "1\xD0\xD0"
         "2",
         {"1: '行' between digits is skipped: 1行2 reads as 12"}},
        {"full-width forms",
         "\xA3\xB1\xA3\xAC\xA3\xB5\xA1\xA1\xA3\xB2",
         {"1: '，' between digits is skipped: １，５ reads as 15"}},
        {"a full-width decimal point", "\xA3\xB1\xA3\xAE\xA3\xB5", {}},
        // Lines after the last row are no rows.
        {"a final empty line", "1 2\r\n3 4\r\n", {}},
        {"blank final lines", "1 2\r\n3 4\r\n  \r\nx\r\n", {}},
        {"an empty line between", "1 2\r\n\r\n3 4", {"2: an empty line adds a row of zeros"}},
        {"an empty first line", "\r\n1 2", {"1: an empty line adds a row of zeros"}},
        {"a line of words",
         "1 2\r\nrow two\r\n3 4",
         {"2: a line without numbers adds a row of zeros"}},
        {"carriage returns alone", "1\r\r2", {"2: an empty line adds a row of zeros"}},
        {"an empty text, one row", "", {}},
        // A line the reader joins to the one before adds no row.
        {"after a lone minus sign", "1 -\r\n\r\n2", {}},
        {"both, in the order of the text",
         "1,5\r\n\r\n2e2",
         {"1: ',' between digits is skipped: 1,5 reads as 15",
          "2: an empty line adds a row of zeros",
          "3: 'e' between digits is skipped: 2e2 reads as 22"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notes_of(c.edit_text), c.notes) << c.name;
}

TEST(MatrixSizeText, GivesRowsAndColumnsAsTheCalculatorsCountThem) {
    EXPECT_EQ(matrix_size_text("1 2 3\r\n4 5 6"), "2 x 3");
    EXPECT_EQ(matrix_size_text("7"), "1 x 1");
    // The final line break opens no third row, in line with the cases above where such a line gets
    // no note.
    EXPECT_EQ(matrix_size_text("1 2\r\n3 4\r\n"), "2 x 2");
}

} // namespace
