/*
 * Gives the tests short names for the conversions in code_page.h.
 */
#include "gbk.h"

#include "code_page.h"

std::string gbk(std::string_view utf8_text) {
    return utf8_to_gbk(utf8_text);
}
std::string utf8(std::string_view gbk_text) {
    return gbk_to_utf8(gbk_text);
}
