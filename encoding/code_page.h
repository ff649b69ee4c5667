// Conversion between the programs' GBK (code page 936) byte strings and UTF-8, and on Windows
// UTF-16.
#pragma once

#include <string>
#include <string_view>

// GBK bytes to UTF-8; a byte sequence that is not GBK becomes U+FFFD.
std::string gbk_to_utf8(std::string_view gbk);

// UTF-8 to GBK; a character GBK cannot hold becomes "?".
std::string utf8_to_gbk(std::string_view utf8);

#ifdef _WIN32
// Windows only: GBK to and from the UTF-16 of the wide functions, with the code page 936
// tables Windows carries whatever its language; a character GBK cannot hold becomes "?".
std::wstring gbk_to_utf16(std::string_view gbk);
std::string utf16_to_gbk(std::wstring_view utf16);
#endif
