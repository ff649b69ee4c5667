// A matrix file turned into the text an edit box would deliver.
#pragma once

#include <string>
#include <string_view>

// Line feeds become the edit box's CR LF; the one line break that ends a file is dropped, so
// that it does not add a row.
std::string edit_text_from_file(std::string_view content);
