// Test literals are UTF-8; the programs speak GBK.
#pragma once

#include <string>
#include <string_view>

std::string gbk(std::string_view utf8);
std::string utf8(std::string_view gbk);
