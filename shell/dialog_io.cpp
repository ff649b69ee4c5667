#include "dialog_io.h"

#include "long_box.h"

#include <vector>

std::string read_edit_text(HWND dialog, int id) {
    // GetDlgItemTextA cuts at its limit; grow the buffer until the text fits with room to spare.
    std::vector<char> buffer(1024);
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
#ifdef _WIN32
    show_box_that_fits(owner, box.text.c_str(), box.caption.c_str());
#else
    // The Qt layer's box keeps to its screen by itself.
    MessageBoxA(owner, box.text.c_str(), box.caption.c_str(), MB_OK);
#endif
}
