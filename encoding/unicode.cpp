/*
 * Checks and converts Unicode text held as UTF-8 bytes or UTF-16 units. One strict decoder serves
 * both the UTF-8 check and the conversion to UTF-16, so they agree on what is well-formed. The
 * check stops at the first bad sequence, while the conversion replaces it and goes on. In the
 * other direction, surrogate pairs are joined before the encoder sees them, and a lone surrogate
 * fails the whole text.
 */
#include "unicode.h"

#include <algorithm>

namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool is_surrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// The character of the well-formed UTF-8 sequence that starts the text, with its length; a
// sequence that is not well-formed gives nullopt.
std::optional<std::pair<char32_t, std::size_t>> utf8_character(std::string_view text) {
    // The text must not be empty; callers loop only while bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return std::pair<char32_t, std::size_t>(lead, 1);
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only codes past
    // U+10FFFF, so no branch takes them.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, least = 0x10000;
    else
        return std::nullopt;
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each trailing byte adds six bits: E4 BD A0 goes from 0x4 to 0x13D to 0x4F60.
        code = (code << 6) | (next & 0x3F);
    }
    // `least` catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800.
    if (code < least || code > 0x10FFFF || is_surrogate(code))
        return std::nullopt;
    return std::pair(code, length);
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned char leads[] = {0xC0, 0xE0, 0xF0};
    // The bits above the trailing groups go into the lead byte: 0x4F60 has two trailing bytes, so
    // the lead is 0xE0 | 4 = 0xE4.
    out += static_cast<char>(leads[trailing - 1] | (code >> (6 * trailing)));
    for (int k = trailing - 1; k >= 0; --k)
        out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

} // namespace

std::size_t utf8_sequence_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Trailing bytes are not examined, so this length doesn't show that the sequence is
    // well-formed.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

bool is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto character = utf8_character(text.substr(i));
        if (!character)
            return false;
        i += character->second;
    }
    return true;
}

std::optional<std::u16string> utf16_units(std::string_view bytes, bool big_endian) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(big_endian ? (a << 8 | b) : (b << 8 | a));
    }
    return units;
}

std::optional<std::string> utf16_to_utf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A valid pair's low half is consumed with its high half, so one met here stands alone.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return std::nullopt;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return std::nullopt;
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; `++i` steps over the low half.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        append_utf8(out, code);
    }
    return out;
}

std::u16string utf8_to_utf16(std::string_view utf8) {
    std::u16string units;
    // Enough for any input, as no sequence gives more units than it has bytes.
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto character = utf8_character(utf8.substr(i));
        const char32_t code = character ? character->first : replacement_character;
        if (code >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
        // A malformed sequence advances one byte, so a cut-off E4 BD gives two U+FFFD.
        i += character ? character->second : 1;
    }
    return units;
}
