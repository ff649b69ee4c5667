// The matrix text typed into an edit box, read into fractions: the calculators' input grammar,
// a single pass in which every byte is used or ignored and nothing is ever reported as
// malformed.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct MatrixReading {
    FractionMatrix matrix;     // entries the text does not set are 0/1
    std::size_t rows = 1;      // the row count: one more than the carriage returns that end a row
    bool exceeds_grid = false; // more than max_order rows, or an entry beyond column max_order
};

// The edit text with the two blanks appended that make sure the last entry is stored.
std::string working_text(std::string_view edit_text);

MatrixReading read_matrix_text(std::string_view working_text);

// How the reader takes the GBK character that starts at `at`: its length in bytes, and the
// byte it acts on (a digit, "-", "/", a blank or a carriage return; a full-width digit,
// solidus, hyphen-minus or space as its ASCII form), or 0 for a character it skips.
struct ReadCharacter {
    std::size_t length;
    char byte;
};
ReadCharacter read_character(std::string_view text, std::size_t at);

// The places of the carriage returns at which the reader ends a row, in order: row r + 1
// starts after the r-th.
std::vector<std::size_t> row_breaks(std::string_view working_text);

// The column count as taken from the text: for one row, the entries ending in a digit
// followed by a blank; for several rows, the runs of digits in the first line.
std::size_t count_columns(std::string_view working_text, std::size_t rows);

// An edit box's matrix as the calculators of two boxes read it: the reading of its working
// text, and the column count taken from that text, so that a short row does not make the
// matrix narrower.
struct BoxReading {
    MatrixReading reading;
    std::size_t columns;
};
BoxReading read_box(std::string_view edit_text);
