/*
 * Answers questions about a dialog from its template alone, without asking a live window, and
 * converts text to and from the clipboard form of a message box. Keyboard order is built in
 * layers: in_reading_order sorts the reachable controls, tab_order gathers radio groups within
 * that order, and the focus and arrow key functions walk the result. The only state is the module
 * and template pair that resource_instance stores on Windows, so it has to run before
 * find_dialog_template there. Elsewhere the handle itself carries the template.
 */
#include "dialog_rules.h"

#include "dialog_texts.h"

#include <algorithm>
#include <cstring>

namespace {

// Used both to write a copy and to recognise one, so a change here stops copies made with the
// former line from being recognised.
const std::string_view box_copy_dashes = "---------------------------";

// The box's text inside a copy in message_box_clipboard_text's form; `found` is false when the
// copy has another form.
struct BoxCopy {
    // The text is a view into the copy that was examined and is valid only as long as that copy's
    // characters are.
    bool found = false;
    std::string_view text;
};

// Works inwards from both ends: the first dashes and caption from the front, the last dashes and
// button line from the back. What remains between them is the text, which may therefore contain
// line breaks or dashed lines of its own.
BoxCopy box_text_in_copy(std::string_view copy) {
    // The break after the first dashes decides which kind the whole copy must use. Once it
    // matches, a later mismatch gives up rather than trying the other kind.
    for (const std::string_view line_break : {std::string_view("\r\n"), std::string_view("\n")}) {
        const std::string dashes = std::string(box_copy_dashes).append(line_break);
        if (copy.substr(0, dashes.size()) != dashes)
            continue;
        // The caption is one line, then dashes, the text, dashes, the button line and dashes.
        const size_t caption_end = copy.find(line_break, dashes.size());
        if (caption_end == std::string_view::npos)
            return {};
        const size_t text_start = caption_end + line_break.size() + dashes.size();
        // The start of this substr is at most the size of the copy, because a line break was found
        // just before it, so substr cannot throw; a copy that ends early merely compares unequal.
        if (copy.substr(caption_end + line_break.size(), dashes.size()) != dashes)
            return {};
        std::string_view tail = copy;
        // The final line break is optional, so a copy that lost it is still recognised.
        if (tail.size() >= line_break.size() &&
            tail.substr(tail.size() - line_break.size()) == line_break)
            tail.remove_suffix(line_break.size());
        if (tail.size() < box_copy_dashes.size() ||
            tail.substr(tail.size() - box_copy_dashes.size()) != box_copy_dashes)
            return {};
        tail.remove_suffix(box_copy_dashes.size());
        // tail ends with "<line break><dashes><line break><button>   <line break>".
        const std::string button_end = std::string("   ").append(line_break);
        if (tail.size() < button_end.size() ||
            tail.substr(tail.size() - button_end.size()) != button_end)
            return {};
        tail.remove_suffix(button_end.size());
        const std::string text_end = std::string(line_break).append(dashes);
        // The last dashed line is the one before the button, so dashed lines inside the text stay
        // part of it. An empty text puts button_start exactly at text_start; a smaller value means
        // that the dashes after the caption were found again and there is no text section.
        const size_t button_start = tail.rfind(text_end);
        if (button_start == std::string_view::npos || button_start < text_start)
            return {};
        // A button label is a single line, so a further break means another form.
        if (tail.find(line_break, button_start + text_end.size()) != std::string_view::npos)
            return {};
        return {true, copy.substr(text_start, button_start - text_start)};
    }
    return {};
}

} // namespace

bool is_int_resource(LPCSTR name) {
    return reinterpret_cast<UINT_PTR>(name) <= 0xFFFF;
}

namespace {

// The 16-bit test comes before the conversion to int, so the address of a text name is never taken
// for an id.
const DialogTemplate* numbered(const DialogTemplate* dialog, LPCSTR name) {
    if (dialog == nullptr || !is_int_resource(name))
        return nullptr;
    const auto id = static_cast<int>(reinterpret_cast<UINT_PTR>(name));
    return dialog->id == id ? dialog : nullptr;
}

} // namespace

#ifdef _WIN32
namespace {

// The module whose resources were written from the template, and the template: the one program
// a process runs.
HINSTANCE described_module = nullptr;
// Not owned: the template has to outlive every lookup.
const DialogTemplate* module_template = nullptr;

} // namespace

// A second call replaces the pair, and lookups with the earlier module then find nothing.
HINSTANCE resource_instance(HINSTANCE module, const DialogTemplate& main_dialog) {
    described_module = module;
    module_template = &main_dialog;
    return module;
}

