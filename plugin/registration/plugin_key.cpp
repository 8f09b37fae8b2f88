/*
 * Supplies the registry values that describe the plug-in, with the registration language as the
 * last value. It also compares two version texts by major and then minor number, so registration
 * can tell whether the one already registered is newer.
 */
#include "plugin/registration/plugin_key.h"

#include "plugin/api/object_path.h"

namespace plugin {

std::vector<std::pair<std::string, std::string>> PluginKeyValues(const std::string& language) {
    // The three flags are the boolean true, written as the decimal text of -1.
    return {
        {"", std::string(kAutomationId)},
        {"Name", std::string(kPlugInName)},
        {"Description", "Plug-in for MBX-440"},
        {"Scope", "2"},
        {"ManufacturerName", "Korvane Controls Ltd"},
        {"Version", std::string(kPlugInVersion)},
        {"WcxVersion", "3.0"},
        {"Prelaunch", "-1"},
        {"MultiObject", "-1"},
        {"SingleInstance", "-1"},
        {"Language", language},
    };
}

bool RegisteredVersionIsNewer(std::string_view registered, std::string_view ours) {
    // Parts that ParseVersion does not set stay 0. Example: "2.0" against "1.4" gives 2 > 1, so it
    // is newer.
    int16_t regMajor = 0, regMinor = 0, ourMajor = 0, ourMinor = 0;
    ParseVersion(registered, regMajor, regMinor);
    ParseVersion(ours, ourMajor, ourMinor);
    return regMajor > ourMajor || (regMajor == ourMajor && regMinor > ourMinor);
}

}  // namespace plugin
