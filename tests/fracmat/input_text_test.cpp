#include "input_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(EditTextFromFile, GivesTheEditBoxLineBreaksAndDropsTheFinalOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 2\n3 4\n", "1 2\r\n3 4"},
        {"1 2\r\n3 4\r\n", "1 2\r\n3 4"},
        {"1 2\n3 4", "1 2\r\n3 4"},
        {"1 2\n3 4\n\n", "1 2\r\n3 4\r\n"},
        {"\n", ""},
        {"", ""},
        {"1\r2", "1\r2"},
        {"1\r\n\n2", "1\r\n\r\n2"},
    };
    for (const auto& [file, edit] : cases)
        EXPECT_EQ(edit_text_from_file(file), edit) << file;
}

TEST(GbkTextFromFile, ConvertsUnicodeAndKeepsGbk) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"1 2\r\n3 4", "1 2\r\n3 4"},
        {"\xEF\xBC\x91/2", "\xA3\xB1/2"}, // UTF-8 full-width 1 as GBK's
        {"\xEF\xBB\xBF"
         "1",
         "1"}, // UTF-8's byte-order mark dropped
        {std::string("\xFF\xFE\x31\x00\x11\xFF", 6), "1\xA3\xB1"}, // UTF-16LE
        {std::string("\xFE\xFF\x00\x31\xFF\x11", 6), "1\xA3\xB1"}, // UTF-16BE
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "?"},         // a pair GBK cannot hold
        {std::string("\xFF\xFE\x00\xDE", 4), std::nullopt},        // a lone low surrogate
        {std::string("\xFF\xFE\x3D\xD8", 4), std::nullopt},        // a high one at the end
        {std::string("\xFF\xFE\x31", 3), std::nullopt},            // half a unit
        {"\xD0\xD0\xC1\xD0", "\xD0\xD0\xC1\xD0"},                  // GBK 行列 as it stands
        {"\xC0\x80", "\xC0\x80"},                                  // an overlong UTF-8 form is GBK
        {"\x80", "\x80"},                                          // the euro sign of code page 936
        {"\xEF\xBB\xBF\xD0\xD0", std::nullopt},                    // a UTF-8 mark on GBK
        {"1\xFF", std::nullopt},
        {"1\x81", std::nullopt},
        {"\x81\x7F", std::nullopt},
    };
    for (const auto& [file, gbk] : cases)
        EXPECT_EQ(gbk_text_from_file(file), gbk) << ::testing::PrintToString(file);
}

} // namespace
