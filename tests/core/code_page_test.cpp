#include "code_page.h"

#include "gbk_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, RoundTripsChineseThroughGbk) {
    const std::string text = "行列式的值为 -217/6，①。";
    const std::string bytes = utf8_to_gbk(text);
    EXPECT_EQ(bytes.substr(0, 4), "\xD0\xD0\xC1\xD0"); // 行列
    EXPECT_EQ(gbk_to_utf8(bytes), text);
}

TEST(CodePage, ReplacesWhatCannotBeConverted) {
    EXPECT_EQ(utf8_to_gbk("a\xF0\x9F\x98\x80"
                          "b"),
              "a?b"); // an emoji has no GBK form
    EXPECT_EQ(gbk_to_utf8("a\xFF"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(gbk_to_utf8("x\xD0"), "x\xEF\xBF\xBD"); // a lead byte cut off at the end
}

TEST(GbkRule, PairsALeadByteWithATrailByteOnly) {
    const std::pair<std::string, std::size_t> lengths[] = {
        {"\xD0\xD0", 2}, {"\x81\x40", 2}, {"\xFE\xFE", 2}, {"\x81\x7F", 1}, {"\x81\xFF", 1},
        {"\x81\x31", 1}, {"\x80\x40", 1}, {"\xFF\x40", 1}, {"\xD0", 1},     {"1\xD0", 1},
    };
    for (const auto& [text, length] : lengths)
        EXPECT_EQ(gbk_character_length(text, 0), length) << ::testing::PrintToString(text);
    EXPECT_TRUE(is_gbk_text("1 \xD0\xD0\x80\xA3\xB1"));
    EXPECT_FALSE(is_gbk_text("1\xD0"));
    EXPECT_FALSE(is_gbk_text("\xFF"));
    EXPECT_FALSE(is_gbk_text("\x81\x7F"));
}

#ifdef _WIN32
// The dialog layer's conversion for the wide functions, whatever the system's code page.
TEST(CodePage, ConvertsGbkToAndFromUtf16) {
    const std::string gbk = "\xD0\xD0\xC1\xD0\xCA\xBD 1/2\xA3\xAD\xA3\xB3\r\n"; // 行列式 1/2－３
    const std::wstring utf16 = L"\u884C\u5217\u5F0F 1/2\uFF0D\uFF13\r\n";
    EXPECT_EQ(gbk_to_utf16(gbk), utf16);
    EXPECT_EQ(utf16_to_gbk(utf16), gbk);
    EXPECT_EQ(utf16_to_gbk(L"a\uD55Cb\uD55C"), "a?b?"); // no GBK form, nor a look-alike
    EXPECT_EQ(gbk_to_utf16(""), L"");
    EXPECT_EQ(utf16_to_gbk(L""), "");
}
#endif

} // namespace
