// The Windows build converts with the system's own code page tables; one character at a time,
// so that every sequence the tables refuse becomes one replacement, as with iconv elsewhere.
#include "code_page.h"

#include "gbk_rule.h"
#include "unicode.h"

#include <windows.h>

#include <string>

namespace {

constexpr UINT gbk_code_page = 936;

// The UTF-16 form of one character, or nothing when the code page has no such character.
std::wstring wide_character(UINT code_page, std::string_view sequence) {
    wchar_t wide[4];
    const int length = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, sequence.data(),
                                           static_cast<int>(sequence.size()), wide, 4);
    return std::wstring(wide, static_cast<std::size_t>(length > 0 ? length : 0));
}

// One character into a code page, or nothing when the code page cannot hold it exactly.
std::string narrow_character(UINT code_page, const std::wstring& wide) {
    char narrow[8];
    BOOL used_default = FALSE;
    const DWORD flags = code_page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length =
        WideCharToMultiByte(code_page, flags, wide.data(), static_cast<int>(wide.size()), narrow,
                            sizeof narrow, nullptr, code_page == CP_UTF8 ? nullptr : &used_default);
    if (length <= 0 || used_default)
        return {};
    return std::string(narrow, static_cast<std::size_t>(length));
}

template <typename SequenceLength>
std::string convert(std::string_view text, UINT from, UINT to, SequenceLength sequence_length,
                    std::string_view replacement) {
    std::string converted;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequence_length(text, at);
        const std::wstring wide = wide_character(from, text.substr(at, length));
        const std::string narrow = wide.empty() ? std::string() : narrow_character(to, wide);
        if (narrow.empty()) {
            converted += replacement;
            at += from == gbk_code_page ? 1 : length;
        } else {
            converted += narrow;
            at += length;
        }
    }
    return converted;
}

} // namespace

std::string gbk_to_utf8(std::string_view gbk) {
    return convert(gbk, gbk_code_page, CP_UTF8, gbk_character_length, "\xEF\xBF\xBD");
}

std::string utf8_to_gbk(std::string_view utf8) {
    return convert(
        utf8, CP_UTF8, gbk_code_page,
        [](std::string_view text, std::size_t at) { return utf8_sequence_length(text.substr(at)); },
        "?");
}

std::wstring gbk_to_utf16(std::string_view gbk) {
    if (gbk.empty())
        return {};
    const int size = static_cast<int>(gbk.size());
    std::wstring utf16(static_cast<std::size_t>(
                           MultiByteToWideChar(gbk_code_page, 0, gbk.data(), size, nullptr, 0)),
                       L'\0');
    MultiByteToWideChar(gbk_code_page, 0, gbk.data(), size, utf16.data(),
                        static_cast<int>(utf16.size()));
    return utf16;
}

std::string utf16_to_gbk(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    std::string gbk(
        static_cast<std::size_t>(WideCharToMultiByte(gbk_code_page, WC_NO_BEST_FIT_CHARS,
                                                     utf16.data(), size, nullptr, 0, "?", nullptr)),
        '\0');
    WideCharToMultiByte(gbk_code_page, WC_NO_BEST_FIT_CHARS, utf16.data(), size, gbk.data(),
                        static_cast<int>(gbk.size()), "?", nullptr);
    return gbk;
}
