#include "page.h"

#include "dialog_rules.h"

#include <emscripten.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// clang-format off
EM_ASYNC_JS(void, page_next_event, (int* event), {
    const next = await dialogLayer.nextEvent();
    HEAP32[event >> 2] = next.kind;
    HEAP32[(event >> 2) + 1] = next.target;
    HEAP32[(event >> 2) + 2] = next.id;
});

EM_JS(void, page_create_dialog, (int dialog, const char* caption, int caption_size, int width,
                                 int height, const char* face, int face_size, int points,
                                 int centred), {
    dialogLayer.createDialog(dialog, {
        caption: gbkCodec.fromGbk(HEAPU8.subarray(caption, caption + caption_size)),
        width, height, face: gbkCodec.fromGbk(HEAPU8.subarray(face, face + face_size)), points,
        centred: centred !== 0,
    });
});

EM_JS(void, page_add_control, (int dialog, int id, const char* kind, const char* text,
                              int text_size, int default_button, int flat, int tab_stop,
                              int disabled, int visible, int vertical_scroll,
                              int horizontal_scroll, int border, int radio_group,
                              int next_in_group, int previous_in_group), {
    dialogLayer.addControl(dialog, id, UTF8ToString(kind),
                           gbkCodec.fromGbk(HEAPU8.subarray(text, text + text_size)), {
        isDefault: default_button !== 0, flat: flat !== 0, tabStop: tab_stop !== 0,
        disabled: disabled !== 0, visible: visible !== 0, verticalScroll: vertical_scroll !== 0,
        horizontalScroll: horizontal_scroll !== 0, border: border !== 0, radioGroup: radio_group,
        nextInGroup: next_in_group, previousInGroup: previous_in_group,
    });
});

// The controls' ids in tab order, `count` of them.
EM_JS(void, page_set_tab_order, (int dialog, const int* ids, int count), {
    dialogLayer.setTabOrder(dialog, Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count)));
});

EM_JS(void, page_place_control, (int dialog, int index, int x, int y, int width, int height), {
    dialogLayer.placeControl(dialog, index, x, y, width, height);
});

EM_JS(void, page_show_dialog, (int dialog, int focus), {
    dialogLayer.showDialog(dialog, focus);
});

EM_JS(void, page_remove_dialog, (int dialog), {
    dialogLayer.removeDialog(dialog);
});

// The text's length; page_take_control_text then copies it.
EM_JS(int, page_control_text_size, (int dialog, int id), {
    return dialogLayer.encodeControlText(dialog, id);
});

// Writes the whole text with no limit and no terminator, so the buffer must have the size that
// page_control_text_size has just returned.
EM_JS(void, page_take_control_text, (char* buffer), {
    HEAPU8.set(dialogLayer.takeControlText(), buffer);
});

EM_JS(int, page_is_checked, (int dialog, int id), {
    return dialogLayer.isChecked(dialog, id) ? 1 : 0;
});

// Only the start of the language tag counts, in either case: "zh-CN" and "zh-TW" give 1, "en-US"
// or a missing language 0.
EM_JS(int, page_chinese_user_interface, (), {
    return (navigator.language || "").toLowerCase().startsWith("zh") ? 1 : 0;
});

// The clipboard copy is decoded only when the user copies.
EM_JS(void, page_show_box, (int box, int owner, const char* text, int text_size,
                            const char* caption, int caption_size, const char* button,
                            int button_size, const char* copy, int copy_size, int fixed_pitch), {
    dialogLayer.showBox(box, owner, {
        text: gbkCodec.fromGbk(HEAPU8.subarray(text, text + text_size)),
        caption: gbkCodec.fromGbk(HEAPU8.subarray(caption, caption + caption_size)),
        button: gbkCodec.fromGbk(HEAPU8.subarray(button, button + button_size)),
        copy: HEAPU8.slice(copy, copy + copy_size),
        fixedPitch: fixed_pitch !== 0,
    });
});

EM_JS(void, page_end_program, (), {
    dialogLayer.endProgram();
});
// clang-format on

int size_of(std::string_view text) {
    return static_cast<int>(text.size());
}

// The page's name for the kind of control; nullptr for a class or button type that no
// calculator uses.
const char* control_kind(const ControlTemplate& control) {
    if (std::strcmp(control.window_class, "EDIT") == 0)
        return (control.style & ES_MULTILINE) != 0 ? "edit" : nullptr;
    if (std::strcmp(control.window_class, "BUTTON") != 0)
        return nullptr;
    if (is_auto_radio_button(control))
        return "radio";
    if (is_auto_check_box(control))
        return "check";
    switch (control.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return "push";
    case BS_GROUPBOX:
        return "group";
    default:
        return nullptr;
    }
}

// An auto radio button's group, named by its first button's id; 0 for other controls.
int radio_group_of(const DialogTemplate& dialog_template, const ControlTemplate& control) {
    if (!is_auto_radio_button(control))
        return 0;
    return radio_group(dialog_template, control.id).front();
}

// Every bit of `style` must be set, which matters for styles of several bits: a control with
// WS_BORDER alone (0x00800000) does not have WS_CAPTION (0x00C00000).
int has(const ControlTemplate& control, DWORD style) {
    return (control.style & style) == style ? 1 : 0;
}

