// Prints the texts of every visible top-level window of the desktop and of its child windows,
// in UTF-8, one window a line: its caption, then a tab and the text of each child, with line
// breaks and tabs written as \r, \n and \t. The Wine smoke test reads a calculator's boxes
// with it, since their text never reaches X11.
//   window_texts.exe clipboard
// prints the text on the clipboard instead, in the same form, as a Windows program pastes it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// GetWindowTextW gives only the caption the system keeps for a window of another process; an
// edit box keeps its text itself, so the text is asked of each window with WM_GETTEXT.
std::wstring window_text(HWND window) {
    const UINT flags = SMTO_ABORTIFHUNG;
    const UINT milliseconds = 5000;
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, flags, milliseconds, &length) == 0)
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            flags, milliseconds, &copied) == 0)
        return {};
    text.resize(copied);
    return text;
}

std::string escaped_utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    std::string escaped;
    for (const char c : utf8)
        escaped += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    return escaped;
}

std::string utf8_text(HWND window) {
    return escaped_utf8(window_text(window));
}

std::wstring clipboard_text() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

BOOL CALLBACK print_child(HWND child, LPARAM) {
    std::printf("\t%s", utf8_text(child).c_str());
    return TRUE;
}

BOOL CALLBACK print_window(HWND window, LPARAM) {
    if (!IsWindowVisible(window))
        return TRUE;
    std::printf("%s", utf8_text(window).c_str());
    EnumChildWindows(window, print_child, 0);
    std::printf("\n");
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "clipboard") {
        std::printf("%s\n", escaped_utf8(clipboard_text()).c_str());
        return 0;
    }
    EnumWindows(print_window, 0);
    return 0;
}
