// Conversion between the programs' GBK (code page 936) byte strings and UTF-8.
#pragma once

#include <string>
#include <string_view>

// GBK bytes to UTF-8; a byte sequence that is not GBK becomes U+FFFD.
std::string gbk_to_utf8(std::string_view gbk);

// UTF-8 to GBK; a character GBK cannot hold becomes "?".
std::string utf8_to_gbk(std::string_view utf8);
