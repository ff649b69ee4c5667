/*
 * Builds dialog templates byte by byte in memory and checks what read_dialog_resource makes of
 * them, so no compiled program is needed. The chained calls of the builder follow the field order
 * of the binary format, and that order differs between the extended and the plain form. Input that
 * ends early or is no program must throw.
 */
#include "dialog_resource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Assembles a compiled dialog resource the way the resource compiler lays it out.
class ResourceBytes {
  public:
    // Low byte first: 0x80CA is stored as CA 80.
    ResourceBytes& word(std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    ResourceBytes& dword(std::uint32_t value) {
        return word(static_cast<std::uint16_t>(value))
            .word(static_cast<std::uint16_t>(value >> 16));
    }
    ResourceBytes& text(const std::u16string& value) {
        for (const char16_t unit : value)
            word(unit);
        return word(0);
    }
    // Pads relative to the start of the buffer, so the buffer must hold the template from its
    // first byte.
    ResourceBytes& align_to_dword() {
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
        return *this;
    }

    Bytes bytes;
};

TEST(DialogResource, ReadsAnExtendedTemplateWithOrdinalAndNamedClasses) {
    ResourceBytes in;
    // Version 1 and the mark 0xFFFF make the template extended; the style comes after help id and
    // extended style, then the count of 2 controls.
    in.word(1).word(0xFFFF).dword(0).dword(0).dword(0x80CA08C0).word(2);
    in.word(0).word(0).word(205).word(135).word(0).word(0).text(u"分数列式计算器v1.1");
    // Size 9 and weight 0 are words, slant 0 and character set 1 single bytes. insert returns an
    // iterator, which ends the chain.
    in.word(9).word(0).bytes.insert(in.bytes.end(), {0, 1});
    in.text(u"Arial");
    in.align_to_dword().dword(0).dword(0).dword(0x50010001);
    // 0xFFFF announces a class given by number, here 0x80 for BUTTON.
    in.word(158).word(37).word(36).word(15).dword(1000).word(0xFFFF).word(0x80).text(u"计算");
    in.word(0);
    in.align_to_dword().dword(0).dword(0).dword(0x50000007);
    // The id takes 32 bits here, so 0xFFFFFFFF must read as -1; the class is spelled out as text.
    in.word(8).word(7).word(138).word(119).dword(0xFFFFFFFF).text(u"BUTTON").text(u"输入行列式");
    in.word(0);

    const CompiledDialog dialog = read_dialog_resource(in.bytes);
    EXPECT_TRUE(dialog.extended);
    EXPECT_EQ(dialog.style, 0x80CA08C0u);
    EXPECT_EQ(dialog.width, 205);
    EXPECT_EQ(dialog.height, 135);
    EXPECT_EQ(dialog.caption, "分数列式计算器v1.1");
    EXPECT_EQ(dialog.font_points, 9);
    EXPECT_EQ(dialog.font_charset, 1);
    EXPECT_EQ(dialog.font_face, "Arial");
    ASSERT_EQ(dialog.controls.size(), 2u);
    EXPECT_EQ(dialog.controls[0].id, 1000);
    EXPECT_EQ(dialog.controls[0].window_class, "BUTTON");
    EXPECT_EQ(dialog.controls[0].text, "计算");
    EXPECT_EQ(dialog.controls[0].x, 158);
    EXPECT_EQ(dialog.controls[0].height, 15);
    EXPECT_EQ(dialog.controls[1].id, -1);
    EXPECT_EQ(dialog.controls[1].window_class, "BUTTON");
    EXPECT_EQ(dialog.controls[1].text, "输入行列式");
    EXPECT_EQ(dialog.controls[1].style, 0x50000007u);
}

TEST(DialogResource, ReadsAPlainTemplateWithSixteenBitIds) {
    ResourceBytes in;
    // The plain form starts with the style and has no version or mark.
    in.dword(0x80C808C0).dword(0).word(1).word(0).word(0).word(328).word(192);
    // The face name follows the size directly, without weight, slant or character set.
    in.word(0).word(0).text(u"矩阵基本运算器v1.0").word(9).text(u"宋体");
    in.align_to_dword().dword(0x50B11084).dword(0);
    // The id 1006 is a single word here, and class number 0x81 stands for EDIT.
    in.word(25).word(36).word(110).word(105).word(1006).word(0xFFFF).word(0x81).text(u"");
    in.word(0);

    const CompiledDialog dialog = read_dialog_resource(in.bytes);
    EXPECT_FALSE(dialog.extended);
    EXPECT_EQ(dialog.font_face, "宋体");
    ASSERT_EQ(dialog.controls.size(), 1u);
    EXPECT_EQ(dialog.controls[0].id, 1006);
    EXPECT_EQ(dialog.controls[0].window_class, "EDIT");
    EXPECT_EQ(dialog.controls[0].style, 0x50B11084u);
}

TEST(DialogResource, RefusesTruncatedTemplatesAndFilesThatAreNotPrograms) {
    ResourceBytes in;
    // Announces three controls but stops after ten bytes, before the dialog's position.
    in.dword(0x80C808C0).dword(0).word(3);
    EXPECT_THROW(read_dialog_resource(in.bytes), std::runtime_error);
    EXPECT_THROW(PeImage(Bytes{'M', 'Z', 0, 0}), std::runtime_error);
    // Long enough for a DOS header, but without the letters MZ.
    EXPECT_THROW(PeImage(Bytes(64, 0)), std::runtime_error);
}

} // namespace
