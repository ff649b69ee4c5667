#include "resource_script.h"

#include "code_page.h"

#include <cstdio>
#include <sstream>

namespace {

std::string hex_word(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

std::string gbk_string(const char* gbk_text) {
    return resource_string(gbk_to_utf8(gbk_text));
}

void write_dialog(std::ostream& out, const DialogTemplate& dialog) {
    out << dialog.id << (dialog.extended ? " DIALOGEX " : " DIALOG ") << "0, 0, " << dialog.width
        << ", " << dialog.height << "\n";
    out << "STYLE " << hex_word(dialog.style) << "\n";
    out << "CAPTION " << gbk_string(dialog.caption) << "\n";
    out << "FONT " << dialog.font_points << ", " << gbk_string(dialog.font_face);
    if (dialog.extended)
        out << ", " << extended_font_weight << ", " << extended_font_italic << ", "
            << extended_font_charset;
    out << "\nBEGIN\n";
    for (const ControlTemplate& control : dialog.controls)
        out << "    CONTROL " << gbk_string(control.text) << ", " << control.id << ", "
            << resource_string(control.window_class) << ", " << hex_word(control.style) << ", "
            << control.x << ", " << control.y << ", " << control.width << ", " << control.height
            << "\n";
    out << "END\n";
}

} // namespace

std::string resource_string(const std::string& utf8_text) {
    std::string literal = "\"";
    for (const char c : utf8_text) {
        if (c == '"')
            literal += "\"\"";
        else if (c == '\\')
            literal += "\\\\";
        else if (c == '\n')
            literal += "\\n";
        else
            literal += c;
    }
    return literal + "\"";
}

std::string resource_script(const DialogTemplate& dialog, const ResourceFiles& files,
                            const std::vector<const DialogTemplate*>& other_dialogs) {
    std::ostringstream out;
    out << "// Generated from the calculator's dialog description; do not edit.\n";
    // The script's own code page, so any resource compiler reads its texts right.
    out << "#pragma code_page(65001)\n";
    out << "LANGUAGE " << resource_primary_language << ", " << resource_sublanguage << "\n\n";
    write_dialog(out, dialog);
    for (const DialogTemplate* other : other_dialogs) {
        out << "\n";
        write_dialog(out, *other);
    }
    out << "\n" << files.icon_group_id << " ICON " << resource_string(files.icon_path) << "\n";
    out << "1 24 " << resource_string(files.manifest_path) << "\n";
    return out.str();
}
