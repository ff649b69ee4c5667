/*
 * Decodes a compiled dialog in one forward pass. A reader keeps the position in the bytes, and
 * each call takes the next field and moves on, so the calls must follow the order of the binary
 * layout exactly. The header comes first, then the font if the style announces one, then the
 * controls. Whether the template is extended is settled at the start and decides the layout of the
 * later parts.
 */
#include "dialog_resource.h"

#include <stdexcept>

namespace {

constexpr std::uint32_t ds_setfont = 0x40;

// Walks a dialog resource: UTF-16 strings, ordinals and DWORD-aligned items.
class DialogReader {
  public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit DialogReader(const Bytes& bytes) : bytes_(bytes) {}

    std::uint16_t word() {
        const std::uint16_t value = read_u16(bytes_, at_);
        at_ += 2;
        return value;
    }
    std::uint32_t dword() {
        const std::uint32_t value = read_u32(bytes_, at_);
        at_ += 4;
        return value;
    }
    std::uint8_t byte() { return read_u8(bytes_, at_++); }
    // Coordinates are signed 16-bit values: the word 0xFFFF reads as -1, not 65535.
    int coordinate() { return static_cast<std::int16_t>(word()); }
    // The style word: extended templates put a help id and the extended style before it,
    // plain ones the extended style after it.
    std::uint32_t style(bool extended) {
        if (extended) {
            dword();
            dword();
            return dword();
        }
        const std::uint32_t value = dword();
        dword();
        return value;
    }
    void position(int& x, int& y, int& width, int& height) {
        x = coordinate();
        y = coordinate();
        width = coordinate();
        height = coordinate();
    }
    // Rounds up to a multiple of four, counted from the start of the resource: 30 becomes 32, and
    // 32 stays.
    void align_to_dword() { at_ = (at_ + 3) & ~std::size_t{3}; }

    // A zero-terminated UTF-16 string, as UTF-8.
    std::string text() {
        std::string utf8;
        for (std::uint32_t unit = word(); unit != 0; unit = word()) {
            std::uint32_t code = unit;
            // A high surrogate takes the next word as its low half: 0xD83D, 0xDE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600.
            if (unit >= 0xD800 && unit < 0xDC00)
                code = 0x10000 + ((unit - 0xD800) << 10) + (word() - 0xDC00);
            append_utf8(utf8, code);
        }
        return utf8;
    }
    // A string or, after 0xFFFF, an ordinal; predefined control classes become their names.
    std::string name_or_ordinal() {
        // Only peeks, because a word other than 0xFFFF is already the first character of the text,
        // or the zero that ends an empty one.
        if (read_u16(bytes_, at_) != 0xFFFF)
            return text();
        word();
        const std::uint16_t ordinal = word();
        static const char* const classes[] = {"BUTTON",  "EDIT",      "STATIC",
                                              "LISTBOX", "SCROLLBAR", "COMBOBOX"};
        // 0x82, for example, is index 2, "STATIC". Other ordinals become text such as "#7".
        if (ordinal >= 0x80 && ordinal < 0x86)
            return classes[ordinal - 0x80];
        return "#" + std::to_string(ordinal);
    }
    void expect_empty(const char* what) {
        if (!name_or_ordinal().empty())
            throw std::runtime_error(std::string("the dialog names a ") + what);
    }

  private:
    static void append_utf8(std::string& out, std::uint32_t code) {
        auto put = [&](std::uint32_t value) { out += static_cast<char>(value); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | code >> 6);
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Three-byte form: 0x4E2D becomes E4 B8 AD.
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | code >> 18);
            put(0x80 | (code >> 12 & 0x3F));
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }

    const Bytes& bytes_;
    std::size_t at_ = 0;
};

CompiledControl read_control(DialogReader& in, bool extended) {
    in.align_to_dword();
    CompiledControl control{};
    control.style = in.style(extended);
    in.position(control.x, control.y, control.width, control.height);
    // The id has 32 bits in an extended template and 16 in a plain one. Both are read as signed,
    // so an id of -1 comes out as -1 from either.
    control.id = extended ? static_cast<std::int32_t>(in.dword()) : in.coordinate();
    control.window_class = in.name_or_ordinal();
    control.text = in.name_or_ordinal();
    // The creation data is stepped over, not kept; the next control starts after it.
    const std::uint16_t creation_data = in.word();
    for (std::uint16_t i = 0; i < creation_data; ++i)
        in.byte();
    return control;
}

} // namespace

CompiledDialog read_dialog_resource(const Bytes& resource) {
    DialogReader in(resource);
    CompiledDialog dialog{};
    // A plain template has its style in these four bytes, so they are looked at without moving the
    // reader.
    dialog.extended = read_u16(resource, 0) == 1 && read_u16(resource, 2) == 0xFFFF;
    if (dialog.extended)
        in.dword(); // version and signature
    dialog.style = in.style(dialog.extended);
    const unsigned control_count = in.word();
    in.position(dialog.x, dialog.y, dialog.width, dialog.height);
    in.expect_empty("menu");
    in.expect_empty("window class");
    dialog.caption = in.text();
    // Without this style bit the template holds no font fields, and reading them would swallow the
    // first control. The font members then keep their zero or empty values.
    if (dialog.style & ds_setfont) {
        dialog.font_points = in.word();
        if (dialog.extended) {
            dialog.font_weight = in.word();
            dialog.font_italic = in.byte();
            dialog.font_charset = in.byte();
        }
        dialog.font_face = in.text();
    }
    for (unsigned i = 0; i < control_count; ++i)
        dialog.controls.push_back(read_control(in, dialog.extended));
    return dialog;
}
