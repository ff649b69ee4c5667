// A result text read back into entries, for the checks that need the values a box shows
// rather than one expected text: rows of fractions, each entry followed by a blank and each
// row by a line feed.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using ShownRow = std::vector<std::string>;

// Takes the first `rows` lines off the front of `text`; each must be a row of `columns`
// entries. Anything else fails the run.
std::vector<ShownRow> take_shown_rows(std::string_view& text, std::size_t rows,
                                      std::size_t columns);

// The value of one entry as written: an integer, or numerator "/" a non-zero denominator.
mpq_class shown_value(std::string_view entry);

// True when the entry is written as its value in lowest terms with the sign in front.
bool is_reduced(std::string_view entry);
