// A matrix file turned into the text an edit box would deliver.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Line feeds become the edit box's CR LF; the one line break that ends a file is dropped, so
// that it does not add a row.
std::string edit_text_from_file(std::string_view content);

// The file's text as the GBK bytes the calculators read. UTF-16 with a byte-order mark and
// UTF-8, with or without one, are converted (a character GBK cannot hold becomes "?", as in
// the edit box); other bytes are taken as GBK. nullopt when the bytes are none of these.
std::optional<std::string> gbk_text_from_file(std::string_view content);