bool add_control(int dialog, const DialogTemplate& dialog_template,
                 const ControlTemplate& control) {
    const char* kind = control_kind(control);
    if (kind == nullptr)
        return false;
    const std::string_view text = control.text;
    const bool default_button =
        std::strcmp(kind, "push") == 0 && (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    const bool flat = std::strcmp(kind, "group") == 0 && has(control, BS_FLAT);
    const bool radio = is_auto_radio_button(control);
    page_add_control(dialog, control.id, kind, text.data(), size_of(text), default_button, flat,
                     has(control, WS_TABSTOP) != 0 ||
                         (radio && is_radio_group_first_stop(dialog_template, control.id)),
                     has(control, WS_DISABLED), has(control, WS_VISIBLE), has(control, WS_VSCROLL),
                     has(control, WS_HSCROLL), has(control, WS_BORDER),
                     radio_group_of(dialog_template, control),
                     radio ? next_in_radio_group(dialog_template, control.id, false) : 0,
                     radio ? next_in_radio_group(dialog_template, control.id, true) : 0);
    return true;
}

// page_enter_command's answer when Enter is the control's own: no control id, which WM_COMMAND
// carries in 16 bits, reaches it (dialog_layer.js knows it too).
constexpr int page_no_command = 0x10000;

// The templates of the dialogs on the page, by their numbers, for what Enter presses.
std::map<int, const DialogTemplate*>& shown_templates() {
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

// What a paste into an edit box inserts, for the page: it puts the clipboard's text, as UTF-8,
// into the buffer, calls page_paste and reads the result from the buffer.
std::string& paste_buffer() {
    static std::string buffer;
    return buffer;
}

} // namespace

extern "C" {

// Makes the paste buffer `size` bytes long; returns where they are.
EMSCRIPTEN_KEEPALIVE char* page_paste_buffer(int size) {
    // Resizing can move the bytes, so an address from an earlier call no longer counts. Called
    // with the length that page_paste returned, this leaves the text alone and gives its present
    // address.
    paste_buffer().resize(static_cast<std::size_t>(size));
    return paste_buffer().data();
}

// Replaces the buffer's text with what the paste inserts; returns its length.
EMSCRIPTEN_KEEPALIVE int page_paste(int text_follows) {
    paste_buffer() = pasted_text(paste_buffer(), text_follows != 0);
    return size_of(paste_buffer());
}

// The command that Enter (with Ctrl when `control_key` is 1) presses from the control `id` of
// the dialog, as the dialog rules say; page_no_command when the key is the control's own, or
// the dialog is gone.
EMSCRIPTEN_KEEPALIVE int page_enter_command(int dialog, int id, int control_key) {
    const auto shown = shown_templates().find(dialog);
    if (shown == shown_templates().end())
        return page_no_command;
    return enter_key_command(*shown->second, id, control_key != 0).value_or(page_no_command);
}
}

namespace page {

Event next_event() {
    // Filled by page_next_event once the wait is over, in the order kind, target, id. The kind is
    // cast unchecked, so the page's numbers must match EventKind.
    int event[3];
    page_next_event(event);
    return {static_cast<EventKind>(event[0]), event[1], event[2]};
}

bool create_dialog(int dialog, const DialogTemplate& dialog_template) {
    const std::string_view caption = dialog_template.caption;
    const std::string_view face = dialog_template.font_face;
    page_create_dialog(dialog, caption.data(), size_of(caption), dialog_template.width,
                       dialog_template.height, face.data(), size_of(face),
                       dialog_template.font_points, (dialog_template.style & DS_CENTER) != 0);
    shown_templates()[dialog] = &dialog_template;
    int index = 0;
    for (const ControlTemplate& control : dialog_template.controls) {
        if (!add_control(dialog, dialog_template, control))
            return false;
        page_place_control(dialog, index++, control.x, control.y, control.width, control.height);
    }
    const std::vector<int> order = tab_order(dialog_template);
    page_set_tab_order(dialog, order.data(), static_cast<int>(order.size()));
    return true;
}

void show_dialog(int dialog, int focus) {
    page_show_dialog(dialog, focus);
}

void remove_dialog(int dialog) {
    shown_templates().erase(dialog);
    page_remove_dialog(dialog);
}

std::size_t control_text_size(int dialog, int id) {
    return static_cast<std::size_t>(page_control_text_size(dialog, id));
}

std::string control_text(int dialog, int id) {
    // The first call encodes the text and the second collects it, so nothing may come between
    // them. An empty text takes both steps too, with a string of length 0.
    std::string text(static_cast<std::size_t>(page_control_text_size(dialog, id)), '\0');
    page_take_control_text(text.data());
    return text;
}

bool is_checked(int dialog, int id) {
    return page_is_checked(dialog, id) != 0;
}

void show_box(int box, int owner, std::string_view text, std::string_view caption,
              bool fixed_pitch) {
    const std::string_view button = message_box_ok_text(page_chinese_user_interface() != 0);
    const std::string copy = message_box_clipboard_text(caption, text, button, "\n");
    page_show_box(box, owner, text.data(), size_of(text), caption.data(), size_of(caption),
                  button.data(), size_of(button), copy.data(), size_of(copy), fixed_pitch);
}

void end_program() {
    page_end_program();
}

} // namespace page