// Before resource_instance has run, a null instance equals the null module, but the template is
// null too and numbered returns nullptr.
const DialogTemplate* find_dialog_template(HINSTANCE instance, LPCSTR name) {
    return numbered(instance == described_module ? module_template : nullptr, name);
}
#else
// The const_cast is there only because a handle is a pointer to non-const; find_dialog_template
// turns it back into a pointer to const, and nothing is written through it here.
HINSTANCE resource_instance(HINSTANCE, const DialogTemplate& main_dialog) {
    return reinterpret_cast<HINSTANCE>(const_cast<DialogTemplate*>(&main_dialog));
}

// The instance must be null or come from resource_instance, since numbered reads it as a template.
const DialogTemplate* find_dialog_template(HINSTANCE instance, LPCSTR name) {
    return numbered(reinterpret_cast<const DialogTemplate*>(instance), name);
}
#endif

UINT copy_item_text(std::string_view text, LPSTR buffer, int max_count) {
    if (max_count <= 0)
        return 0;
    // One byte is kept for the zero: with max_count 5, "matrix" is copied as "matr" and 4 is
    // returned. The cut counts bytes, not characters.
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

// Button types are numbers in the low bits of the style, not separate flags, so they are masked
// out and compared whole. BS_AUTORADIOBUTTON is 9 and BS_DEFPUSHBUTTON is 1, so a test of the
// single bit would take a radio button for a default button. The class name is compared with case.
bool is_auto_radio_button(const ControlTemplate& control) {
    return std::strcmp(control.window_class, "BUTTON") == 0 &&
           (control.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool is_auto_check_box(const ControlTemplate& control) {
    return std::strcmp(control.window_class, "BUTTON") == 0 &&
           (control.style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}

int default_button_id(const DialogTemplate& dialog) {
    for (const ControlTemplate& control : dialog.controls)
        if (std::strcmp(control.window_class, "BUTTON") == 0 &&
            (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return control.id;
    return IDOK;
}

namespace {

bool wants_return(const ControlTemplate& control) {
    // Both bits are required: ES_WANTRETURN has no effect on a single-line edit box.
    const DWORD multi_line_return = ES_MULTILINE | ES_WANTRETURN;
    return std::strcmp(control.window_class, "EDIT") == 0 &&
           (control.style & multi_line_return) == multi_line_return;
}

bool is_push_button(const ControlTemplate& control) {
    const DWORD type = control.style & BS_TYPEMASK;
    return std::strcmp(control.window_class, "BUTTON") == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

} // namespace

// Ctrl, no focus, or an id that the template lacks goes straight to the default button. Otherwise
// the focused control is asked first, and an empty result tells the caller to leave the key to it.
std::optional<int> enter_key_command(const DialogTemplate& dialog, int focused_id,
                                     bool control_key) {
    const auto focused = std::find_if(
        dialog.controls.begin(), dialog.controls.end(),
        [focused_id](const ControlTemplate& control) { return control.id == focused_id; });
    if (!control_key && focused != dialog.controls.end()) {
        if (wants_return(*focused))
            return std::nullopt;
        if (is_push_button(*focused))
            return focused_id;
    }
    return default_button_id(dialog);
}

namespace {

bool is_group_box(const ControlTemplate& control) {
    return std::strcmp(control.window_class, "BUTTON") == 0 &&
           (control.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// The controls a key can reach, in reading order: by columns, then from the top.
std::vector<const ControlTemplate*> in_reading_order(const DialogTemplate& dialog) {
    // Auto radio buttons are let in without WS_TABSTOP because the arrow keys reach them. The
    // pointers refer to the template's own controls, so the template must outlive the list.
    std::vector<const ControlTemplate*> reachable;
    for (const ControlTemplate& control : dialog.controls)
        if ((control.style & WS_VISIBLE) != 0 && !is_group_box(control) &&
            ((control.style & WS_TABSTOP) != 0 || is_auto_radio_button(control)))
            reachable.push_back(&control);
    // Columns can only be found in one pass when the controls come by left edge; equal edges keep
    // template order.
    std::stable_sort(
        reachable.begin(), reachable.end(),
        [](const ControlTemplate* a, const ControlTemplate* b) { return a->x < b->x; });
    std::vector<int> column(reachable.size());
    // The right edge of the current column so far. With controls at 10 (width 40), 45 (width 30)
    // and 80, the second joins because 45 < 50 and moves the edge to 75, and the third starts a
    // new column. A control that begins exactly at the edge also starts a new one.
    int column_right = 0;
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        const ControlTemplate& control = *reachable[i];
        const bool joins = i > 0 && control.x < column_right;
        column[i] = i == 0 ? 0 : column[i - 1] + (joins ? 0 : 1);
        column_right =
            joins ? std::max(column_right, control.x + control.width) : control.x + control.width;
    }
    std::vector<std::size_t> order(reachable.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions rather than pointers, since the column numbers are found by position.
    // Controls of one column at the same height stay in order of their left edges.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return column[a] != column[b] ? column[a] < column[b] : reachable[a]->y < reachable[b]->y;
    });
    std::vector<const ControlTemplate*> sorted;
    for (const std::size_t i : order)
        sorted.push_back(reachable[i]);
    return sorted;
}

} // namespace

std::vector<int> tab_order(const DialogTemplate& dialog) {
    const std::vector<const ControlTemplate*> reading = in_reading_order(dialog);
    std::vector<int> order;
    for (const ControlTemplate* control : reading) {
        // Radio buttons already placed with their group are met again later in the walk. The test
        // goes by id, so a second control with a repeated id is left out as well.
        if (std::find(order.begin(), order.end(), control->id) != order.end())
            continue; // placed with its group
        if (!is_auto_radio_button(*control)) {
            order.push_back(control->id);
            continue;
        }
        // The first button of a group brings in all the others at once. They are taken from the
        // reading order, not from the group's template order, so hidden ones stay out.
        const std::vector<int> group = radio_group(dialog, control->id);
        for (const ControlTemplate* member : reading)
            if (std::find(group.begin(), group.end(), member->id) != group.end())
                order.push_back(member->id);
    }
    return order;
}

bool is_radio_group_first_stop(const DialogTemplate& dialog, int id) {
    const std::vector<int> group = radio_group(dialog, id);
    // The first enabled member met in tab order settles the answer, whether or not it is the one
    // asked about. Disabled members are passed over.
    for (const int member : tab_order(dialog))
        if (std::find(group.begin(), group.end(), member) != group.end())
            for (const ControlTemplate& control : dialog.controls)
                if (control.id == member && (control.style & WS_DISABLED) == 0)
                    return member == id;
    return false;
}

// The button moved from stays in the list even when disabled, because the step needs a starting
// place.
int next_in_radio_group(const DialogTemplate& dialog, int id, bool backwards) {
    const std::vector<int> group = radio_group(dialog, id);
    std::vector<int> enabled;
    for (const int member : tab_order(dialog))
        if (std::find(group.begin(), group.end(), member) != group.end())
            for (const ControlTemplate& control : dialog.controls)
                if (control.id == member && (member == id || (control.style & WS_DISABLED) == 0))
                    enabled.push_back(member);
    const auto at = std::find(enabled.begin(), enabled.end(), id);
    // A control that is hidden or is not an auto radio button has no place in the list, so the
    // focus stays where it is.
    if (at == enabled.end())
        return id;
    const auto place = static_cast<std::size_t>(at - enabled.begin());
    const std::size_t count = enabled.size();
    // Adding count before subtracting keeps the unsigned value from wrapping below zero: backwards
    // from place 0 of 3 gives (0 + 3 - 1) % 3 = 2, the last button.
    return enabled[backwards ? (place + count - 1) % count : (place + 1) % count];
}

// Hidden controls and group boxes are already missing from tab_order, which leaves only the
// disabled ones to skip here.
const ControlTemplate* first_tab_stop(const DialogTemplate& dialog) {
    for (const int id : tab_order(dialog))
        for (const ControlTemplate& control : dialog.controls)
            if (control.id == id && (control.style & WS_DISABLED) == 0)
                return &control;
    return nullptr;
}

// Collects in one pass: each WS_GROUP starts the list afresh until the id has been seen, and the
// next WS_GROUP after that ends it. The id may belong to another kind of control, which marks the
// group but is not listed itself.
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
    // Without the id, the list still holds the template's last group, which must not be returned.
    if (!holds_id)
        group.clear();
    return group;
}

const char* message_box_ok_text(bool chinese_user_interface) {
    return chinese_user_interface ? dialog_texts::ok_chinese : "OK";
}

std::string message_box_clipboard_text(std::string_view caption, std::string_view text,
                                       std::string_view button, std::string_view line_break) {
    const std::string dashes = std::string(box_copy_dashes).append(line_break);
    std::string copy;
    // Each of the four dashed lines already includes its break, so only the breaks after the
    // caption, the text and the button are counted separately, with the three spaces after the
    // label.
    copy.reserve(4 * dashes.size() + caption.size() + text.size() + button.size() + 3 +
                 3 * line_break.size());
    copy.append(dashes).append(caption).append(line_break);
    copy.append(dashes).append(text).append(line_break);
    copy.append(dashes).append(button).append("   ").append(line_break);
    return copy.append(dashes);
}

std::string pasted_text(std::string_view clipboard, bool text_follows) {
    const BoxCopy box = box_text_in_copy(clipboard);
    std::string_view text = box.found ? box.text : clipboard;
    // Removes line breaks only, so "1 2\r\n\r\n" becomes "1 2" while trailing spaces stay. When
    // text follows, the breaks are kept, or the last pasted row would run into the next one.
    if (!text_follows)
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
    return std::string(text);
}
