#include "unicode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Unicode, ConvertsBetweenUtf8AndUtf16) {
    const std::string utf8 = "a\xE8\xA1\x8C\xEF\xBC\x91\xF0\x9F\x98\x80"; // a 行 １ and an emoji
    const std::u16string utf16 = u"a\u884C\uFF11\U0001F600";
    EXPECT_EQ(utf8_to_utf16(utf8), utf16);
    EXPECT_EQ(utf16_to_utf8(utf16), utf8);
    // Each byte of what is not UTF-8 becomes U+FFFD.
    EXPECT_EQ(utf8_to_utf16("1\xFF\xC0\x80\xE8\xA1"), u"1\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    // A surrogate alone is not a character.
    EXPECT_EQ(utf16_to_utf8(u"1\xDC00"), std::nullopt);
    EXPECT_EQ(utf16_to_utf8(u"1\xD83D"), std::nullopt);
    EXPECT_EQ(utf16_to_utf8(u"\xD83D"
                            "1"),
              std::nullopt);
}

TEST(Unicode, TakesUtf16BytesInEitherOrder) {
    EXPECT_EQ(utf16_units(std::string("\x31\x00\x4C\x88", 4), false), u"1\u884C");
    EXPECT_EQ(utf16_units(std::string("\x00\x31\x88\x4C", 4), true), u"1\u884C");
    EXPECT_EQ(utf16_units("\x31", false), std::nullopt);
}

TEST(Unicode, ValidatesUtf8) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"1 2\r\n", true},
        {"\xE8\xA1\x8C", true},      // 行
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"\xC0\x80", false},         // an overlong NUL
        {"\xE0\x80\xB1", false},     // an overlong "1"
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xE8\xA1", false},         // cut off
        {"\x80", false},             // a trail byte alone
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(is_utf8(text), valid) << ::testing::PrintToString(text);
}

TEST(Unicode, MeasuresAUtf8SequenceByItsLeadByte) {
    EXPECT_EQ(utf8_sequence_length("1"), 1u);
    EXPECT_EQ(utf8_sequence_length("\x80"), 1u);
    EXPECT_EQ(utf8_sequence_length("\xC3\xA9"), 2u);
    EXPECT_EQ(utf8_sequence_length("\xE8\xA1\x8C"), 3u);
    EXPECT_EQ(utf8_sequence_length("\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(utf8_sequence_length("\xE8\xA1"), 2u); // never past the end
}

} // namespace
