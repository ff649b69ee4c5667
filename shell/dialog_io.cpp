#include "dialog_io.h"

#include "long_box.h"

#include <vector>

namespace {

// Room for the whole text of the box, or a first guess where its length is not known. On
// Windows the box tells its length in UTF-16 units, and each unit is at most two bytes of GBK,
// so the text is read, and converted, once: a megabyte pasted in took a dozen reads otherwise.
std::size_t room_for_text(HWND dialog, int id) {
#ifdef _WIN32
    return 2 * static_cast<std::size_t>(GetWindowTextLengthW(GetDlgItem(dialog, id))) + 2;
#else
    (void)dialog, (void)id;
    return 1024;
#endif
}

} // namespace

std::string read_edit_text(HWND dialog, int id) {
    // GetDlgItemTextA cuts at its limit; grow the buffer until the text fits with room to spare.
    std::vector<char> buffer(room_for_text(dialog, id));
    for (;;) {
        const UINT copied =
            GetDlgItemTextA(dialog, id, buffer.data(), static_cast<int>(buffer.size()));
        if (copied + 1 < buffer.size())
            return std::string(buffer.data(), copied);
        buffer.resize(buffer.size() * 2);
    }
}

bool is_checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void show_result_box(HWND dialog, const ResultBox& box) {
    HWND owner = box.owner == BoxOwner::dialog ? dialog : nullptr;
    // The working's matrices are aligned by blanks, which only a fixed-pitch font keeps.
    if (box.shows_working) {
        MessageBoxFixedPitchA(owner, box.text.c_str(), box.caption.c_str());
        return;
    }
#ifdef _WIN32
    show_box_that_fits(owner, box.text.c_str(), box.caption.c_str());
#else
    // The Qt layer's box keeps to its screen by itself.
    MessageBoxA(owner, box.text.c_str(), box.caption.c_str(), MB_OK);
#endif
}
