// What fracmat says about a matrix text that the reader takes otherwise than its writer
// probably meant: the calculators skip what they do not know without a word, fracmat notes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ReadingNote {
    std::size_t line; // the file's line, from 1
    std::string text; // UTF-8
};

// One note for each entry in which the reader skips characters between digits ("1,5" reads as
// 15), one for each entry whose signs it reads leniently (a second "/", a minus sign inside a
// number or in a denominator, a second decimal point), and one for each line without a number
// that makes a row of zeros, in the order of the text. `edit_text` is GBK with the edit box's
// line breaks (edit_text_from_file).
std::vector<ReadingNote> reading_notes(std::string_view edit_text);

// The matrix's size as the calculators take it, "rows x columns".
std::string matrix_size_text(std::string_view edit_text);
