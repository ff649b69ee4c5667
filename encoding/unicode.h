// UTF-8 and UTF-16: validation, the length of a sequence, and conversion between the two.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of the UTF-8 sequence that starts the text, as its lead byte announces it (1 for
// a byte that cannot lead), at most the text's length.
std::size_t utf8_sequence_length(std::string_view text);

// Whether the text is well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool is_utf8(std::string_view text);

// UTF-16 code units from bytes in the given order; nullopt for an odd number of bytes.
std::optional<std::u16string> utf16_units(std::string_view bytes, bool big_endian);

// UTF-16 as UTF-8; nullopt when a surrogate stands alone.
std::optional<std::string> utf16_to_utf8(std::u16string_view units);

// UTF-8 as UTF-16; a sequence that is not well-formed becomes U+FFFD.
std::u16string utf8_to_utf16(std::string_view utf8);
