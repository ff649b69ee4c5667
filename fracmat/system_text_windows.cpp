#include "system_text.h"

#include "unicode.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <optional>

namespace {

std::wstring wide(std::string_view utf8) {
    const std::u16string units = utf8_to_utf16(utf8);
    return std::wstring(units.begin(), units.end());
}

// The console behind the stream, or nullptr when the stream goes to a file or a pipe.
HANDLE console_of(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

void prepare_standard_streams() {
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

std::vector<std::string> program_arguments(int, char**) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument(arguments[i]);
        // Windows does not hold a command line to well-formed UTF-16; an argument with a lone
        // surrogate, which names no file one could type, stands as U+FFFD.
        const std::optional<std::string> text =
            utf16_to_utf8(std::u16string(argument.begin(), argument.end()));
        utf8.push_back(text ? *text : "\xEF\xBF\xBD");
    }
    LocalFree(arguments);
    return utf8;
}

std::FILE* open_for_reading(const std::string& name) {
    return _wfopen(wide(name).c_str(), L"rb");
}

void write_text(std::FILE* stream, std::string_view text) {
    if (HANDLE console = console_of(stream)) {
        std::fflush(stream);
        const std::wstring units = wide(text);
        DWORD written;
        if (WriteConsoleW(console, units.data(), static_cast<DWORD>(units.size()), &written,
                          nullptr))
            return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
}
