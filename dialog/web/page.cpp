#include "page.h"

#include "dialog_rules.h"

#include <emscripten.h>

#include <vector>

namespace {

// clang-format off
EM_ASYNC_JS(void, page_next_event, (int* event), {
    const next = await dialogLayer.nextEvent();
    HEAP32[event >> 2] = next.kind;
    HEAP32[(event >> 2) + 1] = next.target;
    HEAP32[(event >> 2) + 2] = next.id;
});

EM_JS(void, page_create_dialog, (int dialog, const char* caption, int caption_size,
                                 unsigned style, int width, int height, const char* face,
                                 int face_size, int points), {
    dialogLayer.createDialog(dialog, dialogLayer.fromGbk(HEAPU8.subarray(caption, caption + caption_size)),
                             style >>> 0, width, height,
                             dialogLayer.fromGbk(HEAPU8.subarray(face, face + face_size)), points);
});

EM_JS(int, page_add_control, (int dialog, int id, const char* window_class, const char* text,
                              int text_size, unsigned style, int radio_group), {
    return dialogLayer.addControl(dialog, id, UTF8ToString(window_class),
                                  dialogLayer.fromGbk(HEAPU8.subarray(text, text + text_size)),
                                  style >>> 0, radio_group);
});

EM_JS(void, page_place_control, (int dialog, int index, int x, int y, int width, int height), {
    dialogLayer.placeControl(dialog, index, x, y, width, height);
});

EM_JS(void, page_show_dialog, (int dialog, int focus_first_tab_stop), {
    dialogLayer.showDialog(dialog, focus_first_tab_stop !== 0);
});

EM_JS(void, page_remove_dialog, (int dialog), {
    dialogLayer.removeDialog(dialog);
});

// Copies as much of the text as fits and returns its whole length.
EM_JS(int, page_control_text, (int dialog, int id, char* buffer, int capacity), {
    const bytes = dialogLayer.controlText(dialog, id);
    HEAPU8.set(bytes.subarray(0, Math.min(bytes.length, capacity)), buffer);
    return bytes.length;
});

EM_JS(int, page_is_checked, (int dialog, int id), {
    return dialogLayer.isChecked(dialog, id) ? 1 : 0;
});

EM_JS(void, page_show_box, (int box, int owner, const char* text, int text_size,
                            const char* caption, int caption_size), {
    dialogLayer.showBox(box, owner, dialogLayer.fromGbk(HEAPU8.subarray(text, text + text_size)),
                        dialogLayer.fromGbk(HEAPU8.subarray(caption, caption + caption_size)));
});

EM_JS(void, page_end_program, (), {
    dialogLayer.endProgram();
});
// clang-format on

int size_of(std::string_view text) {
    return static_cast<int>(text.size());
}

// An auto radio button's group, named by its first button's id; 0 for other controls.
int radio_group_of(const DialogTemplate& dialog_template, const ControlTemplate& control) {
    if (!is_auto_radio_button(control))
        return 0;
    return radio_group(dialog_template, control.id).front();
}

} // namespace

namespace page {

Event next_event() {
    int event[3];
    page_next_event(event);
    return {static_cast<EventKind>(event[0]), event[1], event[2]};
}

bool create_dialog(int dialog, const DialogTemplate& dialog_template) {
    const std::string_view caption = dialog_template.caption;
    const std::string_view face = dialog_template.font_face;
    page_create_dialog(dialog, caption.data(), size_of(caption), dialog_template.style,
                       dialog_template.width, dialog_template.height, face.data(), size_of(face),
                       dialog_template.font_points);
    int index = 0;
    for (const ControlTemplate& control : dialog_template.controls) {
        const std::string_view text = control.text;
        if (page_add_control(dialog, control.id, control.window_class, text.data(), size_of(text),
                             control.style, radio_group_of(dialog_template, control)) == 0)
            return false;
        page_place_control(dialog, index++, control.x, control.y, control.width, control.height);
    }
    return true;
}

void show_dialog(int dialog, bool focus_first_tab_stop) {
    page_show_dialog(dialog, focus_first_tab_stop ? 1 : 0);
}

void remove_dialog(int dialog) {
    page_remove_dialog(dialog);
}

std::string control_text(int dialog, int id) {
    std::vector<char> buffer(1024);
    for (;;) {
        const auto size = static_cast<std::size_t>(
            page_control_text(dialog, id, buffer.data(), static_cast<int>(buffer.size())));
        if (size <= buffer.size())
            return std::string(buffer.data(), size);
        buffer.resize(size);
    }
}

bool is_checked(int dialog, int id) {
    return page_is_checked(dialog, id) != 0;
}

void show_box(int box, int owner, std::string_view text, std::string_view caption) {
    page_show_box(box, owner, text.data(), size_of(text), caption.data(), size_of(caption));
}

void end_program() {
    page_end_program();
}

} // namespace page
