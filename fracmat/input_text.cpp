#include "input_text.h"

#include "code_page.h"

namespace {

bool is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0, least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, least = 0x10000;
        else
            return false;
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// GBK's shape: ASCII, the single byte 0x80 (the euro sign of code page 936), or a lead byte
// 0x81-0xFE followed by a trail byte 0x40-0xFE other than 0x7F.
bool is_gbk(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead <= 0x80)
            continue;
        if (lead == 0xFF || i + 1 == text.size())
            return false;
        const auto trail = static_cast<unsigned char>(text[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
    }
    return true;
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned char leads[] = {0xC0, 0xE0, 0xF0};
    out += static_cast<char>(leads[trailing - 1] | (code >> (6 * trailing)));
    for (int k = trailing - 1; k >= 0; --k)
        out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

// UTF-16 after its byte-order mark, as UTF-8; nullopt for an odd length or a lone surrogate.
std::optional<std::string> utf16_to_utf8(std::string_view units, bool big_endian) {
    if (units.size() % 2 != 0)
        return std::nullopt;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(units[i]);
        const auto b = static_cast<unsigned char>(units[i + 1]);
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xDC00 && code <= 0xDFFF)
            return std::nullopt;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 2 >= units.size())
                return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        append_utf8(out, code);
    }
    return out;
}

} // namespace

std::string edit_text_from_file(std::string_view content) {
    if (content.ends_with("\r\n"))
        content.remove_suffix(2);
    else if (content.ends_with('\n'))
        content.remove_suffix(1);
    std::string text;
    text.reserve(content.size() + content.size() / 8);
    char previous = '\0';
    for (char c : content) {
        if (c == '\n' && previous != '\r')
            text += '\r';
        text += c;
        previous = c;
    }
    return text;
}

std::optional<std::string> gbk_text_from_file(std::string_view content) {
    if (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF")) {
        const std::optional<std::string> utf8 =
            utf16_to_utf8(content.substr(2), content.front() == '\xFE');
        return utf8 ? std::optional(utf8_to_gbk(*utf8)) : std::nullopt;
    }
    const bool marked = content.starts_with("\xEF\xBB\xBF");
    if (marked)
        content.remove_prefix(3);
    if (is_utf8(content))
        return utf8_to_gbk(content);
    if (!marked && is_gbk(content))
        return std::string(content);
    return std::nullopt;
}
