// Prints the texts of every visible top-level window of the desktop and of its child windows,
// in UTF-8, one window a line: its caption, then a tab and the text of each child, with line
// breaks and tabs written as \r, \n and \t. The Wine smoke test reads a calculator's boxes
// with it, since their text never reaches X11.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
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

int main() {
    EnumWindows(print_window, 0);
    return 0;
}
