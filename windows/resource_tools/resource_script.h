// A calculator's resource script for the Windows resource compiler, written from the dialog
// description the Linux dialog layers use, so the dialog is described once for every build.
#pragma once

#include "dialog_template.h"

#include <string>
#include <vector>

// The resources that come from files rather than from the dialog description.
struct ResourceFiles {
    int icon_group_id;
    std::string icon_path;
    std::string manifest_path; // the application manifest, resource type 24, id 1
};

// LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED: language 2052, in which every resource is written.
inline constexpr int resource_primary_language = 0x04;
inline constexpr int resource_sublanguage = 0x02;
inline constexpr unsigned resource_language_id = 0x0804;

// Extended dialogs name their font fully; the calculators use the normal weight, upright
// letters and the default character set.
inline constexpr int extended_font_weight = 0;
inline constexpr int extended_font_italic = 0;
inline constexpr int extended_font_charset = 1;

// The script as UTF-8 text (the dialogs' GBK texts converted) that names its code page, 65001:
// the main dialog, then every other dialog the program opens.
std::string resource_script(const DialogTemplate& dialog, const ResourceFiles& files,
                            const std::vector<const DialogTemplate*>& other_dialogs = {});

// A string literal of a resource script: quotes doubled, backslashes and line feeds escaped.
std::string resource_string(const std::string& utf8_text);
