#include "dialog_rules.h"

#include <algorithm>
#include <cstring>

bool is_int_resource(LPCSTR name) {
    return reinterpret_cast<UINT_PTR>(name) <= 0xFFFF;
}

#ifdef _WIN32
HINSTANCE resource_instance(HINSTANCE module, const DialogTemplate&) {
    return module;
}
#else
HINSTANCE resource_instance(HINSTANCE, const DialogTemplate& main_dialog) {
    return reinterpret_cast<HINSTANCE>(const_cast<DialogTemplate*>(&main_dialog));
}
#endif

const DialogTemplate* find_dialog_template(HINSTANCE instance, LPCSTR name) {
    const auto* main_dialog = reinterpret_cast<const DialogTemplate*>(instance);
    if (main_dialog == nullptr || !is_int_resource(name))
        return nullptr;
    const auto id = static_cast<int>(reinterpret_cast<UINT_PTR>(name));
    return main_dialog->id == id ? main_dialog : nullptr;
}

UINT copy_item_text(std::string_view text, LPSTR buffer, int max_count) {
    if (max_count <= 0)
        return 0;
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

bool is_auto_radio_button(const ControlTemplate& control) {
    return std::strcmp(control.window_class, "BUTTON") == 0 &&
           (control.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

std::vector<int> radio_group(const DialogTemplate& dialog, int id) {
    std::vector<int> group;
    bool holds_id = false;
    for (const ControlTemplate& control : dialog.controls) {
        if ((control.style & WS_GROUP) != 0) {
            if (holds_id)
                break;
            group.clear();
        }
        if (control.id == id)
            holds_id = true;
        if (is_auto_radio_button(control))
            group.push_back(control.id);
    }
    if (!holds_id)
        group.clear();
    return group;
}

std::string message_box_clipboard_text(std::string_view caption, std::string_view text,
                                       std::string_view button, std::string_view line_break) {
    const std::string dashes = std::string(27, '-').append(line_break);
    std::string copy;
    copy.reserve(4 * dashes.size() + caption.size() + text.size() + button.size() + 3 +
                 3 * line_break.size());
    copy.append(dashes).append(caption).append(line_break);
    copy.append(dashes).append(text).append(line_break);
    copy.append(dashes).append(button).append("   ").append(line_break);
    return copy.append(dashes);
}
