// GBK's byte rule: which bytes make one character. The one statement of it for the reader,
// the encoders and fracmat; it needs nothing but the standard library.
#pragma once

#include <cstddef>
#include <string_view>

// A byte below 0x81 is a character of its own (0x80 is code page 936's euro sign); a lead byte
// 0x81-0xFE followed by a trail byte 0x40-0xFE other than 0x7F makes one double-byte
// character. No trail byte is a digit, "-", "/", a blank or a carriage return.
constexpr bool is_gbk_lead_byte(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}

constexpr bool is_gbk_trail_byte(unsigned char b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// The length of the character that starts at `at`: 2 for a lead byte with its trail byte,
// 1 otherwise (a byte that is not GBK included).
constexpr std::size_t gbk_character_length(std::string_view text, std::size_t at) {
    return is_gbk_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                   is_gbk_trail_byte(static_cast<unsigned char>(text[at + 1]))
               ? 2
               : 1;
}

// Whether the whole text has GBK's shape: single bytes up to 0x80 and lead-trail pairs.
constexpr bool is_gbk_text(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i += gbk_character_length(text, i))
        if (static_cast<unsigned char>(text[i]) > 0x80 && gbk_character_length(text, i) == 1)
            return false;
    return true;
}
