#pragma once
// The plug-in's registry key, where the platform finds it: the values and the order in which
// registration writes them, and the version rule that keeps a newer registration.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plugin {

// Below the machine hive; the same key the language is read from (text/apply_language.h).
inline constexpr std::string_view kPluginKey = "SOFTWARE\\Fieldara\\WCX\\Plug-Ins\\Korvane_MBX-440";
inline constexpr std::string_view kAutomationId = "Korvane_MBX_440.QBXPlugInAPI";
inline constexpr std::string_view kPlugInName = "Korvane_MBX-440";
inline constexpr std::string_view kPlugInVersion = "1.4";

// The eleven values of the key, (name, text) in the order they are written; "" is the default
// value. `language` is the registration language ("german", "english" or "").
std::vector<std::pair<std::string, std::string>> PluginKeyValues(const std::string& language);

// True when `registered` is a newer version than `ours`: a greater major number, or the same
// major and a greater minor (minors count in hundredths: "1.10" is older than "1.4").
bool RegisteredVersionIsNewer(std::string_view registered, std::string_view ours);

}  // namespace plugin
