/*
 * Compares what a built program carries with what the code describes and collects the differences
 * as lines of text. Each resource check first fetches its resource through the language filter,
 * which reports a missing or wrongly tagged one, and then looks at the content if there is any.
 * One fault does not stop the other checks, but an exception from reading malformed bytes passes
 * through to the caller and the collected list is lost. The import check is separate and needs
 * only the DLL names.
 */
#include "resource_check.h"

#include "code_page.h"
#include "dialog_resource.h"
#include "resource_script.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace {

// Gathers the faults of one run in the order in which they are found.
class Faults {
  public:
    // Both values must have one type T that can be compared and printed; callers convert or name T
    // where the types differ.
    template <typename T> void compare(const std::string& what, const T& expected, const T& found) {
        if (expected == found)
            return;
        std::ostringstream line;
        line << what << ": expected " << expected << ", found " << found;
        list.push_back(line.str());
    }
    void add(std::string fault) { list.push_back(std::move(fault)); }

    std::vector<std::string> list;
};

// Windows finds a window class by its name without regard to case, and windres writes the
// name of a class that is not one of Windows' own in capitals: names are compared as capitals.
std::string class_name(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// The resource in language 2052, with a fault for every other language it is written in.
std::optional<Bytes> only_in_language_2052(const std::map<unsigned, Bytes>& by_language,
                                           const std::string& what, Faults& faults) {
    if (by_language.empty()) {
        faults.add(what + ": missing");
        return std::nullopt;
    }
    // A resource in 2052 and 1033 gives one fault, for 1033, and its 2052 copy is still checked.
    for (const auto& [language, bytes] : by_language)
        faults.compare(what + " language", resource_language_id, language);
    const auto found = by_language.find(resource_language_id);
    // The loop above has already reported each language present, so callers can return without
    // adding a fault.
    if (found == by_language.end())
        return std::nullopt;
    return found->second;
}

// Texts in the description are GBK and are converted to UTF-8 to match what the reader returns.
// The dialog's own x and y are not compared, while those of its controls are.
void check_dialog(const PeImage& image, const DialogTemplate& expected, Faults& faults) {
    const std::optional<Bytes> resource = only_in_language_2052(
        image.resource(resource_type_dialog, static_cast<unsigned>(expected.id)), "dialog", faults);
    if (resource == std::nullopt)
        return;
    const CompiledDialog found = read_dialog_resource(*resource);
    faults.compare("dialog template kind", expected.extended, found.extended);
    faults.compare<std::uint32_t>("dialog style", expected.style, found.style);
    faults.compare("dialog width", expected.width, found.width);
    faults.compare("dialog height", expected.height, found.height);
    faults.compare("dialog caption", gbk_to_utf8(expected.caption), found.caption);
    faults.compare("font size", expected.font_points, found.font_points);
    faults.compare("font", gbk_to_utf8(expected.font_face), found.font_face);
    // Plain templates store no weight, italic flag or character set, so there is nothing to
    // compare for them.
    if (expected.extended) {
        faults.compare("font weight", extended_font_weight, found.font_weight);
        faults.compare("font italic", extended_font_italic, found.font_italic);
        faults.compare("font character set", extended_font_charset, found.font_charset);
    }
    faults.compare("control count", expected.controls.size(), found.controls.size());
    // Controls are paired by position, and the shorter list sets the limit so that neither is
    // indexed past its end. With 10 expected and 9 found, the count is a fault and the first 9
    // pairs are still compared. A control missing in the middle therefore also shows up as
    // differences in those after it.
    const std::size_t shared = std::min(expected.controls.size(), found.controls.size());
    for (std::size_t i = 0; i < shared; ++i) {
        const ControlTemplate& e = expected.controls[i];
        const CompiledControl& f = found.controls[i];
        const std::string what = "control " + std::to_string(i + 1) + " ";
        faults.compare(what + "id", e.id, f.id);
        faults.compare(what + "class", class_name(e.window_class), class_name(f.window_class));
        faults.compare(what + "text", gbk_to_utf8(e.text), f.text);
        faults.compare<std::uint32_t>(what + "style", e.style, f.style);
        faults.compare(what + "x", e.x, f.x);
        faults.compare(what + "y", e.y, f.y);
        faults.compare(what + "width", e.width, f.width);
        faults.compare(what + "height", e.height, f.height);
    }
}

// The file icon: a group whose 48 x 48 image is a 24-bit bitmap.
void check_icon(const PeImage& image, int icon_group_id, Faults& faults) {
    const std::optional<Bytes> group = only_in_language_2052(
        image.resource(resource_type_icon_group, static_cast<unsigned>(icon_group_id)),
        "icon group " + std::to_string(icon_group_id), faults);
    if (group == std::nullopt)
        return;
    const unsigned count = read_u16(*group, 4);
    for (unsigned i = 0; i < count; ++i) {
        // A 6-byte header is followed by entries of 14 bytes, so entry 2 starts at 34. Width and
        // height are its first two bytes, and the icon's id is at 12.
        const std::size_t entry = 6 + 14 * i;
        if (read_u8(*group, entry) != 48 || read_u8(*group, entry + 1) != 48)
            continue;
        const unsigned icon_id = read_u16(*group, entry + 12);
        const std::optional<Bytes> icon = only_in_language_2052(
            image.resource(resource_type_icon, icon_id), "icon " + std::to_string(icon_id), faults);
        // The missing icon is already reported, and the group does list a 48 x 48 image, so the
        // fault after the loop must not be added.
        if (icon == std::nullopt)
            return;
        // These offsets are those of a bitmap header. An image stored as PNG has other bytes here
        // and is reported.
        faults.compare("icon bitmap header size", 40u, read_u32(*icon, 0));
        faults.compare("icon width", 48u, read_u32(*icon, 4));
        // The header counts the colour rows and the mask rows together: 48 + 48 = 96.
        faults.compare("icon height (with mask)", 96u, read_u32(*icon, 8));
        faults.compare("icon bits per pixel", 24u, unsigned{read_u16(*icon, 14)});
        // The first 48 x 48 entry decides; later ones of that size are not looked at.
        return;
    }
    faults.add("icon group " + std::to_string(icon_group_id) + ": no 48 x 48 image");
}

void check_manifest(const PeImage& image, Faults& faults) {
    // Windows takes the manifest of a program from id 1.
    const std::optional<Bytes> manifest =
        only_in_language_2052(image.resource(resource_type_manifest, 1), "manifest", faults);
    if (manifest == std::nullopt)
        return;
    const std::string text(manifest->begin(), manifest->end());
    // This is a plain search in the text, not XML parsing: the same attribute in single quotes or
    // with spaces around the equals sign counts as absent. The three may stand anywhere in the
    // manifest.
    for (const char* required : {"name=\"Microsoft.Windows.Common-Controls\"",
                                 "version=\"6.0.0.0\"", "publicKeyToken=\"6595b64144ccf1df\""})
        if (text.find(required) == std::string::npos)
            faults.add(std::string("manifest: no ") + required);
}

std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<std::string>
check_program_resources(const PeImage& image, const DialogTemplate& dialog, int icon_group_id,
                        const std::vector<const DialogTemplate*>& other_dialogs) {
    Faults faults;
    check_dialog(image, dialog, faults);
    // The other dialogs are reported under the same labels as the main one, so the order of the
    // lines is what tells them apart.
    for (const DialogTemplate* other : other_dialogs)
        check_dialog(image, *other, faults);
    check_icon(image, icon_group_id, faults);
    check_manifest(image, faults);
    return faults.list;
}

std::vector<std::string> check_imports(const PeImage& image) {
    // Imported names are lowered before the search, so entries here must be in lower case.
    // "KERNEL32.dll" matches the first one.
    static const std::vector<std::string> system_dlls = {
        "kernel32.dll", "user32.dll",   "gdi32.dll",  "comctl32.dll",
        "msvcrt.dll",   "advapi32.dll", "shell32.dll"};
    Faults faults;
    std::vector<std::string> imported;
    for (const std::string& dll : image.imported_dlls())
        imported.push_back(lower_case(dll));
    for (const std::string& dll : imported)
        if (std::find(system_dlls.begin(), system_dlls.end(), dll) == system_dlls.end())
            faults.add("imports " + dll + ", which is not a system DLL");
    // A DLL that is allowed may be absent, but these two must be imported.
    for (const char* needed : {"user32.dll", "comctl32.dll"})
        if (std::find(imported.begin(), imported.end(), needed) == imported.end())
            faults.add(std::string("does not import ") + needed);
    return faults.list;
}
