#include "input_text.h"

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
