#include "dialog_io.h"

#include <vector>

std::string read_edit_text(HWND dialog, int id) {
    // Room for the whole text as the box tells its length, so that it is read (on Windows, and
    // converted) once: a megabyte pasted in took a dozen reads otherwise. GetDlgItemTextA cuts
    // at its limit; should the text have grown, the buffer grows until it fits with room to spare.
    const LRESULT length = SendDlgItemMessageA(dialog, id, WM_GETTEXTLENGTH, 0, 0);
    std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 2);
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

// The working's matrices are aligned by blanks, which only a fixed-pitch font keeps; any other
// box is MessageBoxA's, which each layer keeps to its screen.
void show_result_box(HWND dialog, const ResultBox& box) {
    HWND owner = box.owner == BoxOwner::dialog ? dialog : nullptr;
    if (box.shows_working)
        MessageBoxFixedPitchA(owner, box.text.c_str(), box.caption.c_str());
    else
        MessageBoxA(owner, box.text.c_str(), box.caption.c_str(), MB_OK);
}
