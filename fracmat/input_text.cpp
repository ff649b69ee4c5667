/*
 * Prepares a file's bytes for the calculators in two steps: decoding to GBK, then rewriting the
 * line breaks. The order matters, since the second step looks for single CR and LF bytes and would
 * misread UTF-16.
 */
#include "input_text.h"

#include "code_page.h"
#include "gbk_rule.h"
#include "unicode.h"

std::string edit_text_from_file(std::string_view content) {
    if (content.ends_with("\r\n"))
        content.remove_suffix(2);
    else if (content.ends_with('\n'))
        content.remove_suffix(1);
    std::string text;
    text.reserve(content.size() + content.size() / 8);
    char previous = '\0';
    for (char c : content) {
        // Only a line feed without its carriage return gets one: "1\n2" becomes "1\r\n2", while
        // "1\r\n2" stays as it is.
        if (c == '\n' && previous != '\r')
            text += '\r';
        text += c;
        previous = c;
    }
    return text;
}

std::optional<std::string> gbk_text_from_file(std::string_view content) {
    if (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF")) {
        const std::optional<std::u16string> units =
            utf16_units(content.substr(2), content.front() == '\xFE');
        const std::optional<std::string> utf8 = units ? utf16_to_utf8(*units) : std::nullopt;
        return utf8 ? std::optional(utf8_to_gbk(*utf8)) : std::nullopt;
    }
    const bool marked = content.starts_with("\xEF\xBB\xBF");
    if (marked)
        content.remove_prefix(3);
    // UTF-8 is tried before GBK because many UTF-8 sequences are also valid GBK pairs. A UTF-8
    // mark rules GBK out, so marked content that is not UTF-8 gives nullopt.
    if (is_utf8(content))
        return utf8_to_gbk(content);
    if (!marked && is_gbk_text(content))
        return std::string(content);
    return std::nullopt;
}
